#pragma once
// Runs a program with an argument list (never through a shell), waits for it and keeps
// what it printed, so a failed encoder can be reported with its own words. Safe to use
// from several threads at once.
#include <string>
#include <vector>

namespace ebook {

struct ProcessResult {
  bool started = false;
  int exitCode = -1;     // the program's exit status; -1 when it did not exit normally
  std::string output;    // standard output and standard error, interleaved
  bool ok() const { return started && exitCode == 0; }
  // "ffmpeg exited with 1: <last lines of its output>" and the like.
  std::string describe(const std::string& program) const;
};

class ProcessRunner {
 public:
  // args[0] is the program: an absolute path, or a name looked up in PATH.
  static ProcessResult run(const std::vector<std::string>& args);
  // The absolute path of a program found in PATH, or "" when there is none.
  static std::string findProgram(const std::string& name);
};

}  // namespace ebook
