// The core suite's fixture: the shared engine fixture plus a capture of the log.
#pragma once

#include <string_view>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace CoreTest {

class CoreFixture : public EngineFixture {
 protected:
  void Frame(int count = 1) { Step(count); }
  // Any level.
  bool Logged(std::string_view text) const {
    for (auto& line : log.Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  LogCapture log;
};

}  // namespace CoreTest
