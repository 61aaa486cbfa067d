// Built without DEBUG_ENABLE_LOG: the conditional calls vanish with their arguments,
// errors still log.
#include <gtest/gtest.h>

#include "framework/core/Debug.h"
#include "support/LogCapture.h"

#ifdef DEBUG_ENABLE_LOG
#error "this suite must be compiled without DEBUG_ENABLE_LOG"
#endif

namespace {

// Shows whether a macro evaluated its argument: it goes up by one per call of Expensive.
int evaluated = 0;
std::string Expensive() {
  ++evaluated;
  return "built";
}

TEST(DebugWithoutLog, ConditionalCallsDoNotEvaluateTheirArguments) {
  LogCapture log;
  Debug named("Net");
  DEBUG_LOG(Expensive());
  DEBUG_LOG_WARNING(Expensive());
  DEBUG_LOG_FORMAT("{}", Expensive());
  DEBUG_LOG_WARNING_FORMAT("{}", Expensive());
  // "built" is not empty, so an active assertion would fail and need its message too; here even
  // the condition is not evaluated.
  DEBUG_ASSERT(Expensive().empty(), Expensive());
  DEBUG_INFO(named, Expensive());
  DEBUG_WARN(named, Expensive());
  EXPECT_EQ(evaluated, 0);
  EXPECT_TRUE(log.Lines().empty());

  named.Err(Expensive());
  Debug::LogError("still logged");
  // The single evaluation comes from Err, which is an ordinary call.
  EXPECT_EQ(evaluated, 1);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "LogError:Net: built");
}

}  // namespace
