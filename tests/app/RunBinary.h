#pragma once
// Runs the real tenfold executable and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_app {

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// `args` is written by the test itself, never taken from outside. `stdoutTo` sends the output
// elsewhere (a full device, say) instead of collecting it.
inline RunResult RunTenfold(const std::string& args, const std::string& stdoutTo = "") {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tenfold-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
  std::filesystem::create_directories(dir);
  const std::string out = stdoutTo.empty() ? (dir / "out").string() : stdoutTo;
  const std::string cmd = std::string("'") + TENFOLD_BINARY + "' " + args + " >'" + out + "' 2>'" +
                          (dir / "err").string() + "'";
  const int status = std::system(cmd.c_str());
  RunResult r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadAll(dir / "out");
  r.err = ReadAll(dir / "err");
  std::filesystem::remove_all(dir);
  return r;
}

inline int CountLines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

}  // namespace testing_app
