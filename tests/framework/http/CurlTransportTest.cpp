/*
 * Exercises CurlTransport against local scripted HTTP servers, checking both what the servers
 * received and what the caller got back in the TransferResult. A typical test scripts answers by
 * path, starts a transfer, blocks on a promise that the completion callback fulfils, and then
 * reads the recorded requests. Request and Direct build the inputs; Exchange wraps the
 * start-and-wait for plain cases, while tests that need a destination, progress or other options
 * call Start themselves. The transport comes from Acquire except in the test that stops one, which
 * constructs its own so that stopping it does not touch the shared worker.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "HttpTestEnv.h"
#include "framework/http/CurlTransport.h"
#include "support/BackendFixture.h"
#include "support/TestHttpServer.h"

using namespace Vornek::Framework::Networking;
using TestSupport::ScriptedAnswer;

namespace {

HttpRequestMessage Request(std::string method, std::string uri) {
  HttpRequestMessage request;
  request.method = std::move(method);
  request.uri = std::move(uri);
  return request;
}

// In curl's no-proxy syntax "*" matches every host. Together with useProxy = false it keeps a
// proxy configured on the machine from coming between the test and its local server.
TransferOptions Direct(double timeoutSeconds = 20) {
  TransferOptions options;
  options.timeoutSeconds = timeoutSeconds;
  options.noProxy = "*";
  options.useProxy = false;
  return options;
}

// Turns the callback-style Start into a blocking call: the callback moves the result into a
// promise on this frame and the caller waits on its future.
TransferResult Exchange(CurlTransport& transport, HttpRequestMessage request) {
  std::promise<TransferResult> promise;
  auto future = promise.get_future();
  transport.Start(std::move(request), Direct(), {}, nullptr,
                  [&promise](TransferResult result) { promise.set_value(std::move(result)); });
  // An ASSERT cannot be used in a function that returns a value, so a missed deadline is recorded
  // and get() goes on waiting. The 30 s exceed the 20 s time-out of Direct(), so a request that
  // gets no answer should report its own time-out before this check fails.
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
  // "created" is 7 bytes long.
  EXPECT_EQ(result.response.contentLength, 7);
  auto recorded = server.Requests("echo");
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].method, "POST");
  EXPECT_EQ(recorded[0].body, R"({"a":1})");
  // The header was sent as User-Agent and is looked up in lower case: names match regardless of
  // case.
  EXPECT_EQ(recorded[0].Header("user-agent"), "ua-1");
  EXPECT_EQ(recorded[0].Header("Content-Type"), "application/json; charset=utf-8");
}

// Left to itself, curl labels a POST as application/x-www-form-urlencoded. With no content set on
// the request, that default header must not reach the server.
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
  // The dropped POST arrived once: the failure went to the caller and the request was not sent a
  // second time.
  EXPECT_EQ(server.RequestCount("drop"), 1u);
}

// The backend stand-in keeps connections alive (the test server does not).
TEST(CurlTransport, RequestThatMustNotRepeatIsNotResentWhenAKeptConnectionCloses) {
  HttpTests::HttpTestEnv env;
  TestSupport::BackendFixture backend;
  auto transport = CurlTransport::Acquire();
  // Each pass first completes a normal exchange to leave a kept connection, then arms a fault that
  // drops one call. With repeatable true the resend gets through and the error is empty; with
  // false the drop itself must surface as the error.
  for (bool repeatable : {true, false}) {
    SCOPED_TRACE(repeatable ? "repeatable" : "not repeatable");
    HttpRequestMessage config = Request("POST", backend.BaseUrl() + "config/common");
    ASSERT_EQ(Exchange(*transport, config).error, "");  // leaves a connection to reuse
    backend->Faults().Add(Backend::Fault::Parse("config/common:drop,calls=1", backend.Now()));
    // Set only now, so that the warm-up exchange above runs with the default setting.
    config.repeatable = repeatable;
    auto result = Exchange(*transport, config);
    // curl sends a request again on a new connection when a reused one closes unanswered:
    // the second copy gets past the one-time fault.
    EXPECT_EQ(result.error.empty(), repeatable) << result.error;
    // False in both passes: the request did go out on the kept connection, so the caller must not
    // conclude that the server never saw it.
    EXPECT_FALSE(result.requestNotSent);
  }
}

TEST(CurlTransport, RefusedConnectionIsATransportFailure) {
  // The port is taken from a server that is destroyed at the end of the inner scope, which leaves
  // a port number that was just valid but has no listener, so connecting to it is refused.
  int port;
  {
    TestSupport::TestHttpServer server;
    port = server.Port();
  }
  auto transport = CurlTransport::Acquire();
  auto result = Exchange(*transport, Request("GET", "http://127.0.0.1:" + std::to_string(port) + "/x"));
  EXPECT_NE(result.error, "");
  EXPECT_EQ(result.response.statusCode, 0);
  // Nothing was listening, so the request cannot have been acted on. This is what separates a
  // refused connection from a dropped answer, where the flag stays false.
  EXPECT_TRUE(result.requestNotSent);
}

// Counts callbacks to show that each transfer reports exactly once: four running ones plus a fifth
// that may still be queued give 5 errors after Stop, and a Start on the stopped transport adds the
// sixth.
TEST(CurlTransport, StopFailsEveryQueuedAndRunningTransferOnceAndLaterStartsAtOnce) {
  TestSupport::TestHttpServer server;
  auto slow = ScriptedAnswer::Body("late");
  slow.delaySeconds = 1;
  // A fallback answers every request for its path, whereas an enqueued answer serves one; here up
  // to five requests ask for it.
  server.SetFallback("slow", slow);
  CurlTransport transport;  // its own worker, not the shared one
  std::mutex mutex;
  std::vector<std::string> errors;
  // Can run on the transport's worker as well as on the thread that calls Start, hence the mutex
  // around errors.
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
  // The answers take 1 s, so finishing within 500 ms shows that Stop cuts the transfers off and
  // does not wait for them.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
  {
    // This lock has to be gone before the next Start, whose callback takes the same mutex. The
    // count is read without further waiting, so the callbacks must have run by the time Stop
    // returns.
    std::lock_guard lock(mutex);
    ASSERT_EQ(errors.size(), 5u);
    for (const auto& error : errors) EXPECT_NE(error, "");
  }
  transport.Start(Request("GET", server.BaseUrl() + "slow"), options, {}, nullptr, record);
  // Taken only after Start has returned, since record locks this non-recursive mutex too. The size
  // check follows at once, so the refused transfer must already have been reported. The final Stop
  // runs with the mutex held and would hang if it called record again.
  std::lock_guard lock(mutex);
  EXPECT_EQ(errors.size(), 6u);
  transport.Stop();  // idempotent
}

// Sends 6 rounds of 8 requests, 48 in all, and allows at most 8 connections for them. If
// connections were closed as the early finishers leave, later rounds would have to open new ones
// and exceed that limit.
TEST(CurlTransport, RequestsInFlightReuseAsManyConnections) {
  TestSupport::TestHttpServer::Options keepAlive;
  keepAlive.keepAlive = true;
  TestSupport::TestHttpServer server(keepAlive);
  auto straggler = ScriptedAnswer::Body("late");
  straggler.delaySeconds = 0.05;
  server.SetFallback("fast", ScriptedAnswer::Body("ok"));
  server.SetFallback("slow", straggler);
  auto transport = CurlTransport::Acquire();
  constexpr int IN_FLIGHT = 8;
  // Rounds of 8 where one answer lags: the others finish and leave first, which is when a
  // cache sized by the running handles closes connections.
  for (int round = 0; round < 6; ++round) {
    std::vector<std::future<TransferResult>> results;
    for (int i = 0; i < IN_FLIGHT; ++i) {
      // Shared with the callback because the loop iteration that creates the promise ends before
      // the answer arrives.
      auto promise = std::make_shared<std::promise<TransferResult>>();
      results.push_back(promise->get_future());
      transport->Start(Request("GET", server.BaseUrl() + (i == 0 ? "slow" : "fast")), Direct(), {}, nullptr,
                       [promise](TransferResult result) { promise->set_value(std::move(result)); });
    }
    // The whole round is drained before the next begins, so there are never more than 8 requests
    // in flight and 8 connections are enough.
    for (auto& result : results) {
      ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
      EXPECT_EQ(result.get().error, "");
    }
  }
  EXPECT_EQ(server.TotalRequestCount(), 6u * IN_FLIGHT);
  EXPECT_LE(server.ConnectionCount(), static_cast<size_t>(IN_FLIGHT));
}

// Finished handles are kept and set up again for the next request without a full reset:
// nothing of one request may reach the next.
TEST(CurlTransport, AKeptHandleCarriesNothingOverFromTheRequestBefore) {
  TestSupport::TestHttpServer::Options keepAlive;
  keepAlive.keepAlive = true;
  TestSupport::TestHttpServer server(keepAlive);
  for (const char* path : {"put", "get", "post", "delete", "once", "again"})
    server.SetFallback(path, ScriptedAnswer::Body("ok"));
  auto transport = CurlTransport::Acquire();

  // The PUT goes first because it sets the most: a custom method, an extra header, a body and a
  // content type. The GET, POST and DELETE that follow set none of these extras, so a leftover
  // would show up in what the server recorded for them.
  HttpRequestMessage put = Request("PUT", server.BaseUrl() + "put");
  put.headers = {{"X-One", "1"}};
  put.content = HttpContent{"x", "text/plain"};
  ASSERT_EQ(Exchange(*transport, put).error, "");
  ASSERT_EQ(Exchange(*transport, Request("GET", server.BaseUrl() + "get")).error, "");
  ASSERT_EQ(Exchange(*transport, Request("POST", server.BaseUrl() + "post")).error, "");
  ASSERT_EQ(Exchange(*transport, Request("DELETE", server.BaseUrl() + "delete")).error, "");

  struct Expected {
    const char* path;
    const char* method;
    const char* body;
    bool contentType;
  };
  for (const auto& expected : {Expected{"put", "PUT", "x", true}, Expected{"get", "GET", "", false},
                               Expected{"post", "POST", "", false}, Expected{"delete", "DELETE", "", false}}) {
    SCOPED_TRACE(expected.path);
    auto recorded = server.Requests(expected.path);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].method, expected.method);
    EXPECT_EQ(recorded[0].body, expected.body);
    EXPECT_EQ(recorded[0].Header("Content-Type").has_value(), expected.contentType);
    // X-One was set on the PUT alone; on a later request it could only be a leftover.
    EXPECT_EQ(recorded[0].Header("X-One").has_value(), std::string(expected.path) == "put");
  }

  // A request that must not repeat takes a connection of its own; the next one may reuse again.
  HttpRequestMessage once = Request("POST", server.BaseUrl() + "once");
  once.repeatable = false;
  ASSERT_EQ(Exchange(*transport, once).error, "");
  // Counted after the unrepeatable request, which may have opened a connection of its own. The
  // check is that the GET after it adds none.
  const size_t connections = server.ConnectionCount();
  ASSERT_EQ(Exchange(*transport, Request("GET", server.BaseUrl() + "again")).error, "");
  EXPECT_EQ(server.ConnectionCount(), connections);
}

TEST(CurlTransport, SuccessBodyGoesToItsDestinationAndOtherBodiesToTheResponse) {
  // The destination starts out holding "stale", which tells a stream that was never touched from
  // one replaced by an empty body. An empty 200 must leave "", while a 503 must leave "stale" and
  // put "busy" in the response.
  struct Case {
    const char* name;
    ScriptedAnswer answer;
    bool discard;
    std::string inDestination;
    std::string inResponse;
  };
  const Case cases[] = {
      {"success into the destination", ScriptedAnswer::Body("fresh body"), false, "fresh body", ""},
      {"empty success still replaces it", ScriptedAnswer::Body(""), false, "", ""},
      {"discarded success", ScriptedAnswer::Body("dropped"), true, "stale", ""},
      {"error body for the error", ScriptedAnswer::Status(503, "busy"), false, "stale", "busy"},
  };
  TestSupport::TestHttpServer server;
  auto transport = CurlTransport::Acquire();
  for (const auto& c : cases) {
    server.Enqueue("b", c.answer);
    auto destination = std::make_shared<MemoryStream>(std::string("stale"));
    std::promise<TransferResult> promise;
    auto future = promise.get_future();
    std::vector<int64_t> progress;
    transport->Start(
        Request("GET", server.BaseUrl() + "b"), Direct(), SuccessBody{c.discard ? nullptr : destination, c.discard},
        [&progress](int64_t, int64_t received) { progress.push_back(received); },
        [&promise](TransferResult result) { promise.set_value(std::move(result)); });
    ASSERT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready) << c.name;
    auto result = future.get();
    EXPECT_EQ(result.error, "") << c.name;
    EXPECT_EQ(destination->Bytes(), c.inDestination) << c.name;
    EXPECT_EQ(result.response.body, c.inResponse) << c.name;
    // Bytes are counted wherever the body goes: the discarded "dropped" still counts as 7 and the
    // error body "busy" as 4.
    const auto bodyLength = static_cast<int64_t>(c.answer.body.size());
    EXPECT_EQ(result.response.bodyBytesReceived, bodyLength) << c.name;
    // No progress call is required for an empty body; otherwise the last one must report the full
    // length.
    if (bodyLength > 0) {
      ASSERT_FALSE(progress.empty()) << c.name;
      EXPECT_EQ(progress.back(), bodyLength) << c.name;
    }
  }
}

TEST(CurlTransport, TimeOutBoundsTheWaitForHeadersAndBodyStallsNotTheWholeBody) {
  auto late = ScriptedAnswer::Body("late");
  late.delaySeconds = 1.5;
  // All cases run with a 0.4 s time-out. The steady body comes in small steps 0.1 s apart, so it
  // takes longer than 0.4 s in total without ever pausing that long. The other two wait 1.5 s, one
  // before the headers and one within the body, and each must fail with its own message.
  const struct {
    const char* name;
    ScriptedAnswer answer;
    std::string error;  // empty: the whole body arrives
  } cases[] = {
      {"slow but steady body", ScriptedAnswer::Trickle(std::string(4000, 'x'), 8, 0.1), ""},
      {"headers too late", late, "Timeout was reached: no answer within 0.4 s"},
      {"body stalls", ScriptedAnswer::Trickle(std::string(4000, 'x'), 2, 1.5),
       "Timeout was reached: no data of the answer's body for 0.4 s"},
  };
  TestSupport::TestHttpServer server;
  auto transport = CurlTransport::Acquire();
  for (const auto& c : cases) {
    server.Enqueue("t", c.answer);
    std::promise<TransferResult> promise;
    auto future = promise.get_future();
    auto started = std::chrono::steady_clock::now();
    transport->Start(Request("GET", server.BaseUrl() + "t"), Direct(0.4), {}, nullptr,
                     [&promise](TransferResult result) { promise.set_value(std::move(result)); });
    ASSERT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready) << c.name;
    auto result = future.get();
    auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(result.error, c.error) << c.name;
    if (c.error.empty()) {
      EXPECT_EQ(result.response.body, c.answer.body) << c.name;
      EXPECT_GT(took, std::chrono::milliseconds(600)) << c.name;  // longer than the time-out in all
    } else {
      // The limit lies between the 0.4 s time-out and the 1.5 s pause, with room for a slow
      // machine.
      EXPECT_LT(took, std::chrono::milliseconds(1400)) << c.name;  // cut at the time-out, not at the answer
    }
  }
}

TEST(CurlTransport, RedirectsKeepOrDropTheMethodAndBodyByStatus) {
  // 301 and 302 turn a POST into a GET but leave a PUT as it is, 303 turns the PUT, POST and
  // DELETE into a GET, and 307 and 308 keep both method and body. bodyKept is false for the GET
  // row because that request has no body to begin with.
  const struct {
    const char* method;
    int status;
    const char* sentMethod;
    bool bodyKept;
  } cases[] = {
      {"PUT", 301, "PUT", true},   {"PUT", 302, "PUT", true},   {"PUT", 303, "GET", false},
      {"POST", 301, "GET", false}, {"POST", 302, "GET", false}, {"POST", 303, "GET", false},
      {"POST", 307, "POST", true}, {"PUT", 308, "PUT", true},   {"DELETE", 303, "GET", false},
      {"GET", 301, "GET", false},
  };
  TestSupport::TestHttpServer server;
  auto transport = CurlTransport::Acquire();
  for (const auto& c : cases) {
    const std::string name = std::string(c.method) + " " + std::to_string(c.status);
    // A relative Location: curl resolves it against the request.
    server.Enqueue("from", ScriptedAnswer::Redirect(c.status, "/to?n=1"));
    server.Enqueue("to", ScriptedAnswer::Body("landed"));
    HttpRequestMessage request = Request(c.method, server.BaseUrl() + "from");
    if (std::string(c.method) != "GET")
      request.content = HttpContent{R"({"score":7})", "application/json; charset=utf-8"};
    auto destination = std::make_shared<MemoryStream>();
    std::promise<TransferResult> promise;
    auto future = promise.get_future();
    transport->Start(request, Direct(), SuccessBody{destination, false}, nullptr,
                     [&promise](TransferResult result) { promise.set_value(std::move(result)); });
    ASSERT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready) << name;
    auto result = future.get();
    EXPECT_EQ(result.error, "") << name;
    EXPECT_EQ(result.response.statusCode, 200) << name;
    EXPECT_EQ(destination->Bytes(), "landed") << name;  // the redirect's own body is not kept
    auto landed = server.Requests("to");
    ASSERT_FALSE(landed.empty()) << name;
    // The server is shared by all the cases, so the last recorded request is the one that belongs
    // to this case.
    EXPECT_EQ(landed.back().method, c.sentMethod) << name;
    EXPECT_EQ(landed.back().query, "n=1") << name;
    EXPECT_EQ(landed.back().body, c.bodyKept ? R"({"score":7})" : "") << name;
    // Content-Type has to go together with the body: a PUT turned into a GET by 303 must not still
    // announce JSON.
    EXPECT_EQ(landed.back().Header("Content-Type").has_value(), c.bodyKept) << name;
  }
}

TEST(CurlTransport, RedirectToAnotherOriginDropsCredentialsAndEndlessRedirectsFail) {
  TestSupport::TestHttpServer server;
  // A second server listens on another port, which is enough to make it a different origin.
  TestSupport::TestHttpServer other;
  server.Enqueue("from", ScriptedAnswer::Redirect(307, other.BaseUrl() + "to"));
  other.Enqueue("to", ScriptedAnswer::Body("ok"));
  server.SetFallback("loop", ScriptedAnswer::Redirect(302, "/loop"));
  auto transport = CurlTransport::Acquire();

  HttpRequestMessage request = Request("GET", server.BaseUrl() + "from");
  request.headers = {{"Authorization", "Bearer t"}, {"Cookie", "s=1"}, {"User-Agent", "ua"}};
  auto moved = Exchange(*transport, request);
  EXPECT_EQ(moved.error, "");
  ASSERT_EQ(other.RequestCount("to"), 1u);
  auto received = other.Requests("to")[0];
  EXPECT_FALSE(received.Header("Authorization"));
  EXPECT_FALSE(received.Header("Cookie"));
  // Only the credentials are dropped; an ordinary header still follows the redirect.
  EXPECT_EQ(received.Header("User-Agent"), "ua");

  auto looped = Exchange(*transport, Request("GET", server.BaseUrl() + "loop"));
  EXPECT_NE(looped.error.find("Maximum (10) redirects followed"), std::string::npos) << looped.error;
  // The first request plus the 10 redirects followed; the eleventh redirect is refused without
  // being requested.
  EXPECT_EQ(server.RequestCount("loop"), 11u);

  // The failed transfer is kept for the next request: neither its error nor its redirect count
  // carries over.
  server.Enqueue("after", ScriptedAnswer::Redirect(302, "/plain"));
  server.SetFallback("plain", ScriptedAnswer::Body("fine"));
  // This takes a single redirect. Had the count of 10 carried over from the loop, it would go past
  // the limit and fail.
  auto after = Exchange(*transport, Request("GET", server.BaseUrl() + "after"));
  EXPECT_EQ(after.error, "");
  EXPECT_EQ(after.response.statusCode, 200);
  EXPECT_EQ(after.response.body, "fine");
}

TEST(CurlTransport, ExtraCaBundleIsTrustedBesideTheSystemOnes) {
  const std::string tls = QUINTAR_TEST_TLS_DIR;
  TestSupport::TestHttpServer::Options https;
  https.tlsCertificateFile = tls + "/server.pem";
  https.tlsKeyFile = tls + "/server-key.pem";
  TestSupport::TestHttpServer server(https);
  server.SetFallback("s", ScriptedAnswer::Body("secure"));
  auto transport = CurlTransport::Acquire();
  // Like Exchange, but with a CA bundle chosen per call. All calls share one transport, so the
  // trust given to one must not leak into another.
  auto exchange = [&](std::string caBundle) {
    TransferOptions options = Direct();
    options.extraCaBundle = std::move(caBundle);
    std::promise<TransferResult> promise;
    auto future = promise.get_future();
    transport->Start(Request("GET", server.BaseUrl() + "s"), options, {}, nullptr,
                     [&promise](TransferResult result) { promise.set_value(std::move(result)); });
    EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return future.get();
  };

  auto untrusted = exchange("");
  EXPECT_NE(untrusted.error, "");  // verification is on: the staging CA is not a system one
  auto trusted = exchange(tls + "/ca.pem");
  EXPECT_EQ(trusted.error, "");
  EXPECT_EQ(trusted.response.body, "secure");
  // Comes after a successful exchange on purpose: an unreadable bundle must be reported by its
  // path, not ignored or covered by the bundle that worked before.
  auto missing = exchange(tls + "/missing.pem");
  EXPECT_EQ(missing.error, "the extra CA bundle " + tls + "/missing.pem cannot be read");
  // Only the trusted exchange got as far as an HTTP request. The untrusted one ended in the TLS
  // handshake, and the one with the missing bundle sent no request either.
  EXPECT_EQ(server.TotalRequestCount(), 1u);
}
