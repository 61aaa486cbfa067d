#pragma once
// Sdk::Clipboard: stand-in for the system clipboard (the engine's copy buffer). The app puts
// text on it with Clipboard::Current().SetText(...); a test reads Text() back. Recorded as
// "SetText" with the text's length only: what is copied may be personal. Main thread only.

#include <string>

#include "sdk/core/CallRecorder.h"
#include "sdk/core/Installed.h"

namespace Sdk {

class Clipboard {
 public:
  static Clipboard& Current() { return Installed<Clipboard>::Get(); }

  void SetText(std::string text);
  const std::string& Text() const { return text_; }
  const CallRecorder& Calls() const { return calls_; }

 private:
  std::string text_;
  CallRecorder calls_;
};

}  // namespace Sdk
