/*
 * Builds the how-to-play pop-up and ties its life to one close command, whose subscription
 * disposes the entity. Create opens the screen and, in the setup callback, adds a row for each
 * reward range and the localized win text. Reopen disposes the pop-up in the caller's slot and
 * puts a new one there, built from a tournament's rewards.
 */
#include "app/ui/tournaments/HowToPlayScreenEntity.h"

#include <string>

#include "app/ui/tournaments/PrizeTable.h"
#include "app/ui/tournaments/TournamentRewardElementView.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<HowToPlayScreenEntity> HowToPlayScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<HowToPlayScreenEntity>(new HowToPlayScreenEntity(std::move(ctx)));
  auto* raw = entity.get();
  raw->closeCommand = raw->AddUnsafe(std::make_shared<::Rx::ReactiveCommand<>>());
  // Captures the raw pointer: with a shared one the entity would own a subscription that owns the
  // entity, and neither would be freed.
  raw->AddUnsafe(raw->closeCommand->Subscribe([raw](const ::Rx::Unit&) { raw->Dispose(); }));
  raw->_view =
      raw->OpenScreen<HowToPlayScreenView>(raw->_ctx.viewAsset, raw->_ctx.uiRoot, [raw](HowToPlayScreenView& view) {
        for (const auto& range : raw->_ctx.placementsRewards)
          TournamentRewardElementView::Add(
              view.rewardElementViewTemplate, view.rewardElementsRoot,
              {range.fromPlaceIndex, range.toPlaceIndex, range.reward.tokens, range.reward.medals});
        if (view.winText)
          raw->AddUnsafe(Framework::Localization::TextLabelLocalizedTextExtension::FromLocalizedText(
              view.winText, TOURNAMENT_WIN_MESSAGE_TERM, raw->_ctx.lastRewardPlace,
              [](const std::string& text, const uint32_t& places) {
                return Framework::Text::Formatter::Format(text, std::to_string(places));
              }));
        return raw->closeCommand;
      });
  if (auto* view = raw->_view.Get()) view->gameObject().SetActive(true);
  return entity;
}

void HowToPlayScreenEntity::Reopen(std::shared_ptr<HowToPlayScreenEntity>& open,
                                   const Framework::ViewTemplate& viewAsset, const Engine::GameObjectHandle& uiRoot,
                                   const Tournaments::MultipassTournamentDataPtr& tournament) {
  if (auto previous = std::exchange(open, nullptr)) previous->Dispose();
  auto rewards = tournament ? tournament->placementsRewards : std::vector<Data::PlacementsRewardData>{};
  // Has to be computed before `rewards` is moved into the context. Places 0-2 paying tokens
  // followed by 3-9 paying none give 3.
  const uint32_t lastRewardPlace = PrizeTable::TokenPlaceCount(rewards);
  open = Create({viewAsset, uiRoot, std::move(rewards), lastRewardPlace});
}

}  // namespace Vornek::Quintar::UI
