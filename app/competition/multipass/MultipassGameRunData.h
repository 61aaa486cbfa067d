// The records of one multipass game run: the request a screen sends (a tournament and the
// entry option the player chose), how the entry was paid, and a spend of a paid entry as
// analytics receives it.
//
//   auto request = std::make_shared<PlayMultipassTournamentGameData>(
//       PlayMultipassTournamentGameData{.tournament = t, .contextSource = "tournament_tab", .adPayment = true});
//   startNewTournamentParticipationCommand->Execute(request);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/competition/multipass/MultipassTournamentData.h"

namespace Vornek::Quintar::Tournaments {

struct PlayMultipassTournamentGameData {
  MultipassTournamentDataPtr tournament{};
  std::string contextSource{};  // where the player started from (shop, analytics)
  bool adPayment = false;       // the ads (or free) option was chosen
  uint32_t tickets = 0;         // price of the paid option; 0 for the ads option
  double tokens = 0;
  uint32_t medalsMultiplier = 0;
};

using PlayMultipassTournamentGameDataPtr = std::shared_ptr<PlayMultipassTournamentGameData>;

enum class EntryType : int32_t {
  ADS = 0,
  PAID = 1,
  ONBOARDING_REAL_GAME = 2,
};

struct TournamentEntryPayData {
  EntryType type = EntryType::ADS;
  uint32_t rewardedAdsCount = 0;  // the tournament's ad count; the run does not read it
  uint32_t medalsMultiplier = 0;
  bool operator==(const TournamentEntryPayData&) const = default;
};

// One spend of a paid entry (tickets or tokens).
struct CurrencySpendAnalyticsData {
  std::string tournamentId;
  std::string source;
  double amount = 0;
  std::string type;  // "tickets" or "tokens"
  double balanceBefore = 0;
  double balanceAfter = 0;
  bool operator==(const CurrencySpendAnalyticsData&) const = default;
};

}  // namespace Vornek::Quintar::Tournaments
