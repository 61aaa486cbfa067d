// An in-memory byte stream: the destination of a download and the stream a GET hands out.
// Not synchronised: one thread at a time. The transport writes a download's body into it on
// its worker thread while the caller waits, and hands it back with the exchange's result.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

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
  // Room for `bytes` in all, so a body of known length grows the stream only once.
  void Reserve(size_t bytes) { _bytes.reserve(bytes); }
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
  // The whole content moved out (no copy); the stream is left empty.
  std::string TakeBytes() {
    _position = 0;
    return std::exchange(_bytes, std::string());
  }

 private:
  std::string _bytes;
  size_t _position = 0;
};

}  // namespace Vornek::Framework::Networking
