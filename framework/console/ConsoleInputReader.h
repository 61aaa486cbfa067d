// ConsoleInputReader: console commands typed on a terminal (or piped in). A thread of its
// own reads lines from the file descriptor and only posts each non-empty line to the main
// thread, where it becomes the value of the console variable "command" (as if typed into
// the console's panel). Stop (or the destructor) wakes the thread and joins it, so no
// reader outlives its owner; end of input or a read error ends the thread early.
//
//   Console::ConsoleInputReader input(STDIN_FILENO);   // before runtime.Run()
//   runtime.Run();
//   input.Stop();
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace Vornek::Framework::Console {

class ConsoleInputReader {
 public:
  // A longer line without its end is dropped (logged).
  static constexpr size_t MAX_LINE_BYTES = 4096;

  // Does not take ownership of `fd`.
  explicit ConsoleInputReader(int fd);
  ~ConsoleInputReader();
  ConsoleInputReader(const ConsoleInputReader&) = delete;
  ConsoleInputReader& operator=(const ConsoleInputReader&) = delete;

  void Stop();
  bool Reading() const { return _reading.load(); }

 private:
  void Run();
  void Post(std::string line) const;

  int _fd;
  int _wake[2] = {-1, -1};
  std::atomic<bool> _reading{false};
  std::thread _thread;
};

}  // namespace Vornek::Framework::Console
