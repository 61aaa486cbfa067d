/*
 * Builds and fills prize-table rows. Add creates a row under its parent, and SetCtx then sets the
 * background, place text, rewards and icon. Only the place text is written again later, on a
 * language change, from the stored context. The place helpers are static and work on one-based
 * places, while the context holds zero-based indices.
 */
#include "app/ui/tournaments/TournamentRewardElementView.h"

#include <algorithm>
#include <memory>

#include "app/ui/tournaments/PrizeTable.h"
#include "framework/localization/LocalizationChange.h"
#include "framework/text/Formatter.h"
#include "rx/AddTo.h"

namespace Vornek::Quintar::UI {

namespace {

using Framework::Localization::TranslateForDisplay;
using Framework::Text::Formatter;

void Show(const Engine::ComponentHandle<Engine::UI::Image>& image, bool shown) {
  if (auto* i = image.Get()) i->gameObject().SetActive(shown);
}

// A translation that does not fit the number shows as it is.
std::string PlaceText(const char* term, uint32_t place) {
  const std::string translation = TranslateForDisplay(term);
  try {
    // The translation is outside data and may hold a placeholder that the formatter rejects;
    // catching that keeps the row usable.
    return Formatter::Format(translation, place);
  } catch (const std::exception&) {
    return translation;
  }
}

}  // namespace

// Also returns null when the root is gone. The row must be under its parent before SetCtx, which
// reads its sibling position.
TournamentRewardElementView* TournamentRewardElementView::Add(const Framework::ViewTemplate& rowTemplate,
                                                              const Engine::GameObjectHandle& root, Ctx ctx) {
  auto* parent = root.Get();
  if (!parent) return nullptr;
  auto* row = rowTemplate.Instantiate<TournamentRewardElementView>(*parent);
  if (!row) return nullptr;
  row->SetCtx(ctx);
  row->gameObject().SetActive(true);
  return row;
}

void TournamentRewardElementView::SetCtx(Ctx ctx) {
  _ctx = ctx;
  // Sibling positions count from zero, so the first child gets evenBackground and the second gets
  // background.
  const bool odd = gameObject().SiblingIndex() % 2 == 1;
  Show(background, odd);
  Show(evenBackground, !odd);
  UpdatePlaceText();
  ::Rx::AddTo(std::make_shared<Framework::Localization::LocalizationChange>([this] { UpdatePlaceText(); }), *this);
  if (auto* text = rewardTokensText.Get()) text->SetText(PrizeTable::RowTokensText(_ctx.rewardTokens));
  if (auto* text = rewardMedalsText.Get()) text->SetText(std::to_string(_ctx.rewardMedals));
  if (!placeIcon.empty()) {
    for (const auto& icon : placeIcon) Show(icon, false);
    // Places beyond the last icon share it: with 4 icons, indices 3 and 9 both show icon 3. The
    // empty check above keeps size() - 1 from wrapping round.
    Show(placeIcon[std::min<size_t>(_ctx.startPlaceIndex, placeIcon.size() - 1)], true);
  }
}

void TournamentRewardElementView::UpdatePlaceText() {
  // Turns zero-based indices into places: 3 and 9 become 4 and 10.
  if (auto* text = placeText.Get())
    text->SetText(GetPlacePositionText(_ctx.startPlaceIndex + 1, _ctx.lastPlaceIndex + 1));
}

// Each end of a range takes its own ordinal: "2nd - 3rd", never "2th - 3th".
std::string TournamentRewardElementView::GetPlacePositionText(uint32_t startPlace, uint32_t lastPlace) {
  const std::string start = PlaceText(PlaceTerm(startPlace), startPlace);
  if (startPlace == lastPlace) return start;
  return start + " - " + PlaceText(PlaceTerm(lastPlace), lastPlace);
}

const char* TournamentRewardElementView::PlaceTerm(uint32_t place) {
  // The teens are tested on the last two digits before the last digit is used: 112 leaves 12 and
  // takes the other-place term, while 22 goes on to the second-place term.
  const uint32_t lastTwo = place % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return OTHER_PLACE_TERM;
  switch (place % 10) {
    case 1: return FIRST_PLACE_TERM;
    case 2: return SECOND_PLACE_TERM;
    case 3: return THIRD_PLACE_TERM;
    default: return OTHER_PLACE_TERM;
  }
}

}  // namespace Vornek::Quintar::UI
