// The participation result screens' templates (the editor prefabs of an engine with an
// editor), in the theme's look: the waiting screen with its two tutorial pop-ups, the result
// screen with its pedestals and the room leaderboard, the win pop-up, and the row parts the
// league screens share (the prize-only row, the rank, the avatar, a scrolling list).
#pragma once

#include <array>

#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/menu/AvatarView.h"
#include "app/ui/results/RankElementView.h"
#include "app/ui/results/RoundLeaderboardPedestalElementView.h"
#include "app/ui/theme/Theme.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::ResultsTemplates {

inline constexpr float ROW_HEIGHT = 120;
inline constexpr float LIST_WIDTH = 1000;

// Sets the result screens' templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});

// A room's ranking parts, for screens of their own that show a ranking: a row
// (RoundLeaderboardElementView), the full leaderboard (ParticipationLeaderboardScreenView),
// and the three pedestals in a band LIST_WIDTH wide `top` below the parent's top (first,
// second, third).
Framework::ViewTemplate RoomRowTemplate(const Theme& theme = {});
Framework::ViewTemplate RoomLeaderboardScreenTemplate(const Theme& theme = {});
std::array<RoundLeaderboardPedestalElementView*, 3> BuildRoomPedestals(Engine::GameObject& parent, const Theme& theme,
                                                                       float top);
// The room rows' column labels in `band` (LIST_WIDTH wide), each placed like its column's cells.
void BuildRoomHeader(Engine::GameObject& band, const Theme& theme);

// A prize-only row (EmptyParticipationLeaderboardElementView), LIST_WIDTH wide.
Framework::ViewTemplate EmptyRowTemplate(const Theme& theme = {});
// The same row with the tokens prize alone, its text `width` wide at `x` from the row's left edge.
Framework::ViewTemplate TokensEmptyRowTemplate(const Theme& theme, float x, float width);
// A rank (RankElementView) `width` wide at `x` from the parent's left edge: icons for the
// first three places.
RankElementView& BuildRank(Engine::GameObject& parent, const Theme& theme, float x, float width);
// A round avatar `size` wide, centred at `x` from the parent's left edge.
AvatarView& BuildAvatar(Engine::GameObject& parent, const Theme& theme, float x, float size);
// An object `width` x `height` whose top edge is `top` below the parent's top, centred.
Engine::GameObject& Band(std::string name, Engine::GameObject& parent, float top, float width, float height);
// A text `width` wide whose left edge is `x` from the parent's left, vertically centred.
Engine::UI::Text& RowLabel(std::string name, Engine::GameObject& parent, const Theme& theme, float x, float width,
                           Engine::UI::Text::Alignment alignment, float fontSize = 0);
// A row's three backgrounds (odd, even, the player's), full size, behind the row's parts.
struct RowBackgrounds {
  Engine::GameObjectHandle background, evenBackground, playerBackground;
};
RowBackgrounds BuildRowBackgrounds(Engine::GameObject& row, const Theme& theme);
// A clipped vertical scroll list filling `area`; returns its content (a column of rows
// centred LIST_WIDTH wide, unless `column` is false).
Engine::GameObject& BuildScrollList(Engine::GameObject& area, const Theme& theme, bool column = true);

}  // namespace Vornek::Quintar::UI::ResultsTemplates
