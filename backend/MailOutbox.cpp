/*
 * Logs each code and keeps recent messages in memory, where lookups scan them under the same
 * mutex.
 */
#include "backend/MailOutbox.h"

#include <algorithm>
#include <cctype>

namespace Backend {

void MailOutbox::Send(MailMessage message) {
  _log.Info("mail to " + MaskEmail(message.to) + " (" + message.purpose + "): your code is " +
            std::to_string(message.code));
  std::lock_guard lock(_mutex);
  // Evicts the oldest at the limit: with 200 kept, the 201st message pushes out the first.
  if (_messages.size() >= kKept) _messages.erase(_messages.begin());
  _messages.push_back(std::move(message));
}

std::optional<uint32_t> MailOutbox::LastCodeFor(const std::string& email) const {
  std::string key = email;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  std::lock_guard lock(_mutex);
  // Searches newest first, so a reissued code wins, whatever its purpose.
  for (auto it = _messages.rbegin(); it != _messages.rend(); ++it)
    if (it->to == key) return it->code;
  return std::nullopt;
}

std::vector<MailMessage> MailOutbox::Messages() const {
  std::lock_guard lock(_mutex);
  return _messages;
}

}  // namespace Backend
