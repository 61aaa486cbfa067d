// The one error of the JSON layer: malformed text, a value of the wrong kind, a
// number out of range. Carries the path of the member that failed ("rounds[1].index")
// so a bad backend answer or cache file can be logged precisely.
#pragma once

#include <stdexcept>
#include <string>

namespace Vornek::Framework::Serialization {

class JsonSerializationException : public std::runtime_error {
 public:
  JsonSerializationException(const std::string& message, std::string path)
      : std::runtime_error(path.empty() ? message : message + " Path '" + path + "'."), _path(std::move(path)) {}

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace Vornek::Framework::Serialization
