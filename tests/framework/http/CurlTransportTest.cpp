#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "framework/http/CurlTransport.h"
#include "support/BackendFixture.h"
#include "support/TestHttpServer.h"
#include "HttpTestEnv.h"

using namespace Vornek::Framework::Networking;
using TestSupport::ScriptedAnswer;

namespace {

HttpRequestMessage Request(std::string method, std::string uri) {
  HttpRequestMessage request;
  request.method = std::move(method);
  request.uri = std::move(uri);
  return request;
}

TransferOptions Direct(double timeoutSeconds = 20) {
  TransferOptions options;
  options.timeoutSeconds = timeoutSeconds;
  options.noProxy = "*";
  options.useProxy = false;
  return options;
}

TransferResult Exchange(CurlTransport& transport, HttpRequestMessage request) {
  std::promise<TransferResult> promise;
  auto future = promise.get_future();
  transport.Start(std::move(request), Direct(), {}, nullptr, [&promise](TransferResult result) { promise.set_value(std::move(result)); });
  EXPECT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  return future.get();
}

}  // namespace

TEST(CurlTransport, PostsBodyAndHeadersAndReadsTheAnswer) {
  TestSupport::TestHttpServer server;
  server.Enqueue("echo", ScriptedAnswer::Status(201, "created"));
  auto transport = CurlTransport::Acquire();

  HttpRequestMessage request = Request("POST", server.BaseUrl() + "echo");
  request.headers = {{"User-Agent", "ua-1"}};
  request.content = HttpContent{R"({"a":1})", "application/json; charset=utf-8"};
  auto result = Exchange(*transport, request);

  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.response.statusCode, 201);
  EXPECT_EQ(result.response.body, "created");
  EXPECT_EQ(result.response.contentLength, 7);
  auto recorded = server.Requests("echo");
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].method, "POST");
  EXPECT_EQ(recorded[0].body, R"({"a":1})");
  EXPECT_EQ(recorded[0].Header("user-agent"), "ua-1");
  EXPECT_EQ(recorded[0].Header("Content-Type"), "application/json; charset=utf-8");
}

TEST(CurlTransport, BodylessPostCarriesNoContentType) {
  TestSupport::TestHttpServer server;
  server.Enqueue("p", ScriptedAnswer::Body(""));
  auto transport = CurlTransport::Acquire();
  auto result = Exchange(*transport, Request("POST", server.BaseUrl() + "p"));
  EXPECT_EQ(result.error, "");
  auto recorded = server.Requests("p");
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].body, "");
  EXPECT_FALSE(recorded[0].Header("Content-Type"));
}

TEST(CurlTransport, DroppedAndTruncatedAnswersAreTransportFailures) {
  TestSupport::TestHttpServer server;
  server.Enqueue("drop", ScriptedAnswer::Drop());
  server.Enqueue("cut", ScriptedAnswer::Truncated(std::string(1000, 'x'), 10));
  auto transport = CurlTransport::Acquire();

  auto dropped = Exchange(*transport, Request("POST", server.BaseUrl() + "drop"));
  EXPECT_NE(dropped.error, "");
  auto cut = Exchange(*transport, Request("GET", server.BaseUrl() + "cut"));
  EXPECT_NE(cut.error, "");
  EXPECT_EQ(server.RequestCount("drop"), 1u);
}

// The backend stand-in keeps connections alive (the test server does not).
TEST(CurlTransport, RequestThatMustNotRepeatIsNotResentWhenAKeptConnectionCloses) {
  HttpTests::HttpTestEnv env;
  TestSupport::BackendFixture backend;
  auto transport = CurlTransport::Acquire();
  for (bool repeatable : {true, false}) {
    SCOPED_TRACE(repeatable ? "repeatable" : "not repeatable");
    HttpRequestMessage config = Request("POST", backend.BaseUrl() + "config/common");
    ASSERT_EQ(Exchange(*transport, config).error, "");  // leaves a connection to reuse
    backend->Faults().Add(Backend::Fault::Parse("config/common:drop,calls=1", backend.Now()));
    config.repeatable = repeatable;
    auto result = Exchange(*transport, config);
    // curl sends a request again on a new connection when a reused one closes unanswered:
    // the second copy gets past the one-time fault.
    EXPECT_EQ(result.error.empty(), repeatable) << result.error;
    EXPECT_FALSE(result.requestNotSent);
  }
}

TEST(CurlTransport, RefusedConnectionIsATransportFailure) {
  int port;
  {
    TestSupport::TestHttpServer server;
    port = server.Port();
  }
  auto transport = CurlTransport::Acquire();
  auto result = Exchange(*transport, Request("GET", "http://127.0.0.1:" + std::to_string(port) + "/x"));
  EXPECT_NE(result.error, "");
  EXPECT_EQ(result.response.statusCode, 0);
  EXPECT_TRUE(result.requestNotSent);
}

TEST(CurlTransport, StopFailsEveryQueuedAndRunningTransferOnceAndLaterStartsAtOnce) {
  TestSupport::TestHttpServer server;
  auto slow = ScriptedAnswer::Body("late");
  slow.delaySeconds = 1;
  server.SetFallback("slow", slow);
  CurlTransport transport;  // its own worker, not the shared one
  std::mutex mutex;
  std::vector<std::string> errors;
  auto record = [&](TransferResult result) {
    std::lock_guard lock(mutex);
    errors.push_back(result.error);
  };
  TransferOptions options = Direct();
  for (int i = 0; i < 4; ++i) transport.Start(Request("GET", server.BaseUrl() + "slow"), options, {}, nullptr, record);
  while (server.RequestCount("slow") < 4) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  transport.Start(Request("GET", server.BaseUrl() + "slow"), options, {}, nullptr, record);  // may still be queued

  auto started = std::chrono::steady_clock::now();
  transport.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
  {
    std::lock_guard lock(mutex);
    ASSERT_EQ(errors.size(), 5u);
    for (const auto& error : errors) EXPECT_NE(error, "");
  }
  transport.Start(Request("GET", server.BaseUrl() + "slow"), options, {}, nullptr, record);
  std::lock_guard lock(mutex);
  EXPECT_EQ(errors.size(), 6u);
  transport.Stop();  // idempotent
}
