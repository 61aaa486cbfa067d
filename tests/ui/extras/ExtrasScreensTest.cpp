// The screens no hub entry opens yet, as a player drives them: the settings toggles, the
// round rows in every state, the tournament screen's play buttons and costs, the round
// result screen and the pro-tournament tab with and without a tournament. The last test
// draws them off-screen at 540 x 960 (QUINTAR_SHOTS_DIR keeps the pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/ui/extras/ExtrasTemplates.h"
#include "app/ui/extras/ProTournamentTabScreenView.h"
#include "app/ui/extras/RoundResultScreenView.h"
#include "app/ui/extras/SettingsScreenEntity.h"
#include "app/ui/extras/TournamentScreenEntity.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawList.h"
#include "support/ScreenFixture.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Vornek::Framework::Rx::ReactiveEvent;
using Vornek::Framework::Rx::ReactiveTrigger;

// The type is deduced from a plain value such as false. Name it where the property must hold a
// particular pointer alias, as the tournament tests do.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Make(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

Engine::UI::Text* TextOf(const Engine::ComponentHandle<Engine::UI::Text>& handle) { return handle.Get(); }
// A missing text counts as hidden. ActiveSelf is the object's own flag, so a hidden parent does
// not change the answer.
bool Shown(const Engine::UI::Text* text) { return text && text->gameObject().ActiveSelf(); }

// Builds a tournament whose rounds can be told apart by their numbers. Index 0 costs 1 ticket with
// multiplier 1.25, index 1 costs 3 with 2.25, index 2 costs 5 with 3.25. The expected texts below
// are worked out from these values, so changing a formula here changes them too.
std::shared_ptr<Data::TournamentData> Cup(size_t rounds) {
  auto tournament = std::make_shared<Data::TournamentData>();
  tournament->id = "t1";
  for (size_t i = 0; i < rounds; ++i) {
    auto round = std::make_shared<Data::RoundData>();
    round->index = static_cast<uint16_t>(i);
    round->tournament = tournament;
    round->entryCost.tickets = static_cast<uint32_t>(2 * i + 1);
    round->scoreMultiplier = 1.25f + static_cast<float>(i);
    tournament->rounds.push_back(round);
  }
  return tournament;
}

// Holds the events and flags that the settings panels share. Sound starts enabled and haptics
// disabled, so the first look at a panel covers one flag of each value.
class ExtrasScreensTest : public ScreenFixture {
 protected:
  std::shared_ptr<ReactiveEvent<Haptics::HapticTypes>> haptic = std::make_shared<ReactiveEvent<Haptics::HapticTypes>>();
  std::shared_ptr<ReactiveEvent<Sounds::PlaySoundData>> sound =
      std::make_shared<ReactiveEvent<Sounds::PlaySoundData>>();
  // Both flags are negative: false means the sound is on.
  std::shared_ptr<::Rx::ReactiveProperty<bool>> soundsDisabled = Make(false);
  std::shared_ptr<::Rx::ReactiveProperty<bool>> hapticsDisabled = Make(true);
  // Only the click sound is filled in; the settings test expects exactly this pair to come back in
  // the sound event.
  SoundsContent sounds = [] {
    SoundsContent content;
    content.OnButtonClickSound = {"click", 0.1};
    return content;
  }();
};

