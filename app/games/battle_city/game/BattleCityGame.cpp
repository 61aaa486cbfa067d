/*
 * Joins the model to the scene: Start builds the world and connects the level and the start
 * screen, FixedUpdate hands over the pad's direction before each physics step, and Update advances
 * the frame before Show copies the model's state to the views. The Listener methods carry the
 * model's events the other way, to the level, the background and the pop-ups. When the world could
 * not be built, _world stays null and StartGame and both update methods do nothing.
 */
#include "app/games/battle_city/game/BattleCityGame.h"

#include <string>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Screen.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::BattleCity {

namespace {
Haptics::HapticTypes HostHaptic(Haptic haptic) {
  switch (haptic) {
    case Haptic::SUCCESS: return Haptics::HapticTypes::SUCCESS;
    case Haptic::WARNING: return Haptics::HapticTypes::WARNING;
    case Haptic::RIGID_IMPACT: return Haptics::HapticTypes::RIGID_IMPACT;
    case Haptic::LIGHT_IMPACT: return Haptics::HapticTypes::LIGHT_IMPACT;
  }
  // Reached only by a value outside the four cases.
  return Haptics::HapticTypes::SUCCESS;
}
}  // namespace

void BattleCityGame::Start() {
  // The field draws from a generator of its own, seeded from the engine's: one seed, one game.
  _random = std::make_unique<Games::EngineRandom>(seed ? *seed : Engine::Random::Current().NextU64());
  // If the world's constructor throws, _world stays null and the return leaves the listeners
  // unconnected. That matters because the pause and game-over callbacks use _world without a
  // check.
  try {
    _world = std::make_unique<BattleCityWorld>(assets, *_random, static_cast<Listener&>(*this));
  } catch (const std::exception& e) {
    ::Debug::LogError(std::string("BattleCity: the game cannot start: ") + e.what(), this);
    return;
  }
  // `this` in callbacks of the level and the start screen, removed when this component goes.
  if (auto* level = levelView.Get())
    _levelListeners.Add(
        *level, [this] { StartGame(); }, [this](bool paused) { _world->UpdatePause(paused); },
        [this](GameOverExternalReason) { _world->OnGameOverExternal(); });
  if (auto* screen = startScreen.Get()) screen->startGame = [this] { StartGame(); };
  Show();
}

void BattleCityGame::StartGame() {
  if (_world) _world->StartGame();
}

// The callbacks are taken away before the world is reset, so none of them can run against a null
// _world.
void BattleCityGame::OnDestroyed() {
  _levelListeners.Remove();
  if (auto* screen = startScreen.Get()) screen->startGame = nullptr;
  // The end actions of the boosts put the player asset back.
  _world.reset();
  BaseComponent::OnDestroyed();
}

void BattleCityGame::FixedUpdate() {
  if (!_world) return;
  auto* touch = pad.Get();
  // The direction is set anew before every step; without a pad the world gets a default Vec2 in
  // place of the last one.
  _world->SetPadDirection(touch ? touch->Direction() : Vec2{});
  _world->FixedStep(Engine::Time::FixedDeltaTime());
}

void BattleCityGame::Update() {
  if (!_world) return;
  _world->Update(Engine::Time::DeltaTime());
  Show();
}

// Needs a built world: Start and Update both make sure of it before calling. Each view is optional
// and is skipped when its handle is empty.
void BattleCityGame::Show() {
  const auto& manager = _world->Manager();
  if (auto* text = playerLifeValueText.Get()) text->SetText(std::to_string(manager.lifeValue));
  if (auto* image = _fuelImage.Get()) image->SetFillAmount(manager.FuelFill());
  if (auto* view = boostUI.Get()) view->Show(manager.GetBoostUI());
  if (auto* view = battlefield.Get()) view->Sync(*_world);
}

void BattleCityGame::OnPlaySound(Sound sound, bool oneShot) {
  if (auto* level = levelView.Get())
    level->PlaySound(Sounds::PlaySoundData{_soundsContent.Clip(sound, _deathTextSound), oneShot, {}, false, 1});
}

// Looks the clip up just as OnPlaySound does, so a sound is stopped by the same clip it was played
// with.
void BattleCityGame::OnStopSound(Sound sound) {
  if (auto* level = levelView.Get()) level->StopSound({_soundsContent.Clip(sound, _deathTextSound), false});
}

void BattleCityGame::OnHaptic(Haptic haptic) {
  if (auto* level = levelView.Get()) level->CallHaptic(HostHaptic(haptic));
}

void BattleCityGame::OnAddScore(uint32_t points) {
  if (auto* level = levelView.Get()) level->AddScore(points);
}

void BattleCityGame::OnStageChanged(const std::string&, const StateData& data) {
  if (auto* background = battlefieldBackground.Get()) background->SetSprite(data.backgroundSprite);
}

// `done` must run in either case: at once when there is no pop-up view, otherwise it is handed to
// the view. The pop-up is placed at the middle of the screen, so 1080 by 1920 gives 540, 960.
void BattleCityGame::OnShowDeathPopup(const std::string& text, std::function<void()> done) {
  auto* popups = deathPopups.Get();
  if (!popups) {
    done();
    return;
  }
  popups->ShowPopup({{static_cast<float>(Engine::UI::Screen::Width()) * 0.5f,
                      static_cast<float>(Engine::UI::Screen::Height()) * 0.5f},
                     text},
                    std::move(done));
}

void BattleCityGame::OnFinishGame() {
  if (auto* level = levelView.Get()) level->FinishGame();
}

}  // namespace Vornek::Quintar::BattleCity
