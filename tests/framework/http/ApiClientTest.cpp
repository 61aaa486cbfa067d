/*
 * Runs a small API client against a loopback HTTP server with scripted answers and checks both
 * ends: the requests the server recorded and the result or exception the task ends with. A test
 * usually scripts the server, creates the client from the server's base URL, starts a call and
 * lets the environment drive the task to its end before reading anything. A parameterized table
 * covers retries, waits and the kind of failure per answer. The other tests cover the wire format,
 * missing credentials, calls that must not repeat, and secrets staying out of logs and error
 * texts.
 */
#include <gtest/gtest.h>

#include "framework/http/BaseAuthorizedApiClient.h"
#include "framework/http/DownloadException.h"
#include "support/TestHttpServer.h"
#include "HttpTestEnv.h"

using namespace Vornek::Framework::Networking;
using Vornek::Framework::Async::Task;
using WebApi::ApiResonseException;
using TestSupport::ScriptedAnswer;

namespace ApiTests {

struct InfoData {
  std::string name;
  uint32_t level = 0;
  // Treated as a credential when parsing: a value of the wrong type is reported by its path alone,
  // without quoting it.
  uint32_t code = 0;
};
QUINTAR_JSON_RECORD(InfoData, name, level, code)

struct SignInRequestData {
  std::string login;
  std::string email;
  std::string password;
};
QUINTAR_JSON_RECORD(SignInRequestData, login, email, password)

struct SignInResponseData {
  std::string id;
  std::string token;
};
QUINTAR_JSON_RECORD(SignInResponseData, id, token)

struct SetNameRequestData : BaseAuthorizedRequestData {
  std::string userName;
};
// The base record's members are written first and names become snake case, so the body reads id,
// token, user_name.
QUINTAR_JSON_RECORD_DERIVED(SetNameRequestData, BaseAuthorizedRequestData, userName)

class TestApiClient : public BaseAuthorizedApiClient {
 public:
  static std::shared_ptr<TestApiClient> Create(std::string host, std::shared_ptr<AuthenticationDataProperty> auth) {
    // The constructor is private, which std::make_shared could not call, so the object is created
    // with new inside the class.
    return std::shared_ptr<TestApiClient>(new TestApiClient(std::move(host), std::move(auth)));
  }
  // Asking for a shared pointer lets a successful answer without a result come back as null
  // instead of as a blank record.
  Task<std::shared_ptr<InfoData>> Info() { return PostAndDeserializeToAsync<std::shared_ptr<InfoData>>("info"); }
  Task<SignInResponseData> SignIn(SignInRequestData request) {
    // `request` ends when this function returns, possibly before the task is done, so the base
    // call must not rely on a reference to it after returning.
    return PostAndDeserializeToAsync<SignInResponseData>("profile/login-by-email", request);
  }
  // Takes a non-const reference because the call writes the current id and token into the caller's
  // object.
  Task<void> SetName(SetNameRequestData& request) { return PostWithAuthAsync("profile/set-name", request); }
  Task<std::shared_ptr<InfoData>> AuthorizedInfo() {
    return PostWithAuthAndDeserializeToAsync<std::shared_ptr<InfoData>>("profile/info");
  }
  // SendMode::Once limits the call to a single attempt, whereas the other calls may be repeated
  // after a failure.
  Task<void> Pay(SetNameRequestData& request) { return PostWithAuthAsync("pay", request, SendMode::Once); }

 private:
  TestApiClient(std::string host, std::shared_ptr<AuthenticationDataProperty> auth)
      : BaseAuthorizedApiClient(std::move(host), std::move(auth)) {}
};

using AuthProperty = ::Rx::ReactiveProperty<AuthenticationDataPtr>;

// The fixed id and token reappear literally in the request bodies that the wire test expects.
std::shared_ptr<AuthProperty> SignedIn() {
  return std::make_shared<AuthProperty>(std::make_shared<const AuthenticationData>("u-7", "tok-SECRET-7"));
}

size_t ExceptionLines(HttpTests::HttpTestEnv& env) {
  size_t n = 0;
  // The comparison adds 0 or 1, so this counts the lines at Exception level.
  for (const auto& line : env.Lines()) n += line.level == Engine::LogLevel::Exception;
  return n;
}

// Names the exception type a case must end with; None stands for success.
enum class Fault { None, Download, Api, Transport, Json };

struct EnvelopeCase {
  const char* name;
  std::vector<ScriptedAnswer> answers;
  // Counts the first request too: 3 means one try and two retries.
  size_t attempts;
  // Total wait between attempts, 5 seconds per retry: 0 for one attempt, 5 for two, 10 for three.
  double waitedSeconds;
  Fault fault;
  std::string message;  // the fault's message (its first line for a download error); "{url}" is the request URL
};

class ApiEnvelope : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(ApiEnvelope, AgainstTheLoopbackBackend) {
  const auto& c = GetParam();
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  // Answers are used up in the order they are queued, one per request, so a 503 followed by an Ok
  // tests a retry that succeeds.
  for (const auto& answer : c.answers) server.Enqueue("info", answer);
  auto client = TestApiClient::Create(server.BaseUrl(), SignedIn());

