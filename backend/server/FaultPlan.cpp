#include "backend/server/FaultPlan.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Backend {

namespace {

const char* KindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::Status: return "status";
    case FaultKind::Delay: return "delay";
    case FaultKind::Drop: return "drop";
    case FaultKind::Malformed: return "malformed";
  }
  return "status";
}

FaultKind KindFrom(const std::string& name) {
  for (FaultKind kind : {FaultKind::Status, FaultKind::Delay, FaultKind::Drop, FaultKind::Malformed})
    if (name == KindName(kind)) return kind;
  throw FaultError("unknown fault kind \"" + name + "\" (status, delay, drop or malformed)");
}

double NumberFrom(const std::string& text, const char* what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
    throw FaultError(std::string(what) + " must be a number of at least 0, not \"" + text + "\"");
  return value;
}

TimePoint After(TimePoint now, double seconds) {
  return now + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void Check(Fault& fault) {
  if (fault.path.empty()) throw FaultError("a fault needs a path (or \"*\")");
  while (!fault.path.empty() && fault.path.front() == '/') fault.path.erase(0, 1);
  if (fault.kind == FaultKind::Status && (fault.status < 500 || fault.status > 599))
    throw FaultError("a status fault answers 500 to 599");
  if (fault.kind == FaultKind::Delay && !(fault.delaySeconds > 0 && fault.delaySeconds <= 3600))
    throw FaultError("a delay is more than 0 and at most 3600 seconds");
  if (fault.calls && *fault.calls < 1) throw FaultError("calls must be at least 1");
}

}  // namespace

Fault Fault::Parse(const std::string& rule, TimePoint now) {
  size_t colon = rule.rfind(':');
  if (colon == std::string::npos) throw FaultError("a fault is PATH:KIND[=VALUE][,calls=N][,seconds=S]");
  Fault fault;
  fault.path = rule.substr(0, colon);
  std::vector<std::string> parts;
  std::string rest = rule.substr(colon + 1);
  for (size_t start = 0;;) {
    size_t comma = rest.find(',', start);
    parts.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  auto split = [](const std::string& part) {
    size_t eq = part.find('=');
    return std::pair(part.substr(0, eq), eq == std::string::npos ? std::string() : part.substr(eq + 1));
  };
  auto [kind, value] = split(parts[0]);
  fault.kind = KindFrom(kind);
  if (fault.kind == FaultKind::Status && !value.empty()) fault.status = static_cast<int>(NumberFrom(value, "status"));
  if (fault.kind == FaultKind::Delay) fault.delaySeconds = NumberFrom(value, "delay");
  for (size_t i = 1; i < parts.size(); ++i) {
    auto [key, text] = split(parts[i]);
    if (key == "calls")
      fault.calls = static_cast<int>(NumberFrom(text, "calls"));
    else if (key == "seconds")
      fault.until = After(now, NumberFrom(text, "seconds"));
    else
      throw FaultError("unknown fault option \"" + key + "\" (calls or seconds)");
  }
  Check(fault);
  return fault;
}

Fault Fault::FromJson(const Json& json, TimePoint now) {
  if (!json.is_object()) throw FaultError("a fault is a JSON object");
  auto number = [&](const char* key) -> std::optional<double> {
    if (!json.contains(key) || json.at(key).is_null()) return std::nullopt;
    if (!json.at(key).is_number()) throw FaultError(std::string(key) + " must be a number");
    return json.at(key).get<double>();
  };
  Fault fault;
  if (!json.contains("path") || !json.at("path").is_string()) throw FaultError("path must be a string");
  fault.path = json.at("path").get<std::string>();
  if (!json.contains("kind") || !json.at("kind").is_string()) throw FaultError("kind must be a string");
  fault.kind = KindFrom(json.at("kind").get<std::string>());
  if (auto status = number("status")) fault.status = static_cast<int>(*status);
  if (auto delay = number("delay_seconds")) fault.delaySeconds = *delay;
  if (auto calls = number("calls")) fault.calls = static_cast<int>(std::clamp(*calls, -1.0, 1e9));
  if (auto seconds = number("seconds")) {
    if (!(*seconds >= 0 && *seconds < 1e9)) throw FaultError("seconds must be at least 0");
    fault.until = After(now, *seconds);
  }
  Check(fault);
  return fault;
}

Json Fault::ToJson(TimePoint now) const {
  Json json = {{"path", path}, {"kind", KindName(kind)}};
  if (kind == FaultKind::Status) json["status"] = status;
  if (kind == FaultKind::Delay) json["delay_seconds"] = delaySeconds;
  if (calls) json["calls"] = *calls;
  if (until) json["seconds"] = std::chrono::duration<double>(*until - now).count();
  return json;
}

void FaultPlan::Add(Fault fault) {
  std::lock_guard lock(_mutex);
  _faults.push_back(std::move(fault));
}

void FaultPlan::Clear() {
  std::lock_guard lock(_mutex);
  _faults.clear();
}

std::optional<Fault> FaultPlan::Take(const std::string& path, TimePoint now) {
  std::lock_guard lock(_mutex);
  std::erase_if(_faults, [&](const Fault& f) { return f.until && now >= *f.until; });
  for (auto it = _faults.begin(); it != _faults.end(); ++it) {
    if (it->path != "*" && it->path != path) continue;
    Fault taken = *it;
    if (it->calls && --*it->calls == 0) _faults.erase(it);
    return taken;
  }
  return std::nullopt;
}

std::vector<Fault> FaultPlan::Active(TimePoint now) const {
  std::lock_guard lock(_mutex);
  std::vector<Fault> active;
  for (const auto& fault : _faults)
    if (!fault.until || now < *fault.until) active.push_back(fault);
  return active;
}

}  // namespace Backend
