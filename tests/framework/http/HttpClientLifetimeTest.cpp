// The worker thread against the lifetimes around it: a runtime shut down with requests in
// flight, clients destroyed with requests pending, a process exiting with the worker busy.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "framework/http/HttpClient.h"
#include "support/TestHttpServer.h"
#include "HttpTestEnv.h"

using namespace Vornek::Framework::Networking;
using Vornek::Framework::Async::Task;
using TestSupport::ScriptedAnswer;

namespace {

HttpRequestMessage Get(const std::string& url) {
  HttpRequestMessage request;
  request.uri = url;
  return request;
}

// Records where and whether the awaiting code went.
struct Witness {
  bool resumed = false;
  std::optional<std::thread::id> releasedOn;
};

struct Local {
  explicit Local(std::shared_ptr<Witness> w) : witness(std::move(w)) {}
  ~Local() { witness->releasedOn = std::this_thread::get_id(); }
  std::shared_ptr<Witness> witness;
};

Task<void> AwaitAnswer(std::shared_ptr<HttpClient> client, std::string url, std::shared_ptr<Witness> witness) {
  Local local(witness);
  auto exchange = client->SendAsync(Get(url));
  co_await exchange;
  witness->resumed = true;
}

}  // namespace

TEST(HttpClientLifetime, RuntimeShutdownAbandonsWaitingCodeOnTheMainThreadAndALateAnswerResumesNothing) {
  TestSupport::TestHttpServer server;
  server.SetFallback("slow", [] {
    auto answer = ScriptedAnswer::Body("late");
    answer.delaySeconds = 0.3;
    return answer;
  }());
  auto client = std::make_shared<HttpClient>();  // outlives the runtime: the transfer goes on
  auto witness = std::make_shared<Witness>();
  {
    HttpTests::HttpTestEnv env;
    auto task = AwaitAnswer(client, server.BaseUrl() + "slow", witness);
    env.runtime.StepFrame(0);
    EXPECT_FALSE(task.IsCompleted());
  }
  // The frame went with its runtime, on this thread, without resuming.
  EXPECT_EQ(witness->releasedOn, std::this_thread::get_id());
  EXPECT_FALSE(witness->resumed);

  HttpTests::HttpTestEnv next;
  next.Settle();  // the answer arrives and is posted into this runtime
  EXPECT_EQ(server.RequestCount("slow"), 1u);
  EXPECT_FALSE(witness->resumed);
}

TEST(HttpClientLifetime, AClientDestroyedWithRequestsPendingLetsThemFinishWhileAnotherHoldsTheWorker) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  server.SetFallback("slow", [] {
    auto answer = ScriptedAnswer::Body("done");
    answer.delaySeconds = 0.2;
    return answer;
  }());
  server.SetFallback("slower", [] {
    auto answer = ScriptedAnswer::Body("too late");
    answer.delaySeconds = 1;
    return answer;
  }());
  auto keeper = std::make_shared<HttpClient>();
  auto client = std::make_shared<HttpClient>();
  auto task = client->SendAsync(Get(server.BaseUrl() + "slow"));
  client.reset();
  env.Settle();
  ASSERT_TRUE(task.IsCompleted());
  ASSERT_FALSE(task.IsFaulted()) << HttpTests::FaultText(task);
  EXPECT_EQ(task.GetResult().body, "done");

  // The last client going stops the worker at once: the pending exchange faults, it is not lost.
  auto pending = keeper->SendAsync(Get(server.BaseUrl() + "slower"));
  while (server.RequestCount("slower") == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto started = std::chrono::steady_clock::now();
  keeper.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
  env.Settle();
  ASSERT_TRUE(pending.IsFaulted());
  EXPECT_NE(HttpTests::FaultText(pending).find("shut down before the answer arrived"), std::string::npos);
}

TEST(HttpClientLifetime, WithoutARuntimeTheTaskFaultsAtOnce) {
  auto client = std::make_shared<HttpClient>();
  auto task = client->SendAsync(Get("http://127.0.0.1:1/x"));
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_NE(HttpTests::FaultText(task).find("no engine runtime"), std::string::npos);
}

TEST(HttpClientLifetimeDeathTest, AProcessExitingWithTheWorkerBusyEndsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A listener that never accepts: the kernel completes the handshake, the answer never comes.
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  ASSERT_EQ(listen(listener, 8), 0);
  std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/never";
  EXPECT_EXIT(
      {
        auto* env = new HttpTests::HttpTestEnv();  // never torn down, like a process killed mid-run
        static auto held = std::make_shared<HttpClient>();
        auto* leaked = new std::shared_ptr<HttpClient>(std::make_shared<HttpClient>());
        auto first = held->SendAsync(Get(url));
        auto second = (*leaked)->SendAsync(Get(url));
        env->runtime.StepFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // both transfers are running
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  close(listener);
}
