/*
 * Re-executes the running binary with a gtest filter and reduces the child's end to one number,
 * building by hand the null-terminated argument and environment arrays that posix_spawn takes.
 */
#include "SelfRestart.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

extern char** environ;

namespace TestSupport {

int RunTestInChildProcess(const std::string& testName,
                          const std::vector<std::pair<std::string, std::string>>& variables) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const auto& [name, value] : variables) env.push_back(name + "=" + value);
  // Pointers are taken only once `env` is complete: a later push_back could reallocate it and
  // leave them dangling.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::error_code ec;
  std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (ec) return -1;
  std::string filter = "--gtest_filter=" + testName;
  std::vector<char*> argv = {self.data(), filter.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace TestSupport
