// The HTTP suites use the shared loopback test scope under their own names.
#pragma once

#include "support/LogCapture.h"
#include "support/LoopbackTestEnv.h"

namespace HttpTests {
using HttpTestEnv = TestSupport::LoopbackTestEnv;
using LogLine = LogCapture::Line;
using TestSupport::FaultText;
}  // namespace HttpTests
