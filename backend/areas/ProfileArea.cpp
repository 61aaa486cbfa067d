// The player's profile: the "profile/info" record, name and avatar, the app version, the
// session count and the server-synced custom properties.
#include <chrono>

#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"
#include "backend/core/Money.h"
#include "backend/store/Multipass.h"

namespace Backend::Areas {

namespace {

// Names are limited in code points and the other fields in bytes: 24 Cyrillic letters are a valid
// name although they take 48 bytes. The error texts below repeat these numbers and must change
// with them.
constexpr size_t kMaxNameCodePoints = 24;
constexpr size_t kMaxAvatarBytes = 64;
constexpr size_t kMaxPropertyKeyBytes = 128;
constexpr size_t kMaxPropertyValueBytes = 64 * 1024;
constexpr size_t kMaxVersionFieldBytes = 64;
// A session update after a longer pause than this starts the next session.
constexpr auto kSessionGap = std::chrono::minutes(30);

// Code points of valid UTF-8 without control characters; nullopt otherwise.
std::optional<size_t> PrintableLength(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence: 0x41 is 1, 0xC3 (top bits 110) is 2, 0xE2
    // (1110) is 3 and 0xF0 (11110) is 4. A continuation byte such as 0x80 cannot start a character
    // and gives 0.
    size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // A sequence cut off by the end of the text is refused here, which also keeps the loop below
    // from reading past the end.
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // Each following byte must have the top bits 10.
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return std::nullopt;
    if (length == 1 && (c < 0x20 || c == 0x7f)) return std::nullopt;
    i += length;
    ++count;
  }
  // Empty text gives 0, not nullopt. Test the optional for validity and its value for emptiness:
  // an optional holding 0 is still true.
  return count;
}

// Strips spaces only. A tab or line break at either end stays and is then refused by
// PrintableLength. Text of spaces alone becomes empty.
std::string Trimmed(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

Json Info(Call& call) {
  // The fields below are read by column number, so a new column belongs at the end, or the numbers
  // after it must be shifted. The count of withdrawals is column 14.
  auto row = call.db.Query(
      "SELECT name, tokens, tickets, validated, onboarding_status, avatar_image, games_count, is_payer, is_cheater, "
      "payment_sum, withdraw_sum, ads_viewed, lifetime_ads_revenue, lang, "
      "(SELECT count(*) FROM withdrawals w WHERE w.account_id = a.id) "
      "FROM accounts a WHERE id = ?",
      call.accountId);
  row.Next();
  Json properties = Json::object();
  auto props = call.db.Query("SELECT key, value FROM custom_properties WHERE account_id = ? ORDER BY key",
                             call.accountId);
  while (props.Next()) properties[props.Text(0)] = props.Text(1);
  std::string status = row.Text(4);
  Json info = Json::object();
  info["name"] = row.Text(0);
  // Tokens are stored in hundredths and sent as a decimal amount; tickets are whole numbers.
  info["items"] = {{"ticket", row.Int(2)}, {"token", CentsToDouble(row.Int(1))}};
  info["tours"] = 0;
  info["validated"] = row.Int(3) != 0;
  info["tutor_passed"] = status == "completed";
  // The number of withdrawals made, not an amount; the amount is "withdraw_sum".
  info["withdraw"] = row.Int(14);
  info["lang"] = row.Text(13);
  info["avatar_image"] = row.Text(5);
  info["games_count"] = row.Int(6);
  info["onboarding_status"] = status;
  // A pass left held (a game started and neither committed nor stopped), so the app can give it back.
  if (auto pass = Multipass::HeldPass(call.db, call.accountId)) {
    info["tournament_pass"] = {{"tournament_id", pass->tournamentId}, {"ad_payment", pass->adPayment}};
  } else {
    info["tournament_pass"] = nullptr;
  }
  info["is_payer"] = row.Int(7) != 0;
  info["is_cheater"] = row.Int(8) != 0;
  info["payment_sum"] = CentsToDouble(row.Int(9));
  info["withdraw_sum"] = CentsToDouble(row.Int(10));
  info["ads_viewed"] = row.Int(11);
  info["lifetime_ads_revenue"] = row.Real(12);
  info["custom_properties"] = std::move(properties);
  return info;
}

// The name is trimmed before it is measured and stored, so outer spaces neither count towards the
// 24 nor reach the table.
Json ChangeName(Call& call) {
  std::string name = Trimmed(call.body.String("name"));
  auto length = PrintableLength(name);
  if (!length || *length == 0 || *length > kMaxNameCodePoints)
    throw ApiError(Codes::NAME_INVALID, "A name has 1 to 24 printable characters");
  call.db.Run("UPDATE accounts SET name = ? WHERE id = ?", name, call.accountId);
  return nullptr;
}

// The key is stored as sent, without trimming. Its limit is in bytes, so the code point count
// serves only to show that the text is printable.
Json ChangeAvatar(Call& call) {
  std::string avatar = call.body.String("avatar_image");
  auto length = PrintableLength(avatar);
  if (!length || avatar.empty() || avatar.size() > kMaxAvatarBytes)
    throw ApiError(Codes::AVATAR_INVALID, "An avatar key has 1 to 64 printable characters");
  call.db.Run("UPDATE accounts SET avatar_image = ? WHERE id = ?", avatar, call.accountId);
  return nullptr;
}

// Empty strings are accepted, as PrintableLength gives them a length of 0. All three fields are
// checked before the single update, so one bad field changes nothing.
Json SetVersion(Call& call) {
  std::string platform = call.body.String("platform");
  std::string version = call.body.String("version");
  std::string build = call.body.String("build");
  for (const auto* field : {&platform, &version, &build})
    if (field->size() > kMaxVersionFieldBytes || !PrintableLength(*field))
      throw ApiError(Codes::FIELD_INVALID, "Platform, version and build have at most 64 printable characters");
  call.db.Run("UPDATE accounts SET platform = ?, version = ?, build = ? WHERE id = ?", platform, version, build,
              call.accountId);
  return nullptr;
}

Json UpdateSession(Call& call) {
  auto row = call.db.Query("SELECT session_num, last_session_at FROM accounts WHERE id = ?", call.accountId);
  row.Next();
  int64_t session = row.Int(0);
  auto last = row.OptionalInt(1);
  int64_t now = ToUnixMillis(call.now);
  // The first update has no earlier time and starts a session. The pause must be longer than 30
  // minutes: exactly 30 still continues the session.
  if (!last || now - *last > std::chrono::duration_cast<std::chrono::milliseconds>(kSessionGap).count()) ++session;
  // The time is stored on each update, so the pause runs from the last update and not from the
  // session's start. Updates at 10:00, 10:25 and 10:50 are one session.
  call.db.Run("UPDATE accounts SET session_num = ?, last_session_at = ? WHERE id = ?", session, now, call.accountId);
  return {{"session_id", session}};
}

// Key and value are limited by size alone and may hold any characters, and the value may be empty.
// Info sends the stored pairs back as strings.
Json SetProperty(Call& call) {
  std::string key = call.body.String("key");
  std::string value = call.body.String("value");
  if (key.empty() || key.size() > kMaxPropertyKeyBytes || value.size() > kMaxPropertyValueBytes)
    throw ApiError(Codes::PROPERTY_INVALID, "A key has 1 to 128 bytes and a value at most 64 KiB");
  call.db.Run("INSERT OR REPLACE INTO custom_properties (account_id, key, value) VALUES (?, ?, ?)", call.accountId,
              key, value);
  return nullptr;
}

}  // namespace

void RegisterProfile(Router& router) {
  router.Add("profile/info", Access::Player, Info);
  router.Add("profile/change-name", Access::Player, ChangeName);
  router.Add("profile/change-avatar", Access::Player, ChangeAvatar);
  router.Add("profile/set-version", Access::Player, SetVersion);
  router.Add("profile/update-session", Access::Player, UpdateSession);
  router.Add("profile/set-property", Access::Player, SetProperty);
}

}  // namespace Backend::Areas
