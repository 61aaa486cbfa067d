// One entry option of the active multipass tournament as a row of the entry-options list:
// the free row paid by ads, or a paid row with its price and medals multiplier. `isLocked`
// belongs to the list that made the row (only the free row ever locks).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/competition/multipass/MultipassGameRunData.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

struct TournamentEntryOptionData {
  Tournaments::MultipassTournamentDataPtr tournament;
  bool adPayment = false;
  double tokens = 0;  // the price; 0 for the free row
  uint32_t medalsMultiplayer = 0;
  std::shared_ptr<::Rx::ReactiveProperty<bool>> isLocked;
};

// The game request of a chosen row; tickets stay 0.
inline Tournaments::PlayMultipassTournamentGameDataPtr ToPlayData(const TournamentEntryOptionData& option,
                                                                  std::string contextSource) {
  return std::make_shared<Tournaments::PlayMultipassTournamentGameData>(Tournaments::PlayMultipassTournamentGameData{
      .tournament = option.tournament,
      .contextSource = std::move(contextSource),
      .adPayment = option.adPayment,
      .tokens = option.tokens,
      .medalsMultiplier = option.medalsMultiplayer,
  });
}

}  // namespace Vornek::Quintar::UI
