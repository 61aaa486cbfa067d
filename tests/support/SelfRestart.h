// Runs one test of this same test executable in a separate process and waits for it: the
// way to test what survives a real restart (each phase a fresh process on one data folder).
// The child gets this process's environment plus `variables`, so it can tell which phase it
// runs and where; a test that runs only as a child skips itself when they are absent.
//
//   EXPECT_EQ(TestSupport::RunTestInChildProcess("StoresRestart.ChildPhase",
//                                                {{"MY_FOLDER", folder.string()}, {"MY_PHASE", "write"}}), 0);
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// The child's exit status; -1 when it could not be started or did not exit normally.
int RunTestInChildProcess(const std::string& testName,
                          const std::vector<std::pair<std::string, std::string>>& variables);

}  // namespace TestSupport
