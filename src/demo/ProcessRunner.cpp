/*
 * Runs a program and collects its output in the calling thread. The name is resolved first, then
 * the child is spawned with its output on a pipe, which is read to the end before the child is
 * waited for. A failure before the child exists leaves `started` false and puts the reason in
 * `output`, where describe picks it up like any program's own words.
 */
#include "demo/ProcessRunner.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace ebook {

std::string ProcessResult::describe(const std::string& program) const {
  std::ostringstream out;
  // An unstarted program also has exitCode -1, so `started` must be tested first.
  if (!started)
    out << program << " could not be started";
  else if (exitCode < 0)
    out << program << " was stopped by a signal";
  else
    out << program << " exited with " << exitCode;
  // The end of the output is where encoders say what went wrong.
  std::string tail = output;
  const std::size_t keep = 600;
  if (tail.size() > keep) tail = "..." + tail.substr(tail.size() - keep);
  while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.pop_back();
  if (!tail.empty()) out << ": " << tail;
  return out.str();
}

std::string ProcessRunner::findProgram(const std::string& name) {
  if (name.empty()) return "";
  auto executable = [](const std::string& p) {
    struct stat st;
    // Directories can pass the X_OK test, hence the check for a regular file.
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
  };
  if (name.find('/') != std::string::npos) return executable(name) ? name : "";
  const char* path = std::getenv("PATH");
  std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  // The `<=` lets an empty last entry count: with "/bin:" start reaches 5, the length, and the
  // entry becomes ".".
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + name;
    if (executable(candidate)) return candidate;
    start = end + 1;
  }
  return "";
}

ProcessResult ProcessRunner::run(const std::vector<std::string>& args) {
  ProcessResult result;
  if (args.empty()) return result;
  std::string program = findProgram(args[0]);
  if (program.empty()) {
    result.output = "not found";
    return result;
  }

  // Close-on-exec from the start, so children spawned by other threads at the same
  // moment never inherit this pipe and keep it open.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    result.output = std::string("pipe: ") + std::strerror(errno);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Descriptors made by dup2 lack the close-on-exec flag, so the child keeps 1 and 2 while the
  // pipe's original ends close at exec.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);

  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  // posix_spawn returns its error number, which is why rc and not errno goes to strerror. The
  // child sees args[0] as the caller wrote it, though the resolved path is what runs.
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  // The parent's write end is closed next; if it stayed open, the read loop would never reach end
  // of file.
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    result.output = std::strerror(rc);
    return result;
  }
  result.started = true;

  char buffer[4096];
  // Reading comes before waiting because a child that fills the pipe blocks until it is read.
  // Output beyond the cap is still read, then dropped, for the same reason.
  for (;;) {
    ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n > 0) {
      // Keep the output bounded: a chatty encoder must not fill memory.
      if (result.output.size() < (1u << 20)) result.output.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  ::close(fds[0]);

  int status = 0;
  // A signal can interrupt the wait; stopping there would lose the status and leave the child
  // unreaped.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      result.exitCode = -1;
      return result;
    }
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace ebook
