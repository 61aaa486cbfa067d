/*
 * Answers each step request by correcting its name, checking it against the stored once-only marks
 * and the finished-game flags, and calling back with a verdict and a name. The flags are loaded
 * from the store in Create and written back as they change, so decisions carry over between
 * sessions. Finished games move the flags forward, which changes both how "game_start" is renamed
 * and which steps are refused.
 */
#include "app/competition/onboarding/TutorialAnalyticsPm.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/profile/storage/PreferencesToKeyValueStorageTransferTool.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::Tutorial {

namespace {

// The lambda takes unsigned char because toupper is undefined for negative char values.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// The once-only list holds corrected names, as SentBefore is asked after correction:
// "core_end_score" is found as "core_blocks_end_score". With "blocks" the first key becomes
// "FIRST_BLOCKS_GAME_PLAYED".
TutorialAnalyticsPm::TutorialAnalyticsPm(Ctx ctx)
    : _ctx(std::move(ctx)),
      _saveTutorialSteps{CORE_UFO_DIAMOND_ARROW, "core_blocks_end_score",    META_PLAY_SECOND_GAME,
                         META_PLAY_THIRD_GAME,   "meta_recent_show",         "meta_recent_status",
                         "meta_unlock_events",   "meta_unlock_events_close", "meta_events_show",
                         LAST_TUTORIAL_STEP},
      _firstGamePlayedPrefsKey("FIRST_" + Upper(CURRENT_GAME) + "_GAME_PLAYED"),
      _secondGamePlayedPrefsKey("SECOND_" + Upper(CURRENT_GAME) + "_GAME_PLAYED"),
      _firstGameStartStep(std::string("core_") + CURRENT_GAME + "_first_game_start"),
      _secondGameStartStep(std::string("core_") + CURRENT_GAME + "_second_game_start"),
      _endScoreStep(std::string("core_") + CURRENT_GAME + "_end_score") {}

std::shared_ptr<TutorialAnalyticsPm> TutorialAnalyticsPm::Create(Ctx ctx) {
  if (!ctx.tryTrackTutorialStep) throw Framework::ArgumentNullException("tryTrackTutorialStep");
  if (!ctx.keyValueStorage) throw Framework::ArgumentNullException("keyValueStorage");
  std::shared_ptr<TutorialAnalyticsPm> pm(new TutorialAnalyticsPm(std::move(ctx)));
  auto& store = *pm->_ctx.keyValueStorage;
  // The transfer comes before the loads below, so that they see whatever it puts in the store.
  for (const std::string& key :
       {std::string(ALL_TUTORIAL_STEPS_SEND), pm->_firstGamePlayedPrefsKey, pm->_secondGamePlayedPrefsKey})
    PreferencesToKeyValueStorageTransferTool::TryTransferBoolSave(key, store);
  pm->_isAllTutorialStepsSend = store.Load<bool>(ALL_TUTORIAL_STEPS_SEND);
  pm->_firstGamePlayed = store.Load<bool>(pm->_firstGamePlayedPrefsKey);
  pm->_secondGamePlayed = store.Load<bool>(pm->_secondGamePlayedPrefsKey);

  auto* raw = pm.get();
  pm->AddUnsafe(pm->_ctx.tryTrackTutorialStep->Subscribe(
      [raw](const Analytics::TutorialAnalyticsData& data, const Analytics::TutorialStepAnswer& callback) {
        raw->Answer(data, callback);
      }));
  // The trigger is optional; without it the two game flags keep their loaded values.
  if (pm->_ctx.gameFinishTrigger)
    pm->AddUnsafe(pm->_ctx.gameFinishTrigger->Subscribe([raw] { raw->OnGameFinished(); }));
  return pm;
}

std::string TutorialAnalyticsPm::CorrectedName(const std::string& name) const {
  if (name == CORE_LOAD_SCREEN_CLOSE_BASE) return std::string("core_") + CURRENT_GAME + "_load_screen_close";
  if (name == CORE_END_SCORE_BASE) return _endScoreStep;
  if (name == "game_start") return _firstGamePlayed ? _secondGameStartStep : _firstGameStartStep;
  return name;
}

bool TutorialAnalyticsPm::SentBefore(const std::string& step) {
  // A step outside the list is never marked, so this check lets it through every time.
  if (std::find(_saveTutorialSteps.begin(), _saveTutorialSteps.end(), step) == _saveTutorialSteps.end()) return false;
  if (_ctx.keyValueStorage->Load<bool>(step)) return true;
  _ctx.keyValueStorage->Save(step, true);
  return false;
}

void TutorialAnalyticsPm::Answer(const Analytics::TutorialAnalyticsData& data,
                                 const Analytics::TutorialStepAnswer& callback) {
  if (!callback) return;
  // Once the last step has gone out everything is refused, and the name goes back uncorrected.
  if (_isAllTutorialStepsSend) {
    callback(false, data.stepName);
    return;
  }
  const std::string step = CorrectedName(data.stepName);
  // Marked as sent even when a rule below then refuses it.
  bool blocked = SentBefore(step);
  // After one finished game, steps starting with "core_blocks_square_" and the end-score step are
  // refused.
  if (_firstGamePlayed && (StartsWith(step, std::string("core_") + CURRENT_GAME + "_square_") || step == _endScoreStep))
    blocked = true;
  // Compares the asked name, since the step has been renamed by now. So "game_start" is the first
  // game's step before any finish, the second's after one, and refused after two.
  if (_secondGamePlayed && data.stepName == "game_start") blocked = true;
  if (blocked) {
    callback(false, step);
    return;
  }
  // The flag is set after the check above, so the last step itself still gets through.
  if (step == LAST_TUTORIAL_STEP) {
    _isAllTutorialStepsSend = true;
    _ctx.keyValueStorage->Save(ALL_TUTORIAL_STEPS_SEND, 1);
  }
  // The arrow step also needs a games count of exactly 1.
  const bool allowed = step != CORE_UFO_DIAMOND_ARROW || data.gamesCount == 1;
  callback(allowed, step);
}

// Each finish sets at most one flag, so the third and later ones change nothing.
void TutorialAnalyticsPm::OnGameFinished() {
  if (!_firstGamePlayed) {
    _firstGamePlayed = true;
    _ctx.keyValueStorage->Save(_firstGamePlayedPrefsKey, true);
  } else if (!_secondGamePlayed) {
    _secondGamePlayed = true;
    _ctx.keyValueStorage->Save(_secondGamePlayedPrefsKey, true);
  }
}

}  // namespace Vornek::Quintar::Tutorial
