// An in-memory byte stream: the destination of a download and the stream a GET hands out.
// Main thread only (the transport collects bytes on its own thread and writes them here).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace Vornek::Framework::Networking {

class MemoryStream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::string bytes) : _bytes(std::move(bytes)) {}

  // Drops the content (SetLength(0)); the position goes back to 0.
  void Truncate() {
    _bytes.clear();
    _position = 0;
  }
  // Writes at the position, growing the stream.
  void Write(std::string_view bytes) {
    if (_position > _bytes.size()) _bytes.resize(_position);
    _bytes.replace(_position, std::min(bytes.size(), _bytes.size() - _position), bytes);
    _position += bytes.size();
  }
  // Reads up to `count` bytes from the position.
  std::string Read(size_t count) {
    size_t start = std::min(_position, _bytes.size());
    std::string out = _bytes.substr(start, count);
    _position = start + out.size();
    return out;
  }
  std::string ReadToEnd() { return Read(std::string::npos); }

  size_t Length() const { return _bytes.size(); }
  size_t Position() const { return _position; }
  void SetPosition(size_t position) { _position = position; }
  const std::string& Bytes() const { return _bytes; }

 private:
  std::string _bytes;
  size_t _position = 0;
};

}  // namespace Vornek::Framework::Networking