// Two panels are built over the same two flags, so a click in one has to show in the other. The
// flags themselves are checked as well as the pictures.
TEST_F(ExtrasScreensTest, SettingsTogglesPlayTheClickAndInvertTheirFlag) {
  std::vector<Haptics::HapticTypes> haptics;
  std::vector<Sounds::PlaySoundData> played;
  // The handlers write to local vectors while the events belong to the fixture, so both
  // subscriptions are disposed before the test ends.
  auto s1 = haptic->Subscribe([&](const Haptics::HapticTypes& h) { haptics.push_back(h); });
  auto s2 = sound->Subscribe([&](const Sounds::PlaySoundData& p) { played.push_back(p); });
  auto started = std::make_shared<ReactiveTrigger>();
  auto inGame = SettingsScreenEntity::Create({sounds, ExtrasTemplates::SettingsScreenTemplate(), UiRootHandle(),
                                              started, haptic, sound, soundsDisabled, hapticsDisabled});
  auto app = ApplicationSettingsScreenEntity::Create({sounds, ExtrasTemplates::ApplicationSettingsScreenTemplate(),
                                                      UiRootHandle(), haptic, sound, soundsDisabled, hapticsDisabled});
  Step();
  auto* view = app->View();
  ASSERT_TRUE(view);
  auto shown = [](const Engine::ComponentHandle<Engine::UI::Image>& image) {
    return image.Get() && image.Get()->gameObject().ActiveSelf();
  };
  EXPECT_TRUE(shown(view->soundEnabledState));
  EXPECT_FALSE(shown(view->soundDisabledState));
  EXPECT_TRUE(shown(view->hapticsDisabledState)) << "the current value applies at once";

  ASSERT_TRUE(view->switchSoundState.Get()->Click());
  // No frame is stepped between the click and the checks: the flag and both panels must change
  // during the click.
  EXPECT_TRUE(soundsDisabled->Value());
  EXPECT_TRUE(shown(view->soundDisabledState) && shown(inGame->View()->soundDisabledState)) << "both panels follow";
  ASSERT_TRUE(view->switchSoundState.Get()->Click());
  EXPECT_FALSE(soundsDisabled->Value()) << "back to its first value";
  // Pressed on the in-game panel and read on the application panel two lines below, the opposite
  // direction to the sound check.
  ASSERT_TRUE(inGame->View()->switchHapticsState.Get()->Click());
  EXPECT_FALSE(hapticsDisabled->Value());
  EXPECT_TRUE(shown(view->hapticsEnabledState));

  // Three clicks over two panels give three haptic events, although haptics were disabled during
  // the first two. The panels send the event whatever the flag says, so filtering is not their
  // job. The same holds for sound: the second click is made while it is off, and three sounds are
  // still counted.
  EXPECT_EQ(haptics, std::vector<Haptics::HapticTypes>(3, Haptics::HapticTypes::LIGHT_IMPACT));
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0], (Sounds::PlaySoundData{{"click", 0.1}, true, {}, false, 1}));

  started->Notify();
  EXPECT_FALSE(inGame->View()->gameObject().ActiveSelf()) << "the in-game panel hides when the game starts";
  // Only the in-game panel was given the start trigger, so the other one stays up.
  EXPECT_TRUE(view->gameObject().ActiveSelf());
  inGame->Dispose();
  app->Dispose();
  s1->Dispose();
  s2->Dispose();
  Step();
}

TEST_F(ExtrasScreensTest, RoundRowShowsTitleStatusAndMultiplierByState) {
  // One row of the table: the state to set, then the texts and visibilities it must give. Texts
  // are compared even when hidden, so a hidden title still has to read "Stage 2".
  struct Case {
    uint8_t state;
    const char* title;
    bool titleShown;
    const char* status;
    bool statusShown;
    bool modifierShown;
  };
  // The round has index 1 and is shown as number 2. State 0 gives the bare number, the others
  // "Stage 2". The title is visible in states 0 and 1 and gives way to the status from state 2 on.
  // The multiplier appears in states 1 and 3 only.
  const Case cases[] = {
      {0, "2", true, "", false, false},          {1, "Stage 2", true, "", false, true},
      {2, "Stage 2", false, "", true, false},    {3, "Stage 2", false, "Waiting", true, true},
      {4, "Stage 2", false, "Win", true, false}, {5, "Stage 2", false, "Lose", true, false},
      {6, "Stage 2", false, "Win", true, false},
  };
  auto* row = ExtrasTemplates::TournamentRoundTemplate().Instantiate<TournamentRoundView>(UiRoot());
  ASSERT_TRUE(row);
  // No state is set before the next check, so it sees the row's initial one.
  row->SetCtx({Cup(2)->rounds[1]});
  EXPECT_EQ(TextOf(row->roundTitleText)->GetText(), "2") << "state 0 until one is set";
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The same row goes through the states in turn, so each state must also undo what the one
    // before it showed or hid.
    row->SetRoundState(c.state);
    EXPECT_EQ(TextOf(row->roundTitleText)->GetText(), c.title);
    EXPECT_EQ(Shown(TextOf(row->roundTitleText)), c.titleShown);
    EXPECT_EQ(TextOf(row->roundStatusText)->GetText(), c.status);
    EXPECT_EQ(Shown(TextOf(row->roundStatusText)), c.statusShown);
    EXPECT_EQ(row->scoreModifierContainer.Get()->ActiveSelf(), c.modifierShown);
    // The multiplier is 2.25 and must read 2.3, so a tie rounds up. A usual printf with one
    // decimal would give 2.2, because 2.25 is exact in binary and ties go to the even digit. The
    // text is the same in every state, even while its container is hidden.
    EXPECT_EQ(TextOf(row->scoreModifierText)->GetText(), "x2.3");
  }
}

