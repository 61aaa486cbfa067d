// The stand-in on loopback: faults on demand (5xx, delay, dropped connection, malformed
// body; by count or by the stand-in's time), the admin path that changes them, and the
// PayPal checkout pages.
#include <gtest/gtest.h>
#include <httplib.h>

#include "BackendHarness.h"

namespace BackendTests {
namespace {

using Backend::Fault;
using Backend::FaultKind;

// Starts the service on a loopback port and talks to it through a real HTTP client, because
// dropped connections, broken bodies and redirects exist only on that level. Post returns the raw
// result for tests that expect a broken answer, and Envelope parses it for the rest. Tests reach
// the same service directly through b to add faults, move its clock or read its database. The
// client is declared after b, so it is destroyed before the service it is connected to.
class OnLoopback : public ::testing::Test {
 protected:
  OnLoopback() {
    // Must come before the client is made, which needs the port the service listens on.
    b.service->Listen();
    client = std::make_unique<httplib::Client>("127.0.0.1", b.service->Port());
    client->set_read_timeout(5);
  }
  httplib::Result Post(const std::string& path, const Json& body = Json::object()) {
    return client->Post(("/" + path).c_str(), body.dump(), "application/json");
  }
  // Only for answers that should be JSON. When no answer arrives the test is marked failed and
  // gets status 0, so the empty result is not dereferenced.
  Answer Envelope(const std::string& path, const Json& body = Json::object()) {
    auto result = Post(path, body);
    EXPECT_TRUE(result) << path;
    return result ? Answer{result->status, Json::parse(result->body)} : Answer{};
  }

  BackendHarness b;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(OnLoopback, StatusFaultForTwoCallsThenServesAgain) {
  // Only calls to the named path use up the count: the profile/create in between is served and
  // leaves one failure for the second config/common.
  b.service->Faults().Add(Fault::Parse("config/common:status=503,calls=2", b.service->Now()));
  EXPECT_EQ(Envelope("config/common").status, 503);
  EXPECT_EQ(Envelope("profile/create").status, 200) << "another path is not touched";
  auto second = Envelope("config/common");
  EXPECT_EQ(second.status, 503);
  EXPECT_EQ(second.Code(), "fault_injected");
  EXPECT_TRUE(Envelope("config/common").Ok());
}

TEST_F(OnLoopback, FaultForASpanOfTheStandInsTime) {
  b.service->Faults().Add(Fault::Parse("*:status=500,seconds=60", b.service->Now()));
  EXPECT_EQ(Envelope("profile/create").status, 500);
  // The span starts at the time given to Parse. At 59 seconds the fault still holds, and at
  // exactly 60 it is over and gone from the active list.
  b.Advance(std::chrono::seconds(59));
  EXPECT_EQ(Envelope("config/common").status, 500);
  b.Advance(std::chrono::seconds(1));
  EXPECT_TRUE(Envelope("config/common").Ok());
  EXPECT_TRUE(b.service->Faults().Active(b.service->Now()).empty());
}

TEST_F(OnLoopback, DroppedConnectionAndMalformedBody) {
  b.service->Faults().Add({.path = "profile/create", .kind = FaultKind::Drop, .calls = 1});
  b.service->Faults().Add({.path = "config/common", .kind = FaultKind::Malformed, .calls = 1});
  auto dropped = Post("profile/create");
  // A dropped connection may leave no result at all, so it is tested before its status is read.
  EXPECT_FALSE(dropped && dropped->status == 200) << "no answer reaches the client";
  auto malformed = Post("config/common");
  ASSERT_TRUE(malformed);
  EXPECT_EQ(malformed->status, 200);
  EXPECT_FALSE(Json::accept(malformed->body));
  // The dropped profile/create is the only creation so far, so a count of 0 shows that the fault
  // acts before the account is made, not just on the answer.
  EXPECT_EQ(b.service->Routes().Locked([](Backend::Database& db) {
    auto row = db.Query("SELECT count(*) FROM accounts");
    row.Next();
    return row.Int(0);
  }),
            0)
      << "a faulted request is not served";
  EXPECT_TRUE(Envelope("profile/create").Ok());
}

TEST_F(OnLoopback, DelayHoldsTheAnswerAndStopLetsItGo) {
  b.service->Faults().Add({.path = "config/common", .kind = FaultKind::Delay, .delaySeconds = 0.3, .calls = 1});
  // The delay passes in real time, so it is measured with steady_clock; the harness clock stands
  // still here.
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Envelope("config/common").Ok());
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

