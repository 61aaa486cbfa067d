// What the API clients' wire tables share: a row (the call, the path it posts to, the answer
// served there and the exact body it must send, credentials first) and the check of one row
// against a loopback server, signed in as "u-7" with token "tok-7".
//
//   using WireCase = TestSupport::WireCase<LeaderboardsApiClient>;
//   class Wire : public ::testing::TestWithParam<WireCase> {};
//   TEST_P(Wire, PostsExactlyThisBody) { TestSupport::ExpectWire(GetParam()); }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "framework/http/AuthenticationData.h"
#include "support/LoopbackTestEnv.h"
#include "support/TestHttpServer.h"

namespace TestSupport {

// The body of an authorised request: the credentials, then `fields` (JSON members).
inline std::string Authorised(const std::string& fields = "") {
  return std::string(R"({"id":"u-7","token":"tok-7")") + (fields.empty() ? "" : "," + fields) + "}";
}

template <class Client>
struct WireCase {
  const char* name;
  const char* path;
  std::string answerResult;
  std::string body;
  std::function<Started(Client&)> call;
};

template <class Client>
void PrintTo(const WireCase<Client>& c, std::ostream* os) {
  *os << c.name;
}

// One request went out, posted to the row's path with exactly its body, and the answer
// passed the row's check.
template <class Client>
void ExpectWire(const WireCase<Client>& c) {
  using Vornek::Framework::Networking::AuthenticationData;
  using Vornek::Framework::Networking::AuthenticationDataPtr;
  LoopbackTestEnv env;
  TestHttpServer server;
  server.SetFallback(c.path, ScriptedAnswer::Ok(c.answerResult));
  auto client =
      std::make_shared<Client>(server.BaseUrl(), std::make_shared<::Rx::ReactiveProperty<AuthenticationDataPtr>>(
                                                     std::make_shared<const AuthenticationData>("u-7", "tok-7")));

  Started started = c.call(*client);
  env.Settle();

  ASSERT_TRUE(started.completed());
  ASSERT_EQ(started.fault(), "");
  ASSERT_EQ(server.TotalRequestCount(), 1u);
  const auto request = server.Requests(c.path).at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, c.body);
  started.checkResult();
}

}  // namespace TestSupport