TEST_F(ExtrasScreensTest, TournamentScreenListsItsRoundsAndEveryPlayButtonAsksForTheTournament) {
  auto cup = Cup(3);
  auto play = std::make_shared<ReactiveEvent<std::shared_ptr<Data::TournamentData>>>();
  std::vector<std::shared_ptr<Data::TournamentData>> asked;
  // The handler fills a local vector, so the subscription is disposed at the end of the test.
  auto s = play->Subscribe([&](const auto& t) { asked.push_back(t); });
  auto entity = TournamentScreenEntity::Create({ExtrasTemplates::TournamentScreenTemplate(), UiRootHandle(), cup, play,
                                                std::make_shared<ReactiveEvent<std::shared_ptr<Data::RoundData>>>()});
  Step();
  auto* view = entity->View();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->RoundViews().size(), 3u);
  // The last row has index 2 and no state set, so it shows its bare number, 3.
  EXPECT_EQ(TextOf(view->RoundViews()[2]->roundTitleText)->GetText(), "3");
  for (const char* button : {"PlayFirstRoundButton", "ContinueNextRoundButton", "RetryCurrentRoundButton"})
    EXPECT_TRUE(Click(button)) << button;
  // Shared pointers compare by address: each button must hand over this very tournament, not an
  // equal copy.
  EXPECT_EQ(asked, std::vector<std::shared_ptr<Data::TournamentData>>(3, cup));
  EXPECT_TRUE(Click("ShowRoundLeaderboardButton"));
  EXPECT_EQ(asked.size(), 3u) << "the leaderboard button is not bound";

  // Until a current round is given, the cost label is blank rather than zero.
  EXPECT_EQ(TextOf(view->playFirstRoundCostText)->GetText(), "");
  view->OnCurrentRoundChanged(cup->rounds[1]);
  // The three labels show the cost of the same current round. For index 1 that is 2 * 1 + 1 = 3
  // tickets.
  for (const auto& text : {view->playFirstRoundCostText, view->continueNextRoundCostText, view->retryRoundCostText})
    EXPECT_EQ(TextOf(text)->GetText(), "3");
  entity->Dispose();
  s->Dispose();
  Step();
  // Counted after a frame has run, so the view has had time to go after the entity's disposal.
  EXPECT_EQ(Views<TournamentScreenView>().size(), 0u) << "destroyed with its entity";
}

TEST_F(ExtrasScreensTest, RoundResultOpensItsWinAndLoseViewsAndARowShowsItsPlayer) {
  auto entity = RoundResultScreenEntity::Create(
      {ExtrasTemplates::RoundResultScreenTemplate(), UiRootHandle(), Cup(1)->rounds[0]});
  Step();
  auto* view = entity->View();
  // The chain stops at the first null, so the nested views are reached only when the screen itself
  // exists.
  ASSERT_TRUE(view && view->roundWinResultView.Get() && view->roundLoseResultView.Get());
  auto* own = view->roundLoseResultView.Get()->ownPlacementView.Get();
  // The values are given by position: 12 has to come out as the place and 4500 as the score. A
  // field inserted earlier in the struct would shift them.
  own->SetCtx({Data::LeaderboardUserData{"u-7", "Neo", "", 12, 4500, true, false, 0}});
  EXPECT_EQ(TextOf(own->placeText)->GetText(), "12");
  EXPECT_EQ(TextOf(own->userNameText)->GetText(), "Neo");
  EXPECT_EQ(TextOf(own->scoreText)->GetText(), "4500");
  entity->Dispose();
  Step();
}

