// There is no mail: a code "sent by e-mail" is written to the stand-in's log and kept here,
// where tests (and the admin path) read it back. Thread-safe.
//
//   service.Mail().LastCodeFor("ann@example.com");   // nullopt when none was sent
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/Logger.h"
#include "backend/core/Types.h"

namespace Backend {

struct MailMessage {
  std::string to;       // lower case, as stored
  std::string purpose;  // "email_bind" or "password_reset"
  uint32_t code = 0;
  TimePoint sentAt;
};

class MailOutbox {
 public:
  explicit MailOutbox(const Logger& log) : _log(log) {}

  void Send(MailMessage message);
  std::optional<uint32_t> LastCodeFor(const std::string& email) const;
  std::vector<MailMessage> Messages() const;

 private:
  static constexpr size_t kKept = 200;

  const Logger& _log;
  mutable std::mutex _mutex;
  std::vector<MailMessage> _messages;
};

}  // namespace Backend
