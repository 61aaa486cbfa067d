// The stand-in without a network for its own tests: an in-memory service whose clock the
// test moves by hand, and calls straight through its router.
//
//   BackendHarness b;
//   auto player = b.NewPlayer();
//   auto answer = b.Call("profile/info", player.Auth());
//   EXPECT_EQ(answer.Result()["items"]["token"], 0);
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "backend/Service.h"

namespace BackendTests {

using Backend::Json;

struct Answer {
  int status = 0;
  Json envelope;

  bool Ok() const { return status == 200 && envelope.value("success", false); }
  std::string Code() const {
    return envelope.contains("error") && envelope["error"].is_object() ? envelope["error"].value("code", "") : "ok";
  }
  const Json& Result() const { return envelope["result"]; }
};

struct Player {
  std::string id;
  std::string token;

  // The authorised body, with more fields.
  Json Auth(Json fields = Json::object()) const {
    Json body = {{"id", id}, {"token", token}};
    for (auto& [key, value] : fields.items()) body[key] = value;
    return body;
  }
};

// A new empty folder, removed with the object.
struct TempFolder {
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintar-backend-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

class BackendHarness {
 public:
  explicit BackendHarness(std::string database = ":memory:", std::filesystem::path fixtures = Backend::Fixtures::DefaultDir())
      : _now(std::make_shared<std::atomic<int64_t>>(Backend::ToUnixMillis(
            Backend::TimePoint(std::chrono::sys_days{std::chrono::year{2024} / 3 / 1})))) {
    Backend::ServiceOptions options;
    options.database = std::move(database);
    options.fixturesDir = std::move(fixtures);
    options.clock = [now = _now] { return Backend::FromUnixMillis(now->load()); };
    options.log = [this](Backend::LogLevel, std::string_view line) {
      std::lock_guard lock(_logMutex);
      log += std::string(line) + "\n";
    };
    service = std::make_unique<Backend::Service>(std::move(options));
  }

  Answer Call(const std::string& path, const Json& body = nullptr, const std::string& method = "POST") {
    return Raw(path, body.is_null() ? std::string() : body.dump(), method);
  }
  Answer Raw(const std::string& path, const std::string& body, const std::string& method = "POST") {
    auto answer = service->Routes().Handle({method, path, body});
    return {answer.status, Json::parse(answer.body)};
  }

  Player NewPlayer() {
    auto answer = Call("profile/create");
    EXPECT_TRUE(answer.Ok()) << answer.envelope.dump();
    return {answer.Result()["id"], answer.Result()["token"]};
  }
  Json Profile(const Player& player) {
    auto answer = Call("profile/info", player.Auth());
    EXPECT_TRUE(answer.Ok()) << answer.envelope.dump();
    return answer.Result();
  }
  double Tokens(const Player& player) { return Profile(player)["items"]["token"].get<double>(); }
  // Sets the tokens of an account directly, as a test's starting point.
  void SetTokens(const Player& player, double tokens) {
    service->Routes().Locked([&](Backend::Database& db) {
      db.Run("UPDATE accounts SET tokens = ? WHERE id = ?", static_cast<int64_t>(tokens * 100 + 0.5), player.id);
    });
  }

  void Advance(std::chrono::seconds by) { *_now += by.count() * 1000; }

  std::string log;
  std::unique_ptr<Backend::Service> service;

 private:
  std::shared_ptr<std::atomic<int64_t>> _now;
  std::mutex _logMutex;  // read by the server's threads when listening
};

}  // namespace BackendTests