// The tab is a view without an entity, driven by one property that may hold null. Null switches it
// to the disabled state, but the last tournament remains what the play button asks for.
TEST_F(ExtrasScreensTest, ProTabShowsTheTournamentOrItsDisabledStateAndPlaysTheLastItHeld) {
  auto tournament = std::make_shared<Tournaments::MultipassTournamentData>();
  tournament->totalReward.tokens = 12.5;
  tournament->entryCost.tokens = 0.5;
  // The property stays in the test's hands, so the tournament can be taken away later while the
  // tab is showing.
  auto data = Make<Tournaments::MultipassTournamentDataPtr>(tournament);
  auto play = std::make_shared<::Rx::ReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>>();
  auto rules = std::make_shared<::Rx::ReactiveCommand<::Rx::Unit>>();
  std::vector<Tournaments::PlayMultipassTournamentGameDataPtr> plays;
  int rulesShown = 0;
  auto s1 = play->Subscribe([&](const auto& p) { plays.push_back(p); });
  auto s2 = rules->Subscribe([&](const ::Rx::Unit&) { ++rulesShown; });
  auto* view = ExtrasTemplates::ProTournamentTabTemplate().Instantiate<ProTournamentTabScreenView>(UiRoot());
  ASSERT_TRUE(view);
  view->SetCtx({data, play, rules});
  Step();
  EXPECT_TRUE(view->activeStateContainer.Get()->ActiveSelf());
  EXPECT_FALSE(view->disabledStateContainer.Get()->ActiveSelf());
  // The two amounts are formatted differently: the prize 12.5 gets two decimals, while the cost
  // 0.5 is written as short as it goes.
  EXPECT_EQ(TextOf(view->prizeValueText)->GetText(), "$12.50");
  EXPECT_EQ(TextOf(view->costValueText)->GetText(), "$0.5");

  // The checks follow without a frame in between, so the tab must react inside SetValue. Both
  // amounts are blanked as well, so no old price is left behind.
  data->SetValue(nullptr);
  EXPECT_FALSE(view->activeStateContainer.Get()->ActiveSelf());
  EXPECT_TRUE(view->disabledStateContainer.Get()->ActiveSelf());
  EXPECT_EQ(TextOf(view->prizeValueText)->GetText(), "");
  EXPECT_EQ(TextOf(view->costValueText)->GetText(), "");
  // Hidden with its container, the button still asks for the last tournament when pressed.
  ASSERT_TRUE(view->playTournamentButton.Get()->Click());
  ASSERT_EQ(plays.size(), 1u);
  // The property holds null by now, so this pointer can only be the one the tab kept.
  EXPECT_EQ(plays[0]->tournament, tournament);
  // The source name is not passed in by the test; the tab supplies it.
  EXPECT_EQ(plays[0]->contextSource, "pro_main");
  ASSERT_TRUE(view->rulesButton.Get()->Click());
  EXPECT_EQ(rulesShown, 1);
  s1->Dispose();
  s2->Dispose();
}

