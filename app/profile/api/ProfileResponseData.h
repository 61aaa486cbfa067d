// Results of the profile calls as the backend sends them ("profile/info", the e-mail
// confirmation, the password change, the session update, the withdrawable amounts).
// Mapping into the app's own records is the profile operations' job.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/json/JsonFields.h"
#include "rx/OrderedDictionary.h"

namespace Vornek::Quintar {

struct ItemResponseData {
  uint32_t ticket = 0;
  double token = 0;
};
QUINTAR_JSON_RECORD(ItemResponseData, ticket, token)

struct TournamentPass {
  std::string tournamentId;
  bool adPayment = false;  // the entry was paid by watching ads
};
QUINTAR_JSON_RECORD(TournamentPass, tournamentId, adPayment)

struct ProfileGetResponseData {
  std::string name;
  std::shared_ptr<ItemResponseData> items;
  uint32_t tours = 0;
  bool validated = false;  // the e-mail address is confirmed
  bool tutorPassed = false;
  uint32_t withdraw = 0;
  std::string lang;
  std::string avatarImage;  // empty for a new account
  uint32_t gamesCount = 0;
  std::string onboardingStatus;             // "created", "committed", "configured", ...
  std::shared_ptr<TournamentPass> tournamentPass;  // null when the player is in no tournament
  bool isPayer = false;
  bool isCheater = false;
  double paymentSum = 0;
  double withdrawSum = 0;
  uint32_t adsViewed = 0;
  double lifetimeAdsRevenue = 0;
  // The server-synced store's values (JSON texts); keys as the server sent them.
  Rx::OrderedDictionary<std::string, std::string> customProperties;
};
QUINTAR_JSON_RECORD(ProfileGetResponseData, name, items, tours, validated, tutorPassed, withdraw, lang, avatarImage,
                    gamesCount, onboardingStatus, tournamentPass, isPayer, isCheater, paymentSum, withdrawSum,
                    adsViewed, lifetimeAdsRevenue, customProperties)

// The confirmed account's credentials, which replace the player's.
struct SetEmailCodeResponseData {
  std::string id;
  std::string token;
};
QUINTAR_JSON_RECORD(SetEmailCodeResponseData, id, token)

// Only the token changes; the id stays.
struct ChangePasswordResponseData {
  std::string token;
};
QUINTAR_JSON_RECORD(ChangePasswordResponseData, token)

struct UpdateSessionResponseData {
  uint32_t sessionId = 0;
};
QUINTAR_JSON_RECORD(UpdateSessionResponseData, sessionId)

struct GetWithdrawalAvailableItemsResponseData {
  double token = 0;
  double ticket = 0;
};
QUINTAR_JSON_RECORD(GetWithdrawalAvailableItemsResponseData, token, ticket)

}  // namespace Vornek::Quintar
