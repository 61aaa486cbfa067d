// The tournament screens' templates (the editor prefabs of an engine with an editor), in the
// theme's look: the prize-table and how-to-play pop-ups with their rows, the free-entry lock
// pop-up, the play-again button other screens place in their layouts, and the tournament
// tab's page with its entry options.
#pragma once

#include <string>

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "app/ui/tournaments/TournamentPlayButtonView.h"
#include "app/ui/tournaments/TournamentTabScreenView.h"
#include "engine/GameObject.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::TournamentTemplates {

// Sets the tournament screens' templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

Framework::ViewTemplate HowToPlayTemplate(const Theme& theme = {});
Framework::ViewTemplate FreeModeLockTemplate(const Theme& theme = {});
// One prize row (TournamentRewardElementView), `width` wide.
Framework::ViewTemplate RewardRowTemplate(const Theme& theme, float width);
// One entry-option row (TournamentEntryOptionView).
Framework::ViewTemplate EntryOptionRowTemplate(const Theme& theme = {});
// The entry-options tutorial screen (the onboarding's and the third game's).
Framework::ViewTemplate EntryOptionsTutorialTemplate(std::string name, std::string title, std::string message,
                                                     const Theme& theme = {});
// The tournament tab's content, built on the menu's tab page `page`; returns its view.
TournamentTabScreenView& BuildTournamentTab(Engine::GameObject& page, const Theme& theme);
// A play-again button placed in `parent` (centred, `width` wide); its object is named
// "PlayButton".
TournamentPlayButtonView& BuildPlayButton(Engine::GameObject& parent, const Theme& theme, float width);

}  // namespace Vornek::Quintar::UI::TournamentTemplates
