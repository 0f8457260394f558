#pragma once
// SIGTERM and SIGINT end the program the way a quit does: the handler only notes the
// signal, and the frame loops, which read it through Runtime::quitRequested(), finish
// the frame they are in (so work that frame started, a save among it, completes) and
// leave. A second signal while the program is still ending ends it at once.
namespace engine {

class StopSignal {
 public:
  // Installs the handler for SIGTERM and SIGINT (once; harmless again).
  static void install();
  static bool received();
  // The signal that came, 0 for none.
  static int number();
  // Forgets a signal that came (tests).
  static void reset();
};

}  // namespace engine
