/*
 * Checks that a command reaches its subscribers only while a bool source permits it, and that
 * Execute tells by its result whether it ran. The tests drive the source by hand and compare what
 * the handlers logged or counted. They cover a property source, no source at all, and a source
 * that has not spoken yet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "rx/ReactiveCommand.h"

namespace {

using RxTest::Log;
using RxTest::Record;

TEST(ReactiveCommandTest, ExecutesOnlyWhileItsSourceAllows) {
  Rx::ReactiveProperty<bool> available(true);
  Rx::ReactiveCommand<std::string> command(available);
  Log log;
  Log canExecute;
  auto s = command.Subscribe(Record<std::string>(log));
  auto c = command.CanExecute().Subscribe([&](bool v) { canExecute.push_back(v ? "on" : "off"); });

  EXPECT_TRUE(command.Execute("a"));
  available.SetValue(false);
  EXPECT_FALSE(command.CanExecute().Value());
  EXPECT_FALSE(command.Execute("b"));
  available.SetValue(true);
  EXPECT_TRUE(command.Execute("c"));
  EXPECT_EQ(log, (Log{"a", "c"}));
  // The first "on" is the replay at subscription; the two changes of the source add the rest.
  EXPECT_EQ(canExecute, (Log{"on", "off", "on"}));

  command.Dispose();
  EXPECT_FALSE(command.Execute("d"));
  EXPECT_EQ(log, (Log{"a", "c", "done"}));
  EXPECT_FALSE(available.HasObservers());  // stopped following
}

TEST(ReactiveCommandTest, ArgumentLessCommandIsAlwaysExecutable) {
  Rx::ReactiveCommand<> command;
  int runs = 0;
  auto s = command.Subscribe([&] { ++runs; });
  EXPECT_TRUE(command.CanExecute().Value());
  EXPECT_TRUE(command.Execute());
  EXPECT_TRUE(command.Execute(Rx::Unit{}));
  EXPECT_EQ(runs, 2);
}

TEST(ReactiveCommandTest, InitialValueHoldsUntilTheSourceSpeaks) {
  Rx::Subject<bool> gate;
  // A Subject holds no current value, so the second argument decides until the first OnNext.
  Rx::ReactiveCommand<int> command(gate, false);
  EXPECT_FALSE(command.Execute(1));
  gate.OnNext(true);
  EXPECT_TRUE(command.Execute(2));
}

}  // namespace
