#include "framework/http/SecretMasking.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include <nlohmann/json.hpp>

namespace Vornek::Framework::Networking::SecretMasking {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Names: anything ending in token, pwd or password (token, auth_token, old_pwd, new_password), and code.
constexpr const char* NAME = R"((?:[A-Za-z_]*(?:token|pwd|password)|code))";

const std::regex& JsonMemberPattern() {
  static const std::regex pattern(std::string(R"((")()") + NAME + R"()("\s*:\s*)("(?:[^"\\]|\\.)*"?|[^,}\]\s]+))",
                                  std::regex::icase);
  return pattern;
}

const std::regex& AssignmentPattern() {
  static const std::regex pattern(std::string(R"((^|[^A-Za-z0-9_"])()") + NAME + R"()(\s*=\s*)([^&\s,;"']+))",
                                  std::regex::icase);
  return pattern;
}

const std::regex& EmailPattern() {
  static const std::regex pattern(R"([A-Za-z0-9._%+\-]+(?:@|%40)[A-Za-z0-9\-]+(?:\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,})",
                                  std::regex::icase);
  return pattern;
}

std::string MaskEmails(const std::string& text) {
  return std::regex_replace(text, EmailPattern(), std::string(MASK));
}

void MaskJson(nlohmann::ordered_json& value) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (IsCredentialName(it.key())) {
        if (!it.value().is_null()) it.value() = std::string(MASK);
      } else {
        MaskJson(it.value());
      }
    }
  } else if (value.is_array()) {
    for (auto& element : value) MaskJson(element);
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.find('@') != std::string::npos || text.find("%40") != std::string::npos) value = MaskEmails(text);
  }
}

}  // namespace

bool IsCredentialName(std::string_view name) {
  std::string lower = Lower(name);
  if (lower == "code") return true;
  for (std::string_view suffix : {"token", "pwd", "password"}) {
    if (lower.size() >= suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0) {
      return true;
    }
  }
  return false;
}

std::string MaskBody(std::string_view body) {
  if (body.empty()) return std::string();
  auto parsed = nlohmann::ordered_json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_array() || parsed.is_string())) {
    return MaskText(body);
  }
  MaskJson(parsed);
  return parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string MaskText(std::string_view text) {
  std::string out(text);
  out = std::regex_replace(out, JsonMemberPattern(), std::string("$1$2$3\"") + std::string(MASK) + "\"");
  out = std::regex_replace(out, AssignmentPattern(), std::string("$1$2$3") + std::string(MASK));
  return MaskEmails(out);
}

}  // namespace Vornek::Framework::Networking::SecretMasking
