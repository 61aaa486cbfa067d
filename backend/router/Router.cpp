#include "backend/router/Router.h"

#include <stdexcept>

#include "backend/core/ApiError.h"
#include "backend/store/Accounts.h"

namespace Backend {

void LiveSettings::SetPublicBaseUrl(std::string url) {
  std::lock_guard lock(_mutex);
  _publicBaseUrl = std::move(url);
}

std::string LiveSettings::PublicBaseUrl() const {
  std::lock_guard lock(_mutex);
  return _publicBaseUrl;
}

void LiveSettings::SetIpPlace(std::optional<Place> place) {
  std::lock_guard lock(_mutex);
  _ipPlace = std::move(place);
}

std::optional<Place> LiveSettings::IpPlace() const {
  std::lock_guard lock(_mutex);
  return _ipPlace;
}

namespace {

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

HttpAnswer Refused(int status, const std::string& code, const std::string& text) {
  return {status, Router::Failure(code, text), code, {}};
}

Json ParseBody(const std::string& text) {
  // No body at all is how the client posts calls without a request record.
  if (text.empty()) return Json::object();
  Json json;
  try {
    json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > Router::MAX_JSON_DEPTH)
        throw ApiError(Codes::INVALID_JSON, "The body nests deeper than 64 levels", 400);
      return true;
    });
  } catch (const Json::exception& ex) {
    throw ApiError(Codes::INVALID_JSON, std::string("The body is not valid JSON: ") + ex.what(), 400);
  }
  // A JSON null is what a client sends for a request record that is null.
  if (json.is_null()) return Json::object();
  if (!json.is_object()) throw ApiError(Codes::INVALID_REQUEST, "The body must be a JSON object", 400);
  return json;
}

}  // namespace

Router::Router(Database& db, Clock clock, Services& services)
    : _db(db), _clock(std::move(clock)), _services(services) {}

void Router::Add(std::string path, Access access, Handler handler) {
  if (!_routes.emplace(path, Route{access, std::move(handler)}).second)
    throw std::logic_error("path registered twice: " + path);
}

bool Router::Knows(const std::string& path) const { return _routes.count(path) != 0; }

std::vector<std::string> Router::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, route] : _routes) paths.push_back(path);
  return paths;
}

std::string Router::Success(const Json& result) {
  Json envelope = Json::object();
  // No "error" member at all: the client reads the error record as a value, which null is not.
  envelope["success"] = true;
  envelope["result"] = result;
  return Dump(envelope);
}

std::string Router::Failure(const std::string& code, const std::string& text) {
  Json envelope = Json::object();
  envelope["success"] = false;
  envelope["error"] = {{"code", code}, {"text", text}, {"data", nullptr}};
  return Dump(envelope);
}

HttpAnswer Router::Handle(const HttpRequest& request) {
  auto route = _routes.find(request.path);
  if (route == _routes.end()) return Refused(404, Codes::PATH_UNKNOWN, "No such path: " + request.path);
  if (request.method != "POST") return Refused(405, Codes::METHOD_NOT_ALLOWED, "Only POST is served");
  if (request.body.size() > MAX_BODY_BYTES) return Refused(413, Codes::INVALID_REQUEST, "The body is too large");
  std::lock_guard lock(_mutex);
  return Run(route->second, request.body);
}

HttpAnswer Router::Run(const Route& route, const std::string& text) {
  std::string accountId;
  try {
    const Json json = ParseBody(text);
    const Body body(json);
    Transaction transaction(_db);
    if (route.access == Access::Player) {
      std::string id = body.String("id");
      std::string token = body.String("token");
      if (!Accounts::Authenticate(_db, id, token)) throw ApiError(Codes::TOKEN_INVALID, "Bad token");
      accountId = std::move(id);
    }
    Call call{body, _clock(), accountId, _db, _services};
    try {
      Json result = route.handler(call);
      std::string answer = Success(result);
      transaction.Commit();
      return {200, std::move(answer), "ok", accountId};
    } catch (const ApiError& error) {
      if (error.KeepChanges()) transaction.Commit();
      throw;
    }
  } catch (const ApiError& error) {
    HttpAnswer answer = Refused(error.HttpStatus(), error.Code(), error.what());
    answer.accountId = accountId;
    return answer;
  } catch (const std::exception& error) {
    _services.log.Error(std::string("internal error: ") + error.what());
  } catch (...) {
    _services.log.Error("internal error of an unknown kind");
  }
  HttpAnswer answer = Refused(500, Codes::INTERNAL_ERROR, "The service failed to answer");
  answer.accountId = accountId;
  return answer;
}

}  // namespace Backend
