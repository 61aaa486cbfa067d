/*
 * Drives the HTTP sender and its retrying wrapper against a scripted loopback server and checks
 * attempts, pauses, the final outcome, masking and progress reports. A test queues answers for a
 * path, starts a task with a request builder, and runs frames until the task ends, which yields
 * the virtual seconds spent waiting. Answers must be queued before the frames run, since a retry
 * takes the next one in the queue. The environment is declared first in the tests, so it is
 * destroyed last, after the server and the tasks.
 */
#include <gtest/gtest.h>

#include "framework/http/DownloadException.h"
#include "framework/http/HttpRetriableSender.h"
#include "support/TestHttpServer.h"
#include "HttpTestEnv.h"

using namespace Vornek::Framework::Networking;
using TestSupport::ScriptedAnswer;

namespace {

// Captures its arguments by value, so the builder stays usable after the caller's temporaries are
// gone and can make a fresh, identical message for another attempt.
RequestMessageBuilder Post(std::string url, std::string body, bool repeatable = true) {
  return [url, body, repeatable] {
    HttpRequestMessage request;
    request.method = "POST";
    request.uri = url;
    request.content = HttpContent{body, "application/json; charset=utf-8"};
    request.repeatable = repeatable;
    return request;
  };
}

// Three attempts with five virtual seconds between them.
std::shared_ptr<HttpRetriableSender> AppSender() {
  return std::make_shared<HttpRetriableSender>(std::make_shared<HttpSender>(), 3, 5);
}

struct RetryCase {
  const char* name;
  std::vector<ScriptedAnswer> answers;
  size_t attempts;
  // Pauses lie between attempts, with none after the last: three attempts wait 2 * 5 = 10 seconds,
  // two wait 5, one waits 0.
  double waitedSeconds;
  int faultCode;  // 0: success; -1: transport failure; else the DownloadException's code
  bool repeatable = true;
};

}  // namespace

class HttpRetry : public ::testing::TestWithParam<RetryCase> {};

TEST_P(HttpRetry, AttemptsWaitsAndOutcome) {
  const auto& c = GetParam();
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  for (const auto& answer : c.answers) server.Enqueue("p", answer);
  auto client = std::make_shared<HttpClient>();
  // Starts with old content on purpose: a success must leave exactly "fine", so neither these
  // bytes nor leftovers of a failed attempt may remain.
  auto destination = std::make_shared<MemoryStream>(std::string("stale bytes"));

  auto task = AppSender()->SendRequestAndDownloadResponseAsync(client, destination,
                                                              Post(server.BaseUrl() + "p", "{}", c.repeatable), nullptr);
  double waited = env.Complete(task);

  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(server.RequestCount("p"), c.attempts);
  EXPECT_EQ(waited, c.waitedSeconds);
  // A fault writes this line once, even when a 404 or a request that may not be repeated ended
  // after one attempt. A success after a retry writes none.
  size_t retryLines = env.CountContaining("Max retry count exceeded, last reason: ");
  if (c.faultCode == 0) {
    EXPECT_FALSE(task.IsFaulted()) << HttpTests::FaultText(task);
    EXPECT_EQ(destination->Bytes(), "fine");
    EXPECT_EQ(retryLines, 0u);
    return;
  }
  EXPECT_EQ(retryLines, 1u);
  try {
    // GetResult rethrows the stored fault. The two handlers tell a status failure from a transport
    // failure, and comparing with faultCode in both makes the wrong kind of exception fail the
    // test.
    task.GetResult();
    FAIL() << "expected a fault";
  } catch (const DownloadException& e) {
    EXPECT_EQ(e.ResponseCode(), c.faultCode);
    // Bodies and host follow on later lines, so the comparison stops at the first line break;
    // without one, find gives npos and the whole text is compared.
    std::string first = std::string(e.what()).substr(0, std::string(e.what()).find('\n'));
    EXPECT_EQ(first, "Response code: " + std::to_string(c.faultCode) + " " + HttpStatusName(c.faultCode));
  } catch (const HttpRequestException&) {
    EXPECT_EQ(c.faultCode, -1);
  }
}

// The lambda at the end turns the name field into the test name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sender, HttpRetry,
    ::testing::Values(
        RetryCase{"NotFoundIsTriedOnce", {ScriptedAnswer::Status(404, "nope")}, 1, 0, 404},
        RetryCase{"ServiceUnavailableThreeTimes",
                  {ScriptedAnswer::Status(503), ScriptedAnswer::Status(503), ScriptedAnswer::Status(503)}, 3, 10, 503},
        RetryCase{"ServiceUnavailableThenOk", {ScriptedAnswer::Status(503), ScriptedAnswer::Body("fine")}, 2, 5, 0},
        RetryCase{"DroppedConnectionIsRetried", {ScriptedAnswer::Drop(), ScriptedAnswer::Body("fine")}, 2, 5, 0},
        RetryCase{"TruncatedBodyEveryTime",
                  {ScriptedAnswer::Truncated("0123456789", 3), ScriptedAnswer::Truncated("0123456789", 3),
                   ScriptedAnswer::Truncated("0123456789", 3)},
                  3, 10, -1},
        // A request that must not reach the server twice goes out once, whatever the failure.
        RetryCase{"NotRepeatableServiceUnavailableOnce", {ScriptedAnswer::Status(503), ScriptedAnswer::Body("fine")},
                  1, 0, 503, false},
        RetryCase{"NotRepeatableDroppedConnectionOnce", {ScriptedAnswer::Drop(), ScriptedAnswer::Body("fine")}, 1, 0,
                  -1, false},
        RetryCase{"NotRepeatableSucceeds", {ScriptedAnswer::Body("fine")}, 1, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpSender, RetryWaitsRunOnTheVirtualClock) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  server.Enqueue("p", ScriptedAnswer::Status(500));
  server.Enqueue("p", ScriptedAnswer::Body("ok"));
  auto task = AppSender()->SendRequestAsync(std::make_shared<HttpClient>(), Post(server.BaseUrl() + "p", "{}"), nullptr);

  // Lets the first answer arrive before the clock moves, because the pause starts with that
  // failure. The frames then add up to 4.9 and 5.1 seconds, on either side of the 5-second pause.
  env.Settle();
  env.runtime.StepFrame(4.9);
  env.Settle();
  EXPECT_EQ(server.RequestCount("p"), 1u);  // the pause has not ended
  env.runtime.StepFrame(0.2);
  env.Settle();
  EXPECT_EQ(server.RequestCount("p"), 2u);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsFaulted());
}

