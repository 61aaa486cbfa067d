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

// A Create's check of a member it needs: ArgumentNullException naming it when it is null.
template <class T>
void RequireNotNull(const T& member, const char* name) {
  if (!member) throw ArgumentNullException(name);
}

// An argument that is out of its allowed values: "{message} (Parameter '{name}')".
class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(const std::string& message, std::string paramName)
      : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const noexcept { return paramName_; }

 private:
  std::string paramName_;
};

// Work that was called off before it had an outcome.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
  using std::runtime_error::runtime_error;
};

// What awaiting a canceled task throws.
class TaskCanceledException : public OperationCanceledException {
 public:
  TaskCanceledException() : OperationCanceledException("A task was canceled.") {}
};

}  // namespace Vornek::Framework

namespace Vornek::Framework::Async {
using Vornek::Framework::ArgumentNullException;
using Vornek::Framework::InvalidOperationException;
using Vornek::Framework::OperationCanceledException;
using Vornek::Framework::TaskCanceledException;
}  // namespace Vornek::Framework::Async
