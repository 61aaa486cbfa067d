// Feeds arbitrary bodies to the backend stand-in's router, no network needed. The first
// byte picks the path (and, with its top bit, whether a signed-in player's id and token are
// put into a body that is a JSON object, so the fuzzer reaches past the token check). Any
// answer is fine; a crash, a sanitizer report or an answer that is not an envelope is not.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/Service.h"

namespace {

struct Target {
  Target() {
    Backend::ServiceOptions options;
    options.log = [](Backend::LogLevel, std::string_view) {};
    service = std::make_unique<Backend::Service>(std::move(options));
    paths = service->Routes().Paths();
    auto created = Backend::Json::parse(service->Routes().Handle({"POST", "profile/create", ""}).body);
    id = created["result"]["id"];
    token = created["result"]["token"];
  }
  std::unique_ptr<Backend::Service> service;
  std::vector<std::string> paths;
  std::string id, token;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Target target;
  if (size == 0) return 0;
  const uint8_t selector = data[0];
  std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string& path = target.paths[(selector & 0x7f) % target.paths.size()];
  if (selector & 0x80) {
    auto json = Backend::Json::parse(body, nullptr, false);
    if (json.is_object()) {
      json["id"] = target.id;
      json["token"] = target.token;
      body = json.dump(-1, ' ', false, Backend::Json::error_handler_t::replace);
    }
  }
  auto answer = target.service->Routes().Handle({"POST", path, body});
  auto envelope = Backend::Json::parse(answer.body, nullptr, false);
  if (!envelope.is_object() || !envelope.contains("success")) __builtin_trap();
  if (envelope["success"] == true && answer.status != 200) __builtin_trap();
  // An account removed by the input would leave the rest of the run at the token check.
  if (path == "profile/remove" || path == "profile/confirm-email-bind" || path == "profile/change-password") {
    auto created = Backend::Json::parse(target.service->Routes().Handle({"POST", "profile/create", ""}).body);
    target.id = created["result"]["id"];
    target.token = created["result"]["token"];
  }
  return 0;
}