TEST(HttpSender, ErrorCarriesMaskedBodiesAndOneAttemptWithoutRetries) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  server.Enqueue("p", ScriptedAnswer::Status(503, R"({"detail":"busy","token":"leak-1"})"));
  // A count of 0 still means one attempt, so the 5-second pause never comes into play.
  auto sender = std::make_shared<HttpRetriableSender>(std::make_shared<HttpSender>(), 0, 5);
  auto task = sender->SendRequestAsync(std::make_shared<HttpClient>(),
                                       Post(server.BaseUrl() + "p", R"({"id":"u1","token":"secret-t","email":"a@b.io"})"),
                                       nullptr);
  EXPECT_EQ(env.Complete(task), 0);
  EXPECT_EQ(server.RequestCount("p"), 1u);
  std::string text = HttpTests::FaultText(task);
  EXPECT_EQ(text, "Response code: 503 ServiceUnavailable\n"
                  "Response body: {\"detail\":\"busy\",\"token\":\"********\"}\n"
                  "Request host: " + server.BaseUrl() + "p\n"
                  "Request body: {\"id\":\"u1\",\"token\":\"********\",\"email\":\"********\"}");
  std::string log = env.AllText();
  EXPECT_EQ(log.find("secret-t"), std::string::npos);
  EXPECT_EQ(log.find("leak-1"), std::string::npos);
  EXPECT_EQ(log.find("a@b.io"), std::string::npos);
}

TEST(HttpSender, ProgressAfterEveryTenthBufferAndAtTheEnd) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  server.Enqueue("big", ScriptedAnswer::Body(std::string(1048576, 'x')));
  server.Enqueue("small", ScriptedAnswer::Body("abc"));
  auto client = std::make_shared<HttpClient>();
  std::vector<DownloadProgress> reports;
  auto record = [&reports](const DownloadProgress& p) { reports.push_back(p); };

  auto destination = std::make_shared<MemoryStream>();
  auto big = std::make_shared<HttpSender>()->SendRequestAndDownloadResponseAsync(
      client, destination, Post(server.BaseUrl() + "big", ""), record);
  env.Complete(big);
  ASSERT_FALSE(big.IsFaulted()) << HttpTests::FaultText(big);
  EXPECT_EQ(destination->Length(), 1048576u);
  ASSERT_EQ(reports.size(), 2u);
  // The tenth 65536-byte buffer ends at 655360 bytes, and 655360 * 100 / 1048576 = 62.5 is cut to
  // 62. The body has 16 buffers, so the next report is the one at the end.
  EXPECT_EQ(reports[0], (DownloadProgress{1048576, 655360, 62}));
  EXPECT_EQ(reports[1], (DownloadProgress{1048576, 1048576, 100}));

  reports.clear();
  auto small = std::make_shared<HttpSender>()->SendRequestAsync(client, Post(server.BaseUrl() + "small", ""), record);
  env.Complete(small);
  ASSERT_EQ(reports.size(), 1u);  // the body is not read
  EXPECT_EQ(reports[0], (DownloadProgress{0, 0, 100}));
}

// Bad arguments come back as a faulted task rather than an exception from the call, and no frame
// is stepped here before the faults are read. The text must name the offending parameter.
TEST(HttpSender, ArgumentErrorsFaultTheTask) {
  HttpTests::HttpTestEnv env;
  auto sender = std::make_shared<HttpSender>();
  auto noDestination = sender->SendRequestAndDownloadResponseAsync(std::make_shared<HttpClient>(), nullptr,
                                                                   Post("http://127.0.0.1:1/", ""), nullptr);
  auto noClient = sender->SendRequestAsync(nullptr, Post("http://127.0.0.1:1/", ""), nullptr);
  auto noBuilder = sender->SendRequestAsync(std::make_shared<HttpClient>(), nullptr, nullptr);
  EXPECT_NE(HttpTests::FaultText(noDestination).find("responseStream"), std::string::npos);
  EXPECT_NE(HttpTests::FaultText(noClient).find("httpClient"), std::string::npos);
  EXPECT_NE(HttpTests::FaultText(noBuilder).find("requestMessageBuilder"), std::string::npos);
}
