// One row of a prize table: the place range ("4th - 10th"), its tokens and medals, a
// background that alternates with the row's position and, when the row has place icons,
// the icon of its first place. The place text follows language changes for the row's life.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseComponent.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI {

class TournamentRewardElementView : public Framework::BaseComponent {
 public:
  static constexpr const char* FIRST_PLACE_TERM = "TournamentWin.FirstPlace";
  static constexpr const char* SECOND_PLACE_TERM = "TournamentWin.SecondPlace";
  static constexpr const char* THIRD_PLACE_TERM = "TournamentWin.ThirdPlace";
  static constexpr const char* OTHER_PLACE_TERM = "TournamentWin.OtherPlace";

  struct Ctx {
    uint32_t startPlaceIndex = 0;  // zero-based
    uint32_t lastPlaceIndex = 0;   // zero-based, inclusive
    double rewardTokens = 0;
    uint32_t rewardMedals = 0;
  };

  // Editor-set; the reward texts and the icons may be missing.
  Engine::ComponentHandle<Engine::UI::Image> background;
  Engine::ComponentHandle<Engine::UI::Image> evenBackground;
  Engine::ComponentHandle<Engine::UI::Text> placeText;
  std::vector<Engine::ComponentHandle<Engine::UI::Image>> placeIcon;
  Engine::ComponentHandle<Engine::UI::Text> rewardTokensText;
  Engine::ComponentHandle<Engine::UI::Text> rewardMedalsText;

  // A new row from `rowTemplate` under `root`, set and shown; null when the template makes none.
  static TournamentRewardElementView* Add(const Framework::ViewTemplate& rowTemplate,
                                          const Engine::GameObjectHandle& root, Ctx ctx);

  void SetCtx(Ctx ctx);
  // The label of one-based places: "1st" for one place, "2nd - 3rd" for a range.
  static std::string GetPlacePositionText(uint32_t startPlace, uint32_t lastPlace);
  // The ordinal term of a one-based place (11th to 13th take the other-place term); the
  // result and activity rows name places with it too.
  static const char* PlaceTerm(uint32_t place);

 private:
  void UpdatePlaceText();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar::UI