  b.service->Faults().Add({.path = "config/common", .kind = FaultKind::Delay, .delaySeconds = 600});
  // Has a client of its own because the call blocks. Its result is ignored, since stopping may cut
  // it off.
  std::thread waiting([this] {
    httplib::Client slow("127.0.0.1", b.service->Port());
    slow.Post("/config/common", "{}", "application/json");
  });
  // Gives the request time to arrive and be held; otherwise the stop would find nothing waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  start = std::chrono::steady_clock::now();
  b.service->StopListening();
  waiting.join();
  // Far below the 600 seconds of the fault, so passing means that the stop ended the wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(OnLoopback, AdminPathChangesFaults) {
  auto added = client->Post("/_admin/faults", R"({"path":"shop/list","kind":"status","status":502,"calls":3})",
                            "application/json");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->status, 200);
  auto listed = client->Get("/_admin/faults");
  ASSERT_TRUE(listed);
  EXPECT_EQ(Json::parse(listed->body)["faults"],
            Json::parse(R"([{"path":"shop/list","kind":"status","status":502,"calls":3}])"));
  EXPECT_EQ(Envelope("shop/list", b.NewPlayer().Auth()).status, 502);

  auto refused = client->Post("/_admin/faults", R"({"path":"x","kind":"explode"})", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  EXPECT_NE(refused->body.find("unknown fault kind"), std::string::npos);

  // Only one of the three calls is used up at this point, so the success below comes from the
  // clearing and not from the count running out.
  auto cleared = client->Delete("/_admin/faults");
  ASSERT_TRUE(cleared);
  EXPECT_EQ(Json::parse(cleared->body)["faults"], Json::array());
  EXPECT_TRUE(Envelope("shop/list", b.NewPlayer().Auth()).Ok());
}

TEST(FaultSpec, ParsesTheCommandLineForm) {
  // Parsing and printing use the same moment, so a span comes back whole: seconds=30 prints as
  // 30.0.
  const Backend::TimePoint now{};
  struct Case {
    const char* rule;
    const char* json;  // "" when refused
  } cases[] = {
      {"profile/info:status=503,calls=2", R"({"path":"profile/info","kind":"status","status":503,"calls":2})"},
      {"/config/common:status", R"({"path":"config/common","kind":"status","status":503})"},
      {"*:delay=120", R"({"path":"*","kind":"delay","delay_seconds":120.0})"},
      {"shop/list:drop,seconds=30", R"({"path":"shop/list","kind":"drop","seconds":30.0})"},
      {"analytics/get:malformed", R"({"path":"analytics/get","kind":"malformed"})"},
      {"profile/info:status=404", ""},
      {"profile/info:delay", ""},
      {"profile/info:crash", ""},
      {"profile/info:drop,calls=0", ""},
      {"profile/info:drop,times=2", ""},
      {"no-kind", ""},
  };
  // The accepted rules also show the defaults: a leading slash is dropped, and status without a
  // number means 503. A delay has no default and is refused without one, as are status 404, a
  // count of 0 and an unknown option.
  for (const auto& c : cases) {
    if (*c.json) {
      EXPECT_EQ(Fault::Parse(c.rule, now).ToJson(now), Json::parse(c.json)) << c.rule;
    } else {
      EXPECT_THROW(Fault::Parse(c.rule, now), Backend::FaultError) << c.rule;
    }
  }
}

TEST_F(OnLoopback, CheckoutPagesDecideTheOrderAndReturnToTheApp) {
  Player player = b.NewPlayer();
  auto order = Envelope("paypal/create-order", player.Auth({{"amount", 5.0}})).Result();
  std::string id = order["order_id"];
  // BaseUrl ends with a slash, so the path is added without one.
  EXPECT_EQ(order["checkout_url"], b.service->BaseUrl() + "paypal/checkout?token=" + id);

  auto page = client->Get(("/paypal/checkout?token=" + id).c_str());
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find("/paypal/checkout/approve?token=" + id), std::string::npos);
  auto approved = client->Get(("/paypal/checkout/approve?token=" + id).c_str());
  ASSERT_TRUE(approved);
  // The client does not follow redirects unless told to, so the 302 and its Location can be
  // checked here.
  EXPECT_EQ(approved->status, 302);
  // Compares the start only, which leaves the PayerID value open.
  EXPECT_EQ(approved->get_header_value("Location").rfind("quintar://paypal-success?token=" + id + "&PayerID=", 0), 0u);
  // The app learns of the approval by asking the service, not from the redirect.
  EXPECT_EQ(Envelope("paypal/validate-order", player.Auth({{"order_id", id}})).Result()["validated"], true);

  // A token that belongs to no order gets 404 and no redirect to the app.
  auto unknown = client->Get("/paypal/checkout/cancel?token=<script>");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
}

}  // namespace
}  // namespace BackendTests
