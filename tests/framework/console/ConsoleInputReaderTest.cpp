// Lines written to the reader's descriptor become console commands on the main thread; the
// reader stops and joins at once even while its input stays open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "engine/MainThreadDispatcher.h"
#include "framework/console/ConsoleEntity.h"
#include "framework/console/ConsoleInputReader.h"
#include "sdk/devconsole/DevConsole.h"

namespace {

using namespace Vornek::Framework;
using ::testing::ElementsAre;
using CommandEvent = Vornek::Framework::Rx::ReactiveEvent<std::string>;

class ConsoleInputReaderTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_EQ(::pipe(pipe_), 0);
    commands->Subscribe([this](const std::string& command) {
      received.push_back(command);
      onMainThread = onMainThread && Engine::MainThreadDispatcher::IsMainThread();
    });
    entity = Console::ConsoleEntity::Create({commands, nullptr});
  }
  void TearDown() override {
    entity->Dispose();
    for (int end : pipe_)
      if (end >= 0) ::close(end);
    EngineFixture::TearDown();
  }
  void Write(const std::string& text) { ASSERT_EQ(::write(pipe_[1], text.data(), text.size()), ssize_t(text.size())); }
  void CloseInput() {
    ::close(pipe_[1]);
    pipe_[1] = -1;
  }
  // Steps frames until `count` commands arrived (or two seconds of wall time passed).
  void AwaitCommands(size_t count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (received.size() < count && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  int pipe_[2] = {-1, -1};
  Sdk::Installed<Sdk::DevConsole>::Scope console;
  std::shared_ptr<CommandEvent> commands = std::make_shared<CommandEvent>();
  std::shared_ptr<Console::ConsoleEntity> entity;
  std::vector<std::string> received;
  bool onMainThread = true;
};

TEST_F(ConsoleInputReaderTest, EachTypedLineBecomesOneCommand) {
  Console::ConsoleInputReader reader(pipe_[0]);
  Write("Language Test\n\nfps tr");
  Write("ue\r\n");
  AwaitCommands(2);
  Write(std::string(5000, 'x') + "\nLanguage English");
  CloseInput();  // a last line without its end still counts
  AwaitCommands(3);
  EXPECT_THAT(received, ElementsAre("Language Test", "fps true", "Language English"));
  EXPECT_TRUE(onMainThread);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (reader.Reading() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  EXPECT_FALSE(reader.Reading());
}

TEST_F(ConsoleInputReaderTest, StoppingJoinsWhileInputIsStillOpen) {
  auto reader = std::make_unique<Console::ConsoleInputReader>(pipe_[0]);
  Write("Language Test\n");
  AwaitCommands(1);
  ASSERT_TRUE(reader->Reading());
  Write("partial");
  reader.reset();  // returns: the thread was woken and joined
  Step(3);
  EXPECT_THAT(received, ElementsAre("Language Test"));  // the unfinished line is not a command
}

}  // namespace
