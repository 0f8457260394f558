/*
 * Keeps the number of the first stop signal in one flag, which the handler sets and ordinary code
 * polls.
 */
#include "engine/core/StopSignal.hpp"

#include <signal.h>

#include <csignal>

namespace engine {
namespace {
volatile std::sig_atomic_t gSignal = 0;

extern "C" void onStopSignal(int number) {
  if (gSignal != 0) {
    // Asked twice: the default action ends the program now.
    std::signal(number, SIG_DFL);
    // The signal stays blocked while its own handler runs, so this one takes effect once the
    // handler returns.
    std::raise(number);
    return;
  }
  gSignal = number;
}
}  // namespace

void StopSignal::install() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool StopSignal::received() { return gSignal != 0; }
int StopSignal::number() { return gSignal; }
void StopSignal::reset() { gSignal = 0; }

}  // namespace engine
