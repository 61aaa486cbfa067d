// The framework's error types, named after the failures the app reports.
#pragma once

#include <stdexcept>
#include <string>

namespace Vornek::Framework {

class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Names the argument that was null.
class ArgumentNullException : public std::invalid_argument {
 public:
  explicit ArgumentNullException(std::string paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
        paramName_(std::move(paramName)) {}
  const std::string& ParamName() const noexcept { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace Vornek::Framework

namespace Vornek::Framework::Async {
using Vornek::Framework::ArgumentNullException;
using Vornek::Framework::InvalidOperationException;
}  // namespace Vornek::Framework::Async
