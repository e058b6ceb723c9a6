#pragma once
// Work run in a child process of the test: under a limit that would otherwise
// hold for the whole test program (a file-size limit, a mount of its own), or
// as an unprivileged user when the tests run as root. The work answers an
// empty text when all its checks held, else what went wrong; a child that
// does not end by itself (a signal) is reported as such.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace wv::test {

// What the work reported, or how the child ended when it did not report.
inline std::string RunInChild(const std::function<std::string()>& work) {
  std::fflush(nullptr);
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid < 0) return "no child";
  if (pid == 0) {
    ::close(pipe[0]);
    const std::string report = work();
    size_t done = 0;
    while (done < report.size()) {
      const ssize_t n = ::write(pipe[1], report.data() + done, report.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    std::fflush(nullptr);
    // No exit handlers: they belong to the test program, which goes on.
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  if (WIFSIGNALED(status)) return "the child was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                   ::strsignal(WTERMSIG(status)) + ")" + (report.empty() ? "" : ": " + report);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed: " + report;
  return report;
}

// The user that unprivileged work runs as when the tests run as root.
inline bool BecomeUnprivileged() {
  if (::geteuid() != 0) return true;
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() != 0;
}

// The work as a user without root's right to read and write every file: in
// a child that gives up root first when the tests run as root, so that the
// check runs the same for everyone.
inline std::string RunUnprivileged(const std::function<std::string()>& work) {
  return RunInChild([&]() -> std::string {
    if (!BecomeUnprivileged()) return "could not give up root";
    return work();
  });
}

// Checks written with the test framework's own macros, run as by
// RunUnprivileged: a check that fails prints its message from the child as
// usual, and the child reports that it failed.
inline std::string RunChecksUnprivileged(const std::function<void()>& checks) {
  return RunUnprivileged([&]() -> std::string {
    checks();
    return ::testing::Test::HasFailure() ? "a check failed as an unprivileged user (its message is above)" : "";
  });
}

}  // namespace wv::test
