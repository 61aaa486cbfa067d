// One activity of the history as a row: the game or league icon, the name, the place as an
// ordinal sentence ("You took 2nd place", following the language) and the medals and token
// rewards, each shown only when there is some. The details button is bound by the screen
// that lists the row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/profile/data/ProfileData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "rx/Disposable.h"

namespace Vornek::Quintar::UI {

class ActivityElementView : public Framework::BaseComponent {
 public:
  static constexpr const char* FIRST_PLACE_TERM = "TournamentWin.FirstPlace";
  static constexpr const char* SECOND_PLACE_TERM = "TournamentWin.SecondPlace";
  static constexpr const char* THIRD_PLACE_TERM = "TournamentWin.ThirdPlace";
  static constexpr const char* OTHER_PLACE_TERM = "TournamentWin.OtherPlace";
  static constexpr const char* PLACE_MESSAGE_TERM = "YourResults.PlaceMessage";

  // Editor-set.
  Engine::GameObjectHandle ufoGameIcon;
  Engine::GameObjectHandle blocksGameIcon;
  Engine::GameObjectHandle proLeagueIcon;
  Engine::GameObjectHandle ultimateLeagueIcon;
  Engine::ComponentHandle<Engine::UI::Text> titleText;
  Engine::ComponentHandle<Engine::UI::Text> placeText;
  Engine::GameObjectHandle medalsRewardContainer;
  Engine::ComponentHandle<Engine::UI::Text> medalsRewardText;
  Engine::GameObjectHandle tokensRewardContainer;
  Engine::ComponentHandle<Engine::UI::Text> tokensRewardText;
  Engine::ComponentHandle<Engine::UI::Button> showActivityDetailsButton;

  void SetCtx(Data::ProfileData::ActivityPtr activity);
  // The place in the current language: 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
  static std::string PlaceToOrdinal(uint32_t place);
  // The place's term: 11, 12 and 13 (of every hundred) take the other-place one.
  static const char* PlaceTerm(uint32_t place);

 protected:
  void OnDestroyed() override;

 private:
  Data::ProfileData::ActivityPtr _activity;
  ::Rx::DisposablePtr _placeText;
};

}  // namespace Vornek::Quintar::UI
