#include "framework/console/ConsoleInputReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "framework/console/ConsoleVariablesData.h"

namespace Vornek::Framework::Console {

ConsoleInputReader::ConsoleInputReader(int fd) : _fd(fd) {
  if (::pipe(_wake) != 0) {
    Engine::Log::Write(Engine::LogLevel::Error,
                       std::string("Console input: no wake-up pipe, input is not read: ") + std::strerror(errno));
    _wake[0] = _wake[1] = -1;
    return;
  }
  _reading = true;
  _thread = std::thread([this] { Run(); });
}

ConsoleInputReader::~ConsoleInputReader() {
  Stop();
  for (int end : _wake)
    if (end >= 0) ::close(end);
}

void ConsoleInputReader::Stop() {
  if (!_thread.joinable()) return;
  const char wake = 1;
  while (::write(_wake[1], &wake, 1) < 0 && errno == EINTR) {
  }
  _thread.join();
}

void ConsoleInputReader::Post(std::string line) const {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return;
  // Only the text crosses threads; the console is touched on the main thread.
  Engine::MainThreadDispatcher::Post(
      [line = std::move(line)] { ConsoleVariablesData::Command().SetValue(line); });
}

void ConsoleInputReader::Run() {
  std::string pending;
  bool dropping = false;  // inside an over-long line, until its end
  bool ended = false;  // end of input (not a stop): a last line without its end counts
  char buffer[1024];
  for (;;) {
    pollfd fds[2] = {{_wake[0], POLLIN, 0}, {_fd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents != 0) break;
    if (fds[1].revents == 0) continue;
    const ssize_t count = ::read(_fd, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) {  // end of input, or an error (a background job's terminal: EIO)
      ended = count == 0;
      break;
    }
    for (ssize_t i = 0; i < count; ++i) {
      if (buffer[i] == '\n') {
        if (!dropping) Post(std::move(pending));
        pending.clear();
        dropping = false;
      } else if (!dropping) {
        pending.push_back(buffer[i]);
        if (pending.size() > MAX_LINE_BYTES) {
          Engine::Log::Write(Engine::LogLevel::Error, "Console input: a line longer than 4096 bytes is dropped");
          pending.clear();
          dropping = true;
        }
      }
    }
  }
  if (ended && !dropping) Post(std::move(pending));
  _reading = false;
}

}  // namespace Vornek::Framework::Console