// Drawn as a player sees them: nothing leaves the screen; the pictures go to QUINTAR_SHOTS_DIR.
TEST_F(ExtrasScreensTest, EveryScreenIsDrawnOnTheScreen) {
  constexpr int kWidth = 540, kHeight = 960;
  Engine::Render::RendererOptions options;
  options.width = kWidth;
  options.height = kHeight;
  auto renderer = Engine::Render::Renderer::Create(options);
  const Theme theme = Theme::Load(QUINTAR_ASSETS_DIR);
  // The scaler goes on the fixture's own root, before the first screen is drawn.
  UiRoot().AddComponent<Engine::UI::CanvasScaler>();
  // Runs a frame first, so that the draw list holds the screen just built, then checks each drawn
  // item against the picture's edges. The name serves both as the file name and as the label of a
  // failed check.
  auto draw = [&](const std::string& name) {
    Step();
    // Without the variable no picture is written, yet the bounds below are still checked.
    if (const char* dir = std::getenv("QUINTAR_SHOTS_DIR"))
      renderer->SavePng(std::filesystem::path(dir) / (name + ".png"));
    for (const auto& item : Engine::UI::CurrentDrawList()) {
      // Fully transparent items cannot be seen, so they may lie outside the screen.
      if (item.color.a <= 0) continue;
      // Two opposite corners are taken and sorted by min and max, because the item's transform may
      // swap left and right or top and bottom. Half a pixel of slack is allowed: on this width, x
      // may run from -0.5 to 540.5.
      auto a = item.At(0, 0), b = item.At(item.size.x, item.size.y);
      EXPECT_GE(std::min(a.x, b.x), -0.5f) << name;
      EXPECT_LE(std::max(a.x, b.x), kWidth + 0.5f) << name;
      EXPECT_GE(std::min(a.y, b.y), -0.5f) << name;
      EXPECT_LE(std::max(a.y, b.y), kHeight + 0.5f) << name;
    }
  };

  auto settings = SettingsScreenEntity::Create({sounds, ExtrasTemplates::SettingsScreenTemplate(theme), UiRootHandle(),
                                                std::make_shared<ReactiveTrigger>(), haptic, sound, soundsDisabled,
                                                hapticsDisabled});
  draw("SettingsScreen");
  // Each screen goes before the next is built, so each picture and its bounds check concern one
  // screen.
  settings->Dispose();

  auto cup = Cup(3);
  auto tournament =
      TournamentScreenEntity::Create({ExtrasTemplates::TournamentScreenTemplate(theme), UiRootHandle(), cup,
                                      std::make_shared<ReactiveEvent<std::shared_ptr<Data::TournamentData>>>(),
                                      std::make_shared<ReactiveEvent<std::shared_ptr<Data::RoundData>>>()});
  // The rows are put in different states so that one picture shows three looks: a won round, a
  // current one with its multiplier, and the last row in its initial state.
  tournament->View()->RoundViews()[0]->SetRoundState(4);
  tournament->View()->RoundViews()[1]->SetRoundState(1);
  // Fills the cost labels, which are blank until then and would leave nothing to draw.
  tournament->View()->OnCurrentRoundChanged(cup->rounds[1]);
  draw("TournamentScreen");
  tournament->Dispose();

  auto result = RoundResultScreenEntity::Create(
      {ExtrasTemplates::RoundResultScreenTemplate(theme), UiRootHandle(), cup->rounds[0]});
  auto* lose = result->View()->roundLoseResultView.Get();
  // The fields left out take their default values.
  lose->firstPlacementView.Get()->SetCtx({{"a", "Aria", "", 1, 3200}});
  lose->ownPlacementView.Get()->SetCtx({{"u-7", "Neo", "", 5, 900}});
  draw("RoundResultScreen");
  result->Dispose();

  auto pro = std::make_shared<Tournaments::MultipassTournamentData>();
  pro->totalReward.tokens = 250;
  pro->entryCost.tokens = 2.5;
  auto* tab = ExtrasTemplates::ProTournamentTabTemplate(theme).Instantiate<ProTournamentTabScreenView>(UiRoot());
  // Nothing is pressed here, so the two commands can be null.
  tab->SetCtx({Make<Tournaments::MultipassTournamentDataPtr>(pro), nullptr, nullptr});
  draw("ProTournamentTab");
  // No entity owns the tab, so there is nothing to dispose and its object is destroyed directly.
  // Without this it would still be on the root.
  Engine::DestroyImmediate(&tab->gameObject());
  Step();
}

}  // namespace
