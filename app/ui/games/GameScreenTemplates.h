// The game host's screen templates (the editor's part), in the theme's look: the pause and
// game-over templates of the content storage, and the views a game scene carries for the
// host, built under the scene's canvas by the scene's builder:
//   auto& canvas = GameScreenTemplates::GameCanvas("BlocksCanvas");
//   entry->gameInfoScreenView = &GameScreenTemplates::BuildHud(canvas, theme);
//   entry->gameStartScreenView = &GameScreenTemplates::BuildStartScreen(canvas, theme);
//   entry->gamePauseTimerScreenView = &GameScreenTemplates::BuildPauseTimerScreen(canvas, theme);
#pragma once

#include <string>

#include "app/games/host/ui/GameInfoScreenView.h"
#include "app/games/host/ui/GamePauseTimerScreenView.h"
#include "app/games/host/ui/GameStartScreenView.h"
#include "app/profile/settings/ScreenViewsContent.h"
#include "app/ui/theme/Theme.h"
#include "engine/GameObject.h"
#include "framework/ui/popups/PopupScreenView.h"
#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar::UI::GameScreenTemplates {

// Sets the host's pause and game-over templates in `views`.
void AddTo(ScreenViewsContent& views, const Theme& theme = {});
Framework::ViewTemplate PauseScreen(const Theme& theme);
Framework::ViewTemplate GameOverScreen(const Theme& theme);

// A root canvas for a game scene's UI (reference layout 1080 x 1920), drawn below the
// app's screens so the host's pause and game-over screens cover it.
Engine::GameObject& GameCanvas(std::string name);
// The score, time and pause bar along the top.
Games::UI::GameInfoScreenView& BuildHud(Engine::GameObject& canvas, const Theme& theme);
// `message` says when the game's clock starts.
Games::GameStartScreenView& BuildStartScreen(Engine::GameObject& canvas, const Theme& theme,
                                             std::string message = "The clock starts with your first move.");
// A container of floating texts that rise and fade (scores, end messages), full screen on
// the canvas; a pop-up goes when its animation ends.
Framework::UI::PopupScreenView& BuildTextPopups(Engine::GameObject& canvas, std::string name, float fontSize,
                                                Engine::Color colour, float seconds);
// The resume countdown: the seconds in a turning ring over a scrim.
Games::GamePauseTimerScreenView& BuildPauseTimerScreen(Engine::GameObject& canvas, const Theme& theme);

}  // namespace Vornek::Quintar::UI::GameScreenTemplates
