// Decides which onboarding analytics steps are reported: it answers the analytics facade's
// tutorial-step filter (synchronously, through the request's callback), corrects the asked
// names ("game_start" becomes the first or second game's start step), lets most steps through
// once per player, and counts the player's first two finished games. What it has let through
// is kept in the per-user local store.
//
//   AddUnsafe(TutorialAnalyticsPm::Create({tryTrackTutorialStep, gameFinishTrigger, localStore}));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/monetisation/analytics/TutorialAnalyticsData.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"

namespace Vornek::Quintar::Tutorial {

class TutorialAnalyticsPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<
        Framework::Rx::IReadOnlyReactiveEvent<Analytics::TutorialAnalyticsData, Analytics::TutorialStepAnswer>>
        tryTrackTutorialStep;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> gameFinishTrigger;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;  // the per-user local store
  };

  static constexpr const char* CURRENT_GAME = "blocks";
  static constexpr const char* CORE_LOAD_SCREEN_CLOSE_BASE = "core_load_screen_close";
  static constexpr const char* CORE_END_SCORE_BASE = "core_end_score";
  static constexpr const char* CORE_UFO_DIAMOND_ARROW = "core_ufo_diamond_arrow";
  static constexpr const char* META_PLAY_SECOND_GAME = "meta_play_second_game";
  static constexpr const char* META_PLAY_THIRD_GAME = "meta_play_third_game";
  static constexpr const char* LAST_TUTORIAL_STEP = "meta_events_status";
  static constexpr const char* ALL_TUTORIAL_STEPS_SEND = "ALL_TUTORIAL_STEPS_SEND";

  // Throws ArgumentNullException without the event or the store.
  static std::shared_ptr<TutorialAnalyticsPm> Create(Ctx ctx);

 private:
  explicit TutorialAnalyticsPm(Ctx ctx);
  void Answer(const Analytics::TutorialAnalyticsData& data, const Analytics::TutorialStepAnswer& callback);
  std::string CorrectedName(const std::string& name) const;
  // Marks a once-only step as sent; true when it had been sent before.
  bool SentBefore(const std::string& step);
  void OnGameFinished();

  Ctx _ctx;
  const std::vector<std::string> _saveTutorialSteps;
  const std::string _firstGamePlayedPrefsKey;
  const std::string _secondGamePlayedPrefsKey;
  const std::string _firstGameStartStep;
  const std::string _secondGameStartStep;
  const std::string _endScoreStep;
  bool _isAllTutorialStepsSend = false;
  bool _firstGamePlayed = false;
  bool _secondGamePlayed = false;
};

}  // namespace Vornek::Quintar::Tutorial
