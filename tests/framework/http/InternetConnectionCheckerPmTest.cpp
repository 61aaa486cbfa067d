#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "framework/http/InternetConnectionCheckerPm.h"
#include "HttpTestEnv.h"

using Vornek::Framework::Networking::Utilities::InternetConnectionCheckerPm;
using Vornek::Framework::Rx::ReactiveEvent;

namespace {

// A loopback listener (listening: connects succeed) or a port nobody listens on.
class LoopbackPort {
 public:
  // The zeroed port makes bind pick a free one, which getsockname then reads back. Connects to a
  // listening socket succeed without accept, because the kernel completes them into the backlog.
  explicit LoopbackPort(bool listen) {
    _fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    if (listen) {
      ::listen(_fd, 4);
    } else {
      close(_fd);  // the port is now closed
      _fd = -1;
    }
  }
  ~LoopbackPort() {
    if (_fd >= 0) close(_fd);
  }
  int Port() const { return _port; }

 private:
  int _fd = -1;
  int _port = 0;
};

// The static address and port are set before Create, and the event member already exists when the
// constructor body runs. Declare a scope after its port, so that the checker is disposed while the
// port object still exists.
struct ProbeScope {
  explicit ProbeScope(int port) {
    InternetConnectionCheckerPm::PING_ADDRESS = {127, 0, 0, 1};
    InternetConnectionCheckerPm::PING_PORT = port;
    pm = InternetConnectionCheckerPm::Create({event});
  }
  ~ProbeScope() {
    pm->Dispose();
    InternetConnectionCheckerPm::PING_ADDRESS = {8, 8, 8, 8};
    InternetConnectionCheckerPm::PING_PORT = 53;
  }
  std::shared_ptr<ReactiveEvent<InternetConnectionCheckerPm::Callback>> event =
      std::make_shared<ReactiveEvent<InternetConnectionCheckerPm::Callback>>();
  std::shared_ptr<InternetConnectionCheckerPm> pm;
};

}  // namespace

TEST(InternetConnectionChecker, AnswersTrueForAListeningPortAndFalseWithItsLogLineForAClosedOne) {
  HttpTests::HttpTestEnv env;
  for (bool listening : {true, false}) {
    LoopbackPort port(listening);
    ProbeScope scope(port.Port());
    std::vector<bool> answers;
    scope.event->Notify([&answers](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());  // the answer comes on a later frame
    ASSERT_TRUE(env.PumpUntil([&] { return !answers.empty(); }));
    // Extra frames would bring out a second answer to the same request.
    for (int i = 0; i < 3; ++i) env.runtime.StepFrame(0);
    EXPECT_EQ(answers, std::vector<bool>{listening});
    std::string prefix = "Cannot connect to ping address 127.0.0.1 on port " + std::to_string(port.Port()) +
                         ". Exception : \" ";
    EXPECT_EQ(env.CountContaining(prefix), listening ? 0u : 1u) << env.AllText();
  }
}

TEST(InternetConnectionChecker, NullCallbackStillProbesAndLogs) {
  HttpTests::HttpTestEnv env;
  LoopbackPort port(false);
  ProbeScope scope(port.Port());
  // With no callback to observe, the log line is the sign that the probe ran, so the port has to
  // be a closed one.
  scope.event->Notify(nullptr);
  ASSERT_TRUE(env.PumpUntil([&] { return env.CountContaining("Cannot connect to ping address ") == 1; }));
}

TEST(InternetConnectionChecker, AProbeAnsweringAfterDisposalCallsNothing) {
  HttpTests::HttpTestEnv env;
  LoopbackPort port(true);
  std::optional<ProbeScope> scope(std::in_place, port.Port());
  int calls = 0;
  scope->event->Notify([&calls](bool) { ++calls; });
  // The scope disposes again when it is reset below, so a second Dispose must do no harm.
  scope->pm->Dispose();
  for (int i = 0; i < 5; ++i) env.runtime.StepFrame(0);
  scope->event->Notify([&calls](bool) { ++calls; });  // the subscription ended too
  for (int i = 0; i < 5; ++i) env.runtime.StepFrame(0);
  EXPECT_EQ(calls, 0);
  scope.reset();
}

TEST(InternetConnectionChecker, RequestsBeforeConstructionAreNotAnswered) {
  HttpTests::HttpTestEnv env;
  LoopbackPort port(true);
  // Built by hand, as ProbeScope would create the checker together with the event. The early
  // request must not be replayed to the later subscriber.
  auto event = std::make_shared<ReactiveEvent<InternetConnectionCheckerPm::Callback>>();
  int calls = 0;
  event->Notify([&calls](bool) { ++calls; });
  InternetConnectionCheckerPm::PING_ADDRESS = {127, 0, 0, 1};
  InternetConnectionCheckerPm::PING_PORT = port.Port();
  auto pm = InternetConnectionCheckerPm::Create({event});
  for (int i = 0; i < 5; ++i) env.runtime.StepFrame(0);
  EXPECT_EQ(calls, 0);
  event->Notify([&calls](bool) { ++calls; });
  event->Notify([&calls](bool) { ++calls; });  // two requests, two independent answers
  ASSERT_TRUE(env.PumpUntil([&] { return calls == 2; }));
  pm->Dispose();
  InternetConnectionCheckerPm::PING_ADDRESS = {8, 8, 8, 8};
  InternetConnectionCheckerPm::PING_PORT = 53;
}