  auto task = client->Info();
  double waited = env.Complete(task);

  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(server.RequestCount("info"), c.attempts);
  EXPECT_EQ(waited, c.waitedSeconds);
  std::string message = c.message;
  // The address is known only once the server runs, so the table holds a placeholder. 5 is the
  // length of "{url}", and the base URL already ends in a slash.
  if (auto at = message.find("{url}"); at != std::string::npos) message.replace(at, 5, server.BaseUrl() + "info");
  if (c.fault == Fault::None) {
    ASSERT_FALSE(task.IsFaulted()) << HttpTests::FaultText(task);
    ASSERT_TRUE(task.GetResult());
    EXPECT_EQ(task.GetResult()->name, "n");
    EXPECT_EQ(ExceptionLines(env), 0u);
    return;
  }
  EXPECT_EQ(ExceptionLines(env), 1u) << env.AllText();  // logged once, in the API base
  // The bad-JSON rows plant values containing "LEAK" in the answer; neither the log nor the
  // exception text may repeat them.
  EXPECT_EQ((env.AllText() + HttpTests::FaultText(task)).find("LEAK"), std::string::npos);
  bool transportOrHttp = c.fault == Fault::Download || c.fault == Fault::Transport;
  // This line is expected even when nothing was retried: a 404 ends after one attempt and still
  // logs it once. API and JSON faults do not log it.
  EXPECT_EQ(env.CountContaining("Max retry count exceeded, last reason: "), transportOrHttp ? 1u : 0u);
  // Each handler checks that its type is the one the row names. A type without a handler escapes
  // and fails the test.
  try {
    task.GetResult();
    FAIL();
  } catch (const DownloadException& e) {
    EXPECT_EQ(c.fault, Fault::Download);
    // Compared as a prefix, so a row can stop early: the 503 row ends after the status line, while
    // the 404 row goes on to the request URL.
    EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
  } catch (const ApiResonseException& e) {
    EXPECT_EQ(c.fault, Fault::Api);
    EXPECT_EQ(std::string(e.what()), message);
  } catch (const HttpRequestException&) {
    // No text is compared for transport faults, so the truncated row leaves its message empty.
    EXPECT_EQ(c.fault, Fault::Transport);
  } catch (const Vornek::Framework::Serialization::JsonSerializationException& e) {
    EXPECT_EQ(c.fault, Fault::Json);
    EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
  }
}

// The rows separate what is retried from what is final. A 503, a dropped connection and a cut-off
// body are tried up to three times; a 404, a refusal by the API, an empty body and malformed JSON
// end after one attempt. An empty body counts as an API error with blank code and message, not as
// a JSON error.
INSTANTIATE_TEST_SUITE_P(
    Table, ApiEnvelope,
    ::testing::Values(
        EnvelopeCase{"NotFound", {ScriptedAnswer::Status(404, "no such path")}, 1, 0, Fault::Download,
                     "Response code: 404 NotFound\nResponse body: no such path\nRequest host: {url}"},
        EnvelopeCase{"ServiceUnavailableThrice",
                     {ScriptedAnswer::Status(503), ScriptedAnswer::Status(503), ScriptedAnswer::Status(503)}, 3, 10,
                     Fault::Download, "Response code: 503 ServiceUnavailable\n"},
        EnvelopeCase{"ServiceUnavailableThenOk",
                     {ScriptedAnswer::Status(503), ScriptedAnswer::Ok(R"({"name":"n","level":2})")}, 2, 5, Fault::None,
                     ""},
        EnvelopeCase{"DroppedThenOk", {ScriptedAnswer::Drop(), ScriptedAnswer::Ok(R"({"name":"n"})")}, 2, 5,
                     Fault::None, ""},
        EnvelopeCase{"SuccessFalse", {ScriptedAnswer::Fail("token_invalid", "Bad token")}, 1, 0, Fault::Api,
                     "Error in API response. Code: token_invalid Message: Bad token Requested api host: {url}"},
        EnvelopeCase{"EmptyBody", {ScriptedAnswer::Body("")}, 1, 0, Fault::Api,
                     "Error in API response. Code:  Message:  Requested api host: {url}"},
        EnvelopeCase{"TruncatedBody",
                     {ScriptedAnswer::Truncated(R"({"success":true,"result":{"name":"n"}})", 12),
                      ScriptedAnswer::Truncated(R"({"success":true,"result":{"name":"n"}})", 12),
                      ScriptedAnswer::Truncated(R"({"success":true,"result":{"name":"n"}})", 12)},
                     3, 10, Fault::Transport, ""},
        // a malformed answer is not retried; its error quotes no credential
        EnvelopeCase{"MalformedBody", {ScriptedAnswer::Body(R"({"success":true,"result":{"name":"tok-LEAK-1)")}, 1,
                     0, Fault::Json, "Malformed JSON: "},
        EnvelopeCase{"CredentialOfTheWrongType",
                     {ScriptedAnswer::Body(R"({"success":true,"result":{"code":"tok-LEAK-2"}})")}, 1, 0, Fault::Json,
                     "Error converting the value of a credential member. Path 'result.code'."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApiClient, SignInFailingWith500LeaksNoSecretIntoTheLog) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  // The one fallback answers all three attempts. It echoes secrets so that a logged response body
  // would be noticed.
  server.SetFallback("profile/login-by-email",
                     ScriptedAnswer::Status(500, R"({"echo":{"password":"pw-SECRET-1","token":"tok-SECRET-2"}})"));
  auto client = TestApiClient::Create(server.BaseUrl(), SignedIn());

  auto task = client->SignIn({"", "player@example.com", "pw-SECRET-1"});
  env.Complete(task);

  ASSERT_TRUE(task.IsFaulted());
  EXPECT_EQ(server.RequestCount("profile/login-by-email"), 3u);  // the sign-in post is retried
  // An empty login is sent as an empty string, not left out.
  EXPECT_EQ(server.Requests("profile/login-by-email")[0].body,
            R"({"login":"","email":"player@example.com","password":"pw-SECRET-1"})");
  std::string log = env.AllText() + HttpTests::FaultText(task);
  // Shows that the failure really was reported; without it, the searches for secrets below would
  // also pass on an empty log.
  EXPECT_NE(log.find("Response code: 500 InternalServerError"), std::string::npos) << log;
  // Covers what was sent (password and email) and what came back (the echoed token).
  for (const char* secret : {"pw-SECRET-1", "tok-SECRET-2", "player@example.com"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in:\n" << log;
  }
}

TEST(ApiClient, WireConventions) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  server.SetFallback("info", ScriptedAnswer::Ok());
  server.SetFallback("profile/info", ScriptedAnswer::Ok(R"({"name":"me"})"));
  server.SetFallback("profile/set-name", ScriptedAnswer::Ok());
  auto auth = SignedIn();
  auto client = TestApiClient::Create(server.BaseUrl(), auth);

  auto pathOnly = client->Info();  // success without result: the default (null)
  env.Complete(pathOnly);
  ASSERT_FALSE(pathOnly.IsFaulted()) << HttpTests::FaultText(pathOnly);
  EXPECT_FALSE(pathOnly.GetResult());
  auto plain = server.Requests("info").at(0);
  EXPECT_EQ(plain.method, "POST");
  EXPECT_EQ(plain.body, "");
  // A call without a request object sends no body, and then no content type either.
  EXPECT_FALSE(plain.Header("Content-Type"));
  EXPECT_EQ(plain.Header("User-Agent"), "dralvixgaming-quintar-v1.4.2");

  auto info = client->AuthorizedInfo();
  env.Complete(info);
  ASSERT_FALSE(info.IsFaulted()) << HttpTests::FaultText(info);
  EXPECT_EQ(info.GetResult()->name, "me");
  EXPECT_EQ(server.Requests("profile/info").at(0).body, R"({"id":"u-7","token":"tok-SECRET-7"})");
  EXPECT_EQ(server.Requests("profile/info").at(0).Header("Content-Type"), "application/json; charset=utf-8");

  SetNameRequestData request;
  // Set to a wrong value to show that the client's credentials replace whatever the caller put
  // there.
  request.id = "someone-else";
  request.userName = "Neo";
  auto setName = client->SetName(request);
  EXPECT_EQ(request.id, "u-7");  // overwritten at call time
  EXPECT_EQ(request.token, "tok-SECRET-7");
  env.Complete(setName);
  EXPECT_FALSE(setName.IsFaulted());
  EXPECT_EQ(server.Requests("profile/set-name").at(0).body, R"({"id":"u-7","token":"tok-SECRET-7","user_name":"Neo"})");
}

TEST(ApiClient, AuthorizedCallWithoutCredentialsFaultsAndSendsNothing) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  // The property exists but holds no credentials. That is allowed at construction, unlike a null
  // property, and fails only when an authorized call is made.
  auto client = TestApiClient::Create(server.BaseUrl(), std::make_shared<AuthProperty>(nullptr));
  auto task = client->AuthorizedInfo();
  // Already faulted before the environment has driven anything: the check happens inside the call.
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.GetResult(), MissingAuthenticationDataException);
  EXPECT_EQ(ExceptionLines(env), 1u);
  // Settles before counting, so that the zero below is not read too early.
  env.Settle();
  EXPECT_EQ(server.TotalRequestCount(), 0u);
}

TEST(ApiClient, CallThatMustNotRepeatGoesOutOnceAndTellsWhetherTheServerCanHaveSeenIt) {
  int closedPort;
  {
    // This server lives only for the inner scope, which leaves a port number with no listener
    // behind it.
    TestSupport::TestHttpServer gone;
    closedPort = gone.Port();
  }
  struct Case {
    const char* name;
    std::optional<ScriptedAnswer> answer;  // none: nothing listens on the port
    bool signedIn;
    size_t requests;
    // True only when the request surely never arrived. Once it has been sent, a dropped
    // connection, a 503 and a refusal all give false, since the server may have acted on it.
    bool failedBeforeReachingServer;
  } cases[] = {
      {"refused connection", std::nullopt, true, 0, true},
      {"no credentials", ScriptedAnswer::Ok(), false, 0, true},
      {"dropped after the request", ScriptedAnswer::Drop(), true, 1, false},
      {"server error", ScriptedAnswer::Status(503), true, 1, false},
      {"refused by the backend", ScriptedAnswer::Fail("balance_insufficient", "Not enough tokens"), true, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpTests::HttpTestEnv env;
    TestSupport::TestHttpServer server;
    if (c.answer) server.SetFallback("pay", *c.answer);
    // In the refused case the test's own server still runs but the client points at the closed
    // port, so its request count stays 0.
    std::string base = c.answer ? server.BaseUrl() : "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    auto client =
        TestApiClient::Create(base, c.signedIn ? SignedIn() : std::make_shared<AuthProperty>(nullptr));
    SetNameRequestData request;
    auto task = client->Pay(request);
    // The table above retries a drop and a 503 after 5 seconds; in this mode the same answers
    // cause no wait.
    EXPECT_EQ(env.Complete(task), 0) << "no retry waits";
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(server.RequestCount("pay"), c.requests);
    std::exception_ptr failure;
    try {
      task.GetResult();
    } catch (...) {
      // The check takes an exception_ptr, so the failure is captured whatever its type is.
      failure = std::current_exception();
    }
    EXPECT_EQ(BaseApiClient::FailedBeforeReachingServer(failure), c.failedBeforeReachingServer);
  }
}

TEST(ApiClient, ConstructionChecksItsArguments) {
  HttpTests::HttpTestEnv env;
  // A host made of blanks counts as missing and is rejected like a null argument.
  EXPECT_THROW(TestApiClient::Create("  ", SignedIn()), Vornek::Framework::ArgumentNullException);
  try {
    // The host is acceptable here, so the reported name must come from the null credentials
    // property.
    TestApiClient::Create("http://h/", nullptr);
    FAIL();
  } catch (const Vornek::Framework::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "authData");
  }
}

}  // namespace ApiTests
