// The app's screens as a player sees them, drawn off-screen at 540 x 960: every button's
// label is drawn on the button, nothing leaves the screen, and `quintar --headless
// --screenshot` writes a picture of the loading screen. Set QUINTAR_SHOTS_DIR to keep the
// pictures (one PNG per screen) for a look.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "app/competition/activities/ActivityData.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/competition/onboarding/StartRealGameScreenEntity.h"
#include "app/competition/onboarding/TutorialParticipationResultScreenEntity.h"
#include "app/games/battle_city/game/BattleCityGame.h"
#include "app/games/host/GameEntity.h"
#include "app/games/host/ui/GamePauseScreenView.h"
#include "app/profile/data/LeaderboardData.h"
#include "app/ui/account/AccountTemplates.h"
#include "app/ui/account/ProfileSettingsScreensEntity.h"
#include "app/ui/battle_city/BattleCityScene.h"
#include "app/ui/boot/AppScenes.h"
#include "app/ui/boot/BootTemplates.h"
#include "app/ui/games/GameScreenTemplates.h"
#include "app/ui/leagues/LeaderboardScreenEntity.h"
#include "app/ui/location/LocationCheckScreensView.h"
#include "app/ui/menu/MainMenuScreenEntity.h"
#include "app/ui/onboarding/MenuRecentTabTutorialScreenEntity.h"
#include "app/ui/onboarding/OnboardingTemplates.h"
#include "app/ui/onboarding/TutorialCreateProfileScreenEntity.h"
#include "app/ui/onboarding/TutorialWelcomeScreenEntity.h"
#include "app/ui/onboarding/WelcomeScreenEntity.h"
#include "app/ui/recent/ActivitiesResultScreenEntity.h"
#include "app/ui/recent/LastActivitiesScreenEntity.h"
#include "app/ui/results/TournamentParticipationResultScreenEntity.h"
#include "app/ui/theme/Theme.h"
#include "app/ui/tournaments/HowToPlayScreenEntity.h"
#include "app/ui/tournaments/RewardsScreenEntity.h"
#include "app/ui/tournaments/TournamentEntryOptionsTutorialScreenEntity.h"
#include "app/ui/tournaments/TournamentTemplates.h"
#include "app/ui/wallet/AgeRequestScreenEntity.h"
#include "app/ui/wallet/BankScreenView.h"
#include "app/ui/wallet/MultipleAdShowScreenView.h"
#include "app/ui/wallet/WalletTemplates.h"
#include "app/ui/wallet/WithdrawScreenView.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "framework/startup/LoadingScreenView.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"
#include "support/MemoryKeyValueStorage.h"
#include "support/ScreenFixture.h"

namespace {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Engine::Render::Rgba;

// The off-screen renderer is created at this size, and the screenshot test expects the program's
// picture to have it too. The bounds checks and the flips between UI heights and pixel rows use
// the same numbers.
constexpr int kWidth = 540, kHeight = 960;

// Rounds to the nearest byte, so a channel of 0.5 gives 127.5 and then 128. Channels must lie in 0
// to 1 to fit. Alpha is set to 255, so the result equals a pixel only where the picture is opaque.
Rgba ToRgba(Engine::Color c) {
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
  return {b(c.r), b(c.g), b(c.b), 255};
}

// The app's own translations, in English, for the length of one test.
struct EnglishTexts {
  EnglishTexts() {
    // The tables are loaded before the language is chosen, so that the choice finds its texts.
    localization->LoadTables(std::filesystem::path(QUINTAR_ASSETS_DIR) / "localization");
    localization->SetCurrentLanguage("English");
  }
  // The scope ends with this object, so a test keeps the object as a local, declared ahead of the
  // screens it draws.
  Sdk::Installed<Sdk::Localization>::Scope localization;
};

// The five-seat room the menu's rows show.
std::shared_ptr<Tournaments::MultipassTournamentData> QuickBlocksRoom() {
  auto tournament = std::make_shared<Tournaments::MultipassTournamentData>();
  tournament->name = "Quick Blocks";
  // Five seats leave room for the partly filled rows of the tests: 2 of 5 in the recent-tab hint
  // and 4 of 5 in the activity lists.
  tournament->maxParticipantCount = 5;
  tournament->totalReward.tokens = 2.5;
  return tournament;
}

// A test builds a screen under uiRoot and calls ExpectReadable, which steps and then looks at that
// frame twice: in the draw list for where items lie, and in the renderer's pixels for what was
// painted there. LabelInkTop and BoxOf do not step; they measure the frame that is already there.
class ScreenLookTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Engine::Render::RendererOptions options;
    options.width = kWidth;
    options.height = kHeight;
    renderer = Engine::Render::Renderer::Create(options);
    theme = Theme::Load(QUINTAR_ASSETS_DIR);
    // Borrowed from the base fixture, whose SetUp must have run by now.
    uiRoot = &UiRoot();
    uiRoot->AddComponent<Engine::UI::CanvasScaler>();
  }
  void TearDown() override {
    // The renderer goes first, in the reverse of SetUp's order.
    renderer.reset();
    ScreenFixture::TearDown();
  }

  // Every item on the screen, every button's label on its button.
  void ExpectReadable(const std::string& name) {
    // The draw list and the pixels must come from the same frame, so the step is made here and
    // nothing below steps again. A screen that needs time to reach its state must be given it by
    // the caller beforehand.
    Step();
    // Saved ahead of the checks, so a screen that fails them still leaves its picture. The name
    // becomes the file name, so two screens with one name would overwrite each other.
    if (const char* dir = std::getenv("QUINTAR_SHOTS_DIR"))
      renderer->SavePng(std::filesystem::path(dir) / (name + ".png"));
    for (const auto& item : Engine::UI::CurrentDrawList()) {
      // A fully transparent item puts nothing on the screen, so its position does not matter.
      if (item.color.a <= 0) continue;
      // What a mask or scroll viewport clips away is not on the screen (the carousel's other tabs).
      auto a = item.At(0, 0), b = item.At(item.size.x, item.size.y);
      // The two corners are opposite ones but may come in either order, as for a mirrored item: x
      // values of 300 and 100 still give left 100 and right 300.
      float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
      float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
      if (item.clipped) {
        // Cuts the item down to its clip rectangle. In a viewport from 0 to 540, an item from 500
        // to 700 counts as 500 to 540 and passes; one from 560 to 700 becomes 560 to 540, which is
        // empty, and is skipped.
        left = std::max(left, item.clip.xMin()), right = std::min(right, item.clip.xMax());
        bottom = std::max(bottom, item.clip.y), top = std::min(top, item.clip.y + item.clip.height);
        if (left >= right || bottom >= top) continue;
      }
      // Half a pixel is allowed on each side for rounding in the layout. Heights are measured
      // upwards from the bottom edge, so bottom is tested against 0 and top against kHeight.
      EXPECT_GE(left, -0.5f) << name;
      EXPECT_LE(right, kWidth + 0.5f) << name;
      EXPECT_GE(bottom, -0.5f) << name;
      EXPECT_LE(top, kHeight + 0.5f) << name;
      // An item may have no live graphic; it has then had its bounds checked and takes no part in
      // the tests below.
      auto* graphic = item.graphic.Get();
      // A waiting spinner stands in the middle of the screen's width, not at a card's edge.
      if (graphic && graphic->gameObject().Name() == "Spinner") {
        // The centre is taken from the item's own middle, so a turned spinner measures the same;
        // it must be within a pixel of 270.
        EXPECT_NEAR(item.At(item.size.x / 2, item.size.y / 2).x, kWidth / 2.0f, 1.0f) << name << ": its spinner";
      }
      // Only an item drawn by the button's own object goes on, because that item's colour is the
      // fill the label is told apart from. Hidden buttons are left out.
      if (!graphic || !graphic->gameObject().GetComponent<Engine::UI::Button>() ||
          !graphic->gameObject().ActiveInHierarchy())
        continue;
      // Pixels in the button's middle band that are not its fill: the label's ink.
      const Rgba fill = ToRgba(item.color);
      int ink = 0;
      // The full width is scanned, since a label may start anywhere in it.
      const int x0 = static_cast<int>(item.At(0, 0).x), x1 = static_cast<int>(item.At(item.size.x, 0).x);
      // Turns heights measured from the bottom into rows counted from the top. For a button 80
      // high standing at 100, three quarters up is 160 and gives row 800, one quarter up is 120
      // and gives row 840, so rows 800 to 839 are scanned. The outer quarters are left out to keep
      // clear of the button's top and bottom edges.
      const int yTop = kHeight - static_cast<int>(item.At(0, item.size.y * 0.75f).y);
      const int yBottom = kHeight - static_cast<int>(item.At(0, item.size.y * 0.25f).y);
      for (int y = yTop; y < yBottom; ++y)
        for (int x = x0; x < x1; ++x) ink += !(renderer->Pixel(x, y) == fill);
      // More than 50 pixels are asked for, so a few odd edge pixels do not pass for a label. The
      // check does not end the test, so the remaining buttons are still looked at.
      EXPECT_GT(ink, 50) << name << ": the label of " << graphic->gameObject().Name();
    }
  }

  // The screen row (from the top) of the first ink of the active button's label: labels of
  // one size, centred in buttons of one height, start on the same row.
  int LabelInkTop(const std::string& button) {
    // Takes the first active button of that name that has ink. The pixels are those of the last
    // drawn frame, so call this after ExpectReadable and before anything else steps or changes the
    // screen.
    for (const auto& item : Engine::UI::CurrentDrawList()) {
      auto* graphic = item.graphic.Get();
      if (!graphic || graphic->gameObject().Name() != button || !graphic->gameObject().ActiveInHierarchy()) continue;
      const Rgba fill = ToRgba(item.color);
      // For a button 200 wide starting at 100, x0 is 100 and x1 is 300; the loop below reads 150
      // to 249.
      const int x0 = static_cast<int>(item.At(0, 0).x), x1 = static_cast<int>(item.At(item.size.x, 0).x);
      // Scans from the very top edge, unlike ExpectReadable's middle band, because the result is
      // the first row with ink and a tall label must not be cut.
      const int yTop = kHeight - static_cast<int>(item.At(0, item.size.y).y);
      const int yBottom = kHeight - static_cast<int>(item.At(0, 0).y);
      // Inside the rounded corners: the middle half of the button's width.
      for (int y = yTop; y < yBottom; ++y)
        for (int x = x0 + (x1 - x0) / 4; x < x1 - (x1 - x0) / 4; ++x)
          if (!(renderer->Pixel(x, y) == fill)) return y;
    }
    // No such button, or nothing but fill on it. Row 0 is a valid answer, so callers must test for
    // a negative one.
    return -1;
  }

  // Where an active object is on the screen: `path` names it and the objects it lies under,
  // outermost first, each the first active one of that name under the one before.
  struct Box {
    // In UI coordinates, where heights grow upwards, so top is the larger of the two heights.
    float left = 0, bottom = 0, right = 0, top = 0;
    float CentreX() const { return (left + right) / 2; }
    float CentreY() const { return (bottom + top) / 2; }
  };
  // Each name narrows the search to the object found for the name before it, so a name used in
  // several places can be pinned down by its parents. The path must hold at least one name, as the
  // corners are read from the last object found. A name with no active match gives an empty
  // result, which callers test before using the box.
  static std::optional<Box> BoxOf(const Engine::GameObject& root, std::initializer_list<std::string_view> path) {
    const Engine::UI::RectTransform* found = nullptr;
    const Engine::GameObject* under = &root;
    for (auto name : path) {
      // Cleared for each name, so that a match for an outer name cannot stand in for a missing
      // inner one.
      found = nullptr;
      for (auto* rect : under->GetComponentsInChildren<Engine::UI::RectTransform>())
        if (rect->gameObject().Name() == name && rect->gameObject().ActiveInHierarchy()) {
          // Stops at the first match; for repeated rows this picks the first row found.
          found = rect;
          break;
        }
      if (!found) return std::nullopt;
      under = &found->gameObject();
    }
    const auto corners = found->GetWorldCorners();
    // Starts as a point at the first corner and grows to take in all four, so the order of the
    // corners does not matter.
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
      box.left = std::min(box.left, c.x), box.right = std::max(box.right, c.x);
      box.bottom = std::min(box.bottom, c.y), box.top = std::max(box.top, c.y);
    }
    return box;
  }

  // A profile record at its initial values; `members` receives what to dispose.
  static Data::ProfileData NewProfile(std::vector<::Rx::DisposablePtr>& members) {
    // Each property is an object of its own, so setting one flag leaves the others alone. Tests
    // dispose the collected members last, after the screens bound to them.
    return Data::ProfileData::Assemble(
        {std::make_shared<::Rx::ReactiveProperty<std::string>>(), std::make_shared<::Rx::ReactiveProperty<bool>>(),
         std::make_shared<::Rx::ReactiveProperty<bool>>(), std::make_shared<::Rx::ReactiveProperty<bool>>(),
         std::make_shared<::Rx::ReactiveProperty<bool>>()},
        [&](::Rx::DisposablePtr member) { members.push_back(std::move(member)); });
  }

  std::unique_ptr<Engine::Render::Renderer> renderer;
  Theme theme;
  Engine::GameObject* uiRoot = nullptr;
};

TEST_F(ScreenLookTest, EveryScreenTemplateIsReadable) {
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  // The entries point into views, which therefore has to outlive the loop.
  const Vornek::Framework::ViewTemplate* templates[] = {
      &views.noInternetConnectionScreenView, &views.gameNotConnectionScreenView, &views.mandatoryUpdateScreenView,
      &views.deletedAccountScreenView,       &views.waitingScreenView,           &views.notificationsRequestScreenView,
      &views.inAppBrowserScreenView,         &views.tournamentRewardsScreenView, &views.leagueRewardsScreenView,
  };
  for (const auto* t : templates) {
    SCOPED_TRACE(t->Name());
    // Built without an entity, so what is checked is the template's own content, before any data
    // is bound.
    auto* object = t->InstantiateObject(*uiRoot);
    ASSERT_NE(object, nullptr);
    // The waiting overlay starts hidden until asked for.
    if (auto* group = object->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(1);
    ExpectReadable(t->Name());
    // Removed at once, so the next template is drawn alone; leftovers would appear in its draw
    // list, and their pixels could pass for label ink.
    Engine::DestroyImmediate(object);
  }
}

// The wallet's and the location check's screens, sub-screens and messages included.
TEST_F(ScreenLookTest, TheWalletAndLocationScreensAreReadable) {
  EnglishTexts english;
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  // The location check's message templates are fields of its view, so the view is instantiated to
  // get at them.
  auto* location = views.locationCheckView.Instantiate<LocationCheckScreensView>(*uiRoot);
  ASSERT_NE(location, nullptr);
  // Holds the templates by value, unlike the pointers of the test above, because four of them come
  // from the location view, which is destroyed before the loop runs.
  const Vornek::Framework::ViewTemplate templates[] = {
      views.bankScreenView,
      views.noMoneyScreenView,
      views.multipleAdShowScreenView,
      views.noAdsScreenView,
      views.noAdsTryAgainScreenView,
      views.adsWarningScreenView,
      views.withdrawScreenView,
      WalletTemplates::PayPalEmailTemplate(theme),
      WalletTemplates::PrimaryAddressTemplate(theme),
      WalletTemplates::WithdrawResultTemplate(theme),
      location->locationRequestScreenViewTemplate,
      location->locationNotAllowScreenViewTemplate,
      location->locationNotAllowWithSettingsScreenViewTemplate,
      location->locationRejectedScreenViewTemplate,
  };
  // Gone before the first picture, so that it is not drawn under the other screens.
  Engine::DestroyImmediate(&location->gameObject());
  for (const auto& t : templates) {
    SCOPED_TRACE(t.Name());
    auto* object = t.InstantiateObject(*uiRoot);
    ASSERT_NE(object, nullptr);
    // The bank's result pane stays hidden until a purchase ends; the ad screen's text comes with its data.
    if (auto* bank = object->GetComponent<BankScreenView>()) bank->purchaseResultView->gameObject().SetActive(false);
    if (auto* ads = object->GetComponent<MultipleAdShowScreenView>()) ads->loadingAdsText->SetText("Loading ad 1 of 3");
    ExpectReadable(t.Name());
    Engine::DestroyImmediate(object);
  }
  // The age request as its entity fills it: the wheels on their first entries.
  auto age = AgeRequestScreenEntity::Create({WalletTemplates::AgeRequestTemplate(theme), uiRoot->Handle(),
                                             std::make_shared<::Rx::ReactiveProperty<bool>>(false), nullptr});
  // This screen is driven by an entity, so it is given 0.3 s to settle, where the bare templates
  // above need just the step in ExpectReadable.
  StepSeconds(0.3);
  ExpectReadable("AgeRequestScreenView");
  age->Dispose();
  Step();
}

TEST_F(ScreenLookTest, TheLoadingScreenShowsItsVariantOnTheThemeBackground) {
  auto& view = BootTemplates::BuildLoadingScreen(*uiRoot, theme);
  // At alpha 0 ExpectReadable would skip the items and the test would check nothing, so the screen
  // is made fully visible whatever it starts with.
  view.loadingScreenCanvasGroup->SetAlpha(1);
  view.SetCtx({});
  ExpectReadable("LoadingScreen");
  // A point close to the top left corner, away from the spinner and the caption, where the
  // background should show.
  EXPECT_EQ(renderer->Pixel(5, 5), ToRgba(theme.colors.background));
}

// The main menu as the hub builds it: top bar, tab carousel and tab bar, on each tab.
TEST_F(ScreenLookTest, TheMainMenuIsReadableOnEveryTab) {
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  std::vector<::Rx::DisposablePtr> members;
  auto profile = NewProfile(members);
  // A four-digit amount with a fraction and a two-digit count give the menu longer texts to fit
  // than its initial values would.
  profile.tokens->SetValue(1234.5);
  profile.newActivitiesCount->SetValue(12);
  MainMenuScreenEntity::Ctx ctx;
  ctx.viewAsset = views.mainMenuScreenView;
  ctx.uiRoot = uiRoot->Handle();
  ctx.profileData = profile;
  ctx.keyValueStorage = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  auto menu = MainMenuScreenEntity::Create(std::move(ctx));
  ASSERT_NE(menu->View(), nullptr);
  for (auto tab : {MainMenuTabType::Tournament, MainMenuTabType::Recent, MainMenuTabType::Withdraw}) {
    // No time is let run between the switch and the picture, so the tab has to be in place by the
    // next frame.
    menu->View()->ShowTab(tab, false);
    // The tab's number goes into the name, which keeps the three pictures in files of their own.
    ExpectReadable("MainMenu" + std::to_string(static_cast<int>(tab)));
  }
  // The menu goes before the profile's members, since it is bound to them.
  menu->Dispose();
  Step();
  for (auto& member : members) member->Dispose();
}

// The onboarding's screens: a welcome page, the create-profile screen with its avatars, and
// the tutorial tournament's result under its win pop-up and without it.
TEST_F(ScreenLookTest, TheOnboardingScreensAreReadable) {
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  // Outlives the welcome page that is given it and is disposed at the end of the test.
  auto play = std::make_shared<::Rx::ReactiveCommand<Data::PlayTournamentGameData>>();
  auto welcome = WelcomeScreenEntity::Create({views.welcomeScreenView, uiRoot->Handle(), play, nullptr, nullptr});
  ExpectReadable("Welcome");
  welcome->Dispose();
  // Gives the welcome page a frame to go before the next screen is built.
  Step();

  // Makes a new property at each call, so nickname, avatar and player name do not share a value.
  auto text = [](const char* v) { return std::make_shared<::Rx::ReactiveProperty<std::string>>(v); };
  auto avatars = std::make_shared<::Rx::ReactiveCollection<std::string>>();
  // Gives avatar_01 to avatar_08. The leading zero is part of the fixed text, so this form fits
  // numbers up to 9.
  for (int i = 1; i <= 8; ++i) avatars->Add("avatar_0" + std::to_string(i));
  // The current avatar is the second of the eight listed, so the selected one is among those on
  // show.
  auto profile = TutorialCreateProfileScreenEntity::Create({.spritesStorage = nullptr,
                                                            .viewAsset = views.tutorialCreateProfileScreenView,
                                                            .uiRoot = uiRoot->Handle(),
                                                            .currentNickname = text("Player_1"),
                                                            .currentAvatarImage = text("avatar_02"),
                                                            .avatarUrlsList = avatars,
                                                            .changeNicknameEvent = nullptr,
                                                            .changeAvatarEvent = nullptr,
                                                            .closeSubscreenTrigger = nullptr,
                                                            .analytics = nullptr,
                                                            .externalLinksSettings = {}});
  ExpectReadable("TutorialCreateProfile");
  {
    // The hand points at the nickname field, clear of the bubble above the card.
    const auto hand = BoxOf(*uiRoot, {"TutorialHand"});
    const auto field = BoxOf(*uiRoot, {"NicknameInputField"});
    const auto bubble = BoxOf(*uiRoot, {"TutorialMessage"});
    // The boxes are read through their optionals below, so a missing object has to end the test
    // here.
    ASSERT_TRUE(hand && field && bubble);
    // The hand's centre must lie inside the field both across and up, which still lets its outline
    // reach beyond the field.
    EXPECT_GT(hand->CentreX(), field->left);
    EXPECT_LT(hand->CentreX(), field->right);
    EXPECT_GT(hand->CentreY(), field->bottom);
    EXPECT_LT(hand->CentreY(), field->top);
    // The hand may be below the bubble, to its right or to its left. Being above it is not
    // accepted, since the bubble itself is above the card.
    EXPECT_TRUE(hand->top <= bubble->bottom || hand->left >= bubble->right || hand->right <= bubble->left);
  }
  profile->Dispose();
  Step();

  auto table = std::make_shared<Data::TutorialTournamentParticipationData>();
  // Places count from 0. The scores fall from 5000 in steps of 450 to 1850 in the eighth row;
  // place is unsigned, so a table of more than twelve rows would wrap below zero. The first three
  // get 1, 0.5 and a third of a token with 10, 9 and 8 medals, the rest no tokens and one medal.
  for (uint32_t place = 0; place < 8; ++place)
    table->places.push_back(std::make_shared<Data::TutorialRoomPlacementData>(Data::TutorialRoomPlacementData{
        place == 0 ? "me" : "bot" + std::to_string(place), place == 0 ? "Me" : "Bot " + std::to_string(place),
        "avatar_01", place, 5000 - place * 450, place < 3 ? 1.0 / (place + 1) : 0, place < 3 ? 10u - place : 1u}));
  // The signed-in id is "me", the id of the table's first row, so the player is the winner and the
  // win pop-up comes up over the result.
  auto result = Tutorial::TutorialParticipationResultScreenEntity::Create({
      .spritesStorage = nullptr,
      .resultScreenView = views.tutorialParticipationResultScreenView,
      .winScreenView = views.participationWinScreenView,
      .uiRoot = uiRoot->Handle(),
      .combinedTournament = nullptr,
      .data = table,
      .authData = std::make_shared<::Rx::ReactiveProperty<Vornek::Framework::Networking::AuthenticationDataPtr>>(
          std::make_shared<const Vornek::Framework::Networking::AuthenticationData>("me", "t")),
      .playerName = text("Me"),
      .playerAvatarImage = text("avatar_01"),
      .playNewParticipationCommand = nullptr,
      .showStartRealTournamentScreen = nullptr,
      .analytics = nullptr,
  });
  ExpectReadable("TutorialResultWin");
  // The search for the button is limited to the pop-up, so that one of the same name on the result
  // beneath is not clicked instead.
  ASSERT_TRUE(Click("CloseScreenButton", &result->WinView()->gameObject()));
  ExpectReadable("TutorialResult");
  {
    // Each header label stands over its column: place centred, player and score on the cells'
    // edges, the prize over both prize cells.
    const auto header = [&](std::string_view label) { return BoxOf(*uiRoot, {"LeaderboardHeader", label}); };
    // The element view repeats for each place and BoxOf takes the first active one, so the headers
    // are compared with the first row. The parameter hides the text helper declared above.
    const auto cell = [&](std::string_view text) {
      return BoxOf(*uiRoot, {"Rows", "RoundLeaderboardElementView", text});
    };
    const auto place = header("PlaceLabel"), player = header("PlayerLabel"), score = header("ScoreLabel"),
               prize = header("PrizeLabel");
    const auto placeCell = cell("PlaceText"), nameCell = cell("NameText"), scoreCell = cell("ScoreText"),
               tokensCell = cell("TokensRewardText"), medalsCell = cell("MedalsRewardText");
    // Both groups are asserted before use, as the comparisons below read every one of these boxes.
    ASSERT_TRUE(place && player && score && prize);
    ASSERT_TRUE(placeCell && nameCell && scoreCell && tokensCell && medalsCell);
    EXPECT_NEAR(place->CentreX(), placeCell->CentreX(), 0.5f);
    EXPECT_NEAR(player->left, nameCell->left, 0.5f);
    EXPECT_NEAR(score->right, scoreCell->right, 0.5f);
    // The prize header spans two cells: its left edge is held to the tokens cell and its right
    // edge to the medals cell.
    EXPECT_NEAR(prize->left, tokensCell->left, 0.5f);
    EXPECT_NEAR(prize->right, medalsCell->right, 0.5f);
  }
  ASSERT_TRUE(Click("ShowFullLeaderboardButton"));
  ExpectReadable("TutorialResultFullRanking");
  result->Dispose();
  Step();

  // This hint is built straight from its template, so it is destroyed as an object, where the
  // screens above are disposed through their entities.
  auto* hint = OnboardingTemplates::MenuEventsTabTutorialTemplate(theme).InstantiateObject(*uiRoot);
  ASSERT_NE(hint, nullptr);
  ExpectReadable("MenuEventsTabTutorial");
  Engine::DestroyImmediate(hint);
  play->Dispose();
}

// The onboarding screens nothing opens yet, as their entities fill them: the one-button
// welcome, the one-button tutorial view and both steps of the start-real-game screen.
TEST_F(ScreenLookTest, TheOnboardingScreensNothingOpensYetAreReadable) {
  auto play = std::make_shared<::Rx::ReactiveCommand<Data::PlayTournamentGameData>>();
  auto welcome = TutorialWelcomeScreenEntity::Create(
      {OnboardingTemplates::TutorialWelcomeTemplate(theme), uiRoot->Handle(), play, nullptr, {}});
  // A missing view would leave nothing on the screen, and ExpectReadable would then pass with
  // nothing to look at.
  ASSERT_NE(welcome->View(), nullptr);
  ExpectReadable("TutorialWelcome");
  welcome->Dispose();
  Step();
  play->Dispose();

  // Instantiating by type returns the view component, or null if there is none to return; its
  // object is reached through it for removal.
  auto* tutorial = OnboardingTemplates::TutorialScreenTemplate(theme).Instantiate<TutorialScreenView>(*uiRoot);
  ASSERT_NE(tutorial, nullptr);
  ExpectReadable("TutorialScreen");
  Engine::DestroyImmediate(&tutorial->gameObject());

  auto playReal = std::make_shared<::Rx::ReactiveCommand<Tournaments::PlayMultipassTournamentGameDataPtr>>();
  auto start = Tutorial::StartRealGameScreenEntity::Create(
      {OnboardingTemplates::StartRealGameTemplate(theme), uiRoot->Handle(), nullptr, playReal});
  ASSERT_NE(start->View(), nullptr);
  ExpectReadable("StartRealGameStep1");
  // The second step comes by itself after about a second; no click is made.
  StepSeconds(1.1);
  // Checked ahead of the picture, so the one named Step2 cannot be of the first step.
  ASSERT_TRUE(start->View()->Step2Content()->ActiveSelf());
  ExpectReadable("StartRealGameStep2");
  start->Dispose();
  Step();
  playReal->Dispose();
}

// The recent-tab hint over the main menu with a running room: its first step points at the
// Recent tab button, its second (the tab selected) at the room's row.
TEST_F(ScreenLookTest, TheRecentTabHintIsReadableOverTheMenu) {
  EnglishTexts english;
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  std::vector<::Rx::DisposablePtr> members;
  auto profile = NewProfile(members);
  auto tournament = QuickBlocksRoom();
  auto room = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
  room->id = "open";
  room->number = 1;
  // Two of the five seats are taken, so the room is still waiting for players.
  room->participantCount = 2;
  // A fixed moment and not the clock's, so the room's data is the same on each run.
  room->createDateTime = Vornek::Framework::DateTimeFromUnixSeconds(1709251200);
  room->tournament = tournament;
  profile.tournamentParticipationActivities->Add(room);
  // The hint is given this same property as its mainTutorialStep, so the main tutorial is marked
  // finished before the hint is created.
  profile.tutorialStep->SetValue(Data::TutorialStep::COMPLETED);
  // One property for the menu and the hint, so both see the application screens as displayed.
  auto displayed = std::make_shared<::Rx::ReactiveProperty<bool>>(true);
  MainMenuScreenEntity::Ctx ctx;
  ctx.viewAsset = views.mainMenuScreenView;
  ctx.uiRoot = uiRoot->Handle();
  ctx.profileData = profile;
  ctx.applicationScreensDisplayState = displayed;
  ctx.keyValueStorage = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  auto menu = MainMenuScreenEntity::Create(std::move(ctx));
  ASSERT_NE(menu->View(), nullptr);
  // The trigger is the link between hint and menu: the hint gets the trigger and not the menu, and
  // the subscription below turns a notification into a change of tab.
  auto showRecentTab = std::make_shared<Vornek::Framework::Rx::ReactiveTrigger>();
  // The trigger and its subscription join the profile's members, so they are disposed after the
  // hint and the menu.
  members.push_back(showRecentTab);
  members.push_back(showRecentTab->Subscribe([&] { menu->View()->ShowTab(MainMenuTabType::Recent, false); }));
  auto hint = MenuRecentTabTutorialScreenEntity::Create({
      .viewAsset = OnboardingTemplates::MenuRecentTabTutorialTemplate(theme),
      .uiRoot = uiRoot->Handle(),
      .applicationScreensDisplayState = displayed,
      .recentTabTutorialCompleted = std::make_shared<::Rx::ReactiveProperty<bool>>(false),
      .tournamentParticipations = profile.tournamentParticipationActivities,
      .showParticipationResultScreenCommand = nullptr,
      .mainMenuShowRecentTabTrigger = showRecentTab,
      .mainTutorialStep = profile.tutorialStep,
      .analytics = nullptr,
      .keyValueStorage = nullptr,
  });
  ASSERT_NE(hint->View(), nullptr);
  ExpectReadable("MenuRecentTabTutorialStep1");
  // Ends the first step. The tab must really change through the trigger, because the second step
  // points at a row inside it.
  ASSERT_TRUE(Click("ShowRecentButtonTab"));
  ExpectReadable("MenuRecentTabTutorialStep2");
  // The hint lies over the menu and uses its tab and the profile's rooms, so it is closed first.
  hint->Dispose();
  menu->Dispose();
  Step();
  for (auto& member : members) member->Dispose();
}

// The account screens: the account stack's forms, profile settings as its entity binds it,
// and the sub-screens it opens.
TEST_F(ScreenLookTest, TheAccountScreensAreReadable) {
  EnglishTexts english;
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  // Bare templates here; the profile settings follow further down through their entity, because
  // their sub-screens open from it.
  const Vornek::Framework::ViewTemplate templates[] = {
      views.signUpScreenView,
      views.enterPasswordScreenView,
      views.signInScreenView,
      views.forgotPasswordScreenView,
      views.resetPasswordScreenView,
      AccountTemplates::ProfileEditTemplate(theme),
      AccountTemplates::AccountTemplate(theme),
      AccountTemplates::ChangePasswordTemplate(theme),
      AccountTemplates::DeleteAccountTemplate(theme),
  };
  for (const auto& t : templates) {
    SCOPED_TRACE(t.Name());
    auto* object = t.InstantiateObject(*uiRoot);
    ASSERT_NE(object, nullptr);
    ExpectReadable(t.Name());
    Engine::DestroyImmediate(object);
  }

  std::vector<::Rx::DisposablePtr> members;
  // Returns a new property at each call, so the four flags stay independent.
  auto flag = [] { return std::make_shared<::Rx::ReactiveProperty<bool>>(false); };
  auto profile = Data::ProfileData::Assemble(
      {std::make_shared<::Rx::ReactiveProperty<std::string>>(), flag(), flag(), flag(), flag()},
      [&](::Rx::DisposablePtr member) { members.push_back(std::move(member)); });
  profile.name->SetValue("Ann_Lee");
  // One switch is on while the others keep their initial false, so both states are in the picture.
  profile.hapticsDisabled->SetValue(true);
  ContentStorage::Assets assets;
  // The settings entity takes its templates from a content storage, so the same set of views is
  // put into one here.
  assets.uiViews = views;
  auto content = std::make_shared<ContentStorage>(std::move(assets));
  auto auth = std::make_shared<::Rx::ReactiveProperty<Vornek::Framework::Networking::AuthenticationDataPtr>>(
      std::make_shared<Vornek::Framework::Networking::AuthenticationData>(
          Vornek::Framework::Networking::AuthenticationData{"6f1c2a9e-41d7-4c55-9a0b-7e3d2f18c604", "t"}));
  ProfileSettingsScreensEntity::Ctx ctx;
  ctx.contentStorage = content;
  ctx.uiRoot = uiRoot->Handle();
  ctx.authData = auth;
  ctx.profileData = profile;
  ctx.avatarsList = std::make_shared<::Rx::ReactiveCollection<std::string>>(
      std::vector<std::string>{"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
  // These are the profile's own properties and not copies, so the settings and the profile hold
  // one state.
  ctx.soundsDisabled = profile.soundsDisabled;
  ctx.hapticsDisabled = profile.hapticsDisabled;
  ctx.notificationsDisabled = profile.notificationsDisabled;
  auto settings = ProfileSettingsScreensEntity::Create(std::move(ctx));
  ASSERT_NE(settings->View(), nullptr);
  ExpectReadable("ProfileSettingsScreenView");
  // The links below are one row of one size: "Help" is not drawn larger than "Privacy".
  const int helpTop = LabelInkTop("HelpButton");
  // Without this, labels that are all missing would each give -1 and agree with one another in the
  // loop below.
  ASSERT_GE(helpTop, 0);
  for (const char* link : {"PrivacyPolicyButton", "TermsButton", "LegalButton"})
    EXPECT_NEAR(LabelInkTop(link), helpTop, 1) << link;
  // Opens a sub-screen of the settings entity, which shows the edit form with the avatars it was
  // given, where the template above was looked at without them.
  ASSERT_TRUE(Click("EditProfileButton"));
  ExpectReadable("ProfileEditWithAvatars");
  settings->Dispose();
  Step();
  for (auto& member : members) member->Dispose();
}

// The recent tab with running and finished rows, the last-activities screen and the
// new-results pop-up, with the shipped texts.
TEST_F(ScreenLookTest, TheActivityListsAreReadable) {
  EnglishTexts english;
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  std::vector<::Rx::DisposablePtr> members;
  auto profile = NewProfile(members);
  auto tournament = QuickBlocksRoom();
  // The last argument is an offset in seconds from a fixed moment: 600 is ten minutes after it and
  // -600 ten minutes before. The open room is thus the newest, the closed one comes next and the
  // finished ones are the oldest.
  const auto participation = [&](const char* id, Tournaments::MultipassTournamentParticipationState state,
                                 int64_t created) {
    auto p = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
    p->id = id;
    p->number = 3;
    p->participantCount = 4;
    p->ownBestPlace = 2;
    p->state->SetValue(state);
    // Both creation times are set to the same moment, so it makes no difference which of them a
    // row uses.
    p->createDateTime = p->roomCreateDateTime = Vornek::Framework::DateTimeFromUnixSeconds(1709251200 + created);
    p->tournament = tournament;
    return p;
  };
  using State = Tournaments::MultipassTournamentParticipationState;
  profile.tournamentParticipationActivities->Add(participation("open", State::OPEN, 600));
  profile.tournamentParticipationActivities->Add(participation("closed", State::CLOSE, 0));
  // Collects the same objects that go into the profile's history, so the pop-up and the recent tab
  // are drawn from the same activities.
  std::vector<Data::ProfileData::ActivityPtr> finished;
  // A first place with 2 tokens and a fourth place with none, so a row with a prize and one
  // without are both drawn.
  for (auto [id, place, tokens] : {std::tuple{"won", 1u, 2.0}, std::tuple{"lost", 4u, 0.0}}) {
    auto a = std::make_shared<Activities::TournamentActivityData>();
    a->sourceId = id;
    a->name = "Quick Blocks";
    a->type = Activities::ActivityType::BLOCKS_TOURNAMENT;
    a->place = place;
    a->reward.tokens = tokens;
    a->source = participation(id, State::CLAIMED, -600);
    finished.push_back(a);
    profile.historyActivities->Add(a);
  }
  // A league result next to the tournament ones: another activity type, with no source set, and
  // tokens and medals in one reward. It makes three finished entries.
  auto league = std::make_shared<Activities::LeaderboardActivityData>();
  league->sourceId = "league";
  league->name = "Hourly League";
  league->type = Activities::ActivityType::GAME_SCORE_LEADERBOARD;
  league->place = 3;
  league->reward.tokens = 10;
  league->reward.medals = 5;
  finished.push_back(league);
  profile.historyActivities->Add(league);
  auto store = std::make_shared<TestSupport::MemoryKeyValueStorage>();
  // Saved before the menu is created, so the recent tab finds its history switched on and the
  // finished rows are in the picture.
  store->Save(RecentTabScreenEntity::SHOW_HISTORY_TOURNAMENTS, true);
  auto displayed = std::make_shared<::Rx::ReactiveProperty<bool>>(true);

  MainMenuScreenEntity::Ctx ctx;
  ctx.viewAsset = views.mainMenuScreenView;
  ctx.uiRoot = uiRoot->Handle();
  ctx.profileData = profile;
  ctx.applicationScreensDisplayState = displayed;
  ctx.keyValueStorage = store;
  auto menu = MainMenuScreenEntity::Create(std::move(ctx));
  ASSERT_NE(menu->RecentTab(), nullptr);
  menu->View()->ShowTab(MainMenuTabType::Recent, false);
  ExpectReadable("RecentTab");

  // Opened while the menu is still up, as it would be in the app; both are drawn in this picture.
  auto history = LastActivitiesScreenEntity::Create({
      .viewAsset = views.lastActivityScreenView,
      .uiRoot = uiRoot->Handle(),
      .notificationsDisabled = std::make_shared<::Rx::ReactiveProperty<bool>>(true),
      .notificationsSystemPromptShown = std::make_shared<::Rx::ReactiveProperty<bool>>(false),
      .promptUserForPushNotifications = nullptr,
      .historyActivities = profile.historyActivities,
      .showTournamentResultScreen = nullptr,
      .showLeaderboardScreen = nullptr,
  });
  ExpectReadable("LastActivities");
  // No Step is needed here, since the next ExpectReadable begins with one.
  history->Dispose();
  auto results = ActivitiesResultScreenEntity::Create({
      .viewAsset = views.activitiesResultScreenView,
      .uiRoot = uiRoot->Handle(),
      .activities = finished,
      .activitiesResultScreenActive = std::make_shared<::Rx::ReactiveProperty<bool>>(true),
  });
  ExpectReadable("ActivitiesResult");
  results->Dispose();
  menu->Dispose();
  Step();
  for (auto& member : members) member->Dispose();
}

// The prize tables with their rows, as the tab and the hub open them.
TEST_F(ScreenLookTest, ThePrizeTablesAreReadableWithTheirRows) {
  EnglishTexts english;
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  // One table feeds both screens, so their rows can be compared from picture to picture.
  std::vector<Data::PlacementsRewardData> table(4);
  // A long amount with a fraction and a zero are among the values, so the rows are tried with wide
  // text and with no tokens.
  const double tokens[] = {50, 20, 1234.5, 0};
  // Place indexes count from 0 and both ends are included: {0, 0} is first place alone, {1, 2} is
  // places 2 and 3, {3, 5} is 4 to 6 and {6, 9} is 7 to 10. The ranges follow on from each other
  // without gaps.
  const uint32_t ranges[][2] = {{0, 0}, {1, 2}, {3, 5}, {6, 9}};
  for (size_t i = 0; i < table.size(); ++i) {
    table[i].fromPlaceIndex = ranges[i][0];
    table[i].toPlaceIndex = ranges[i][1];
    table[i].reward.tokens = tokens[i];
    // Gives 10, 9, 8 and 7 medals, so the last row has medals though it has no tokens.
    table[i].reward.medals = static_cast<uint32_t>(10 - i);
  }
  auto howToPlay =
      HowToPlayScreenEntity::Create({TournamentTemplates::HowToPlayTemplate(theme), uiRoot->Handle(), table, 6});
  ExpectReadable("HowToPlayScreenView");
  howToPlay->Dispose();
  Step();
  auto rewards = RewardsScreenEntity::Create({views.tournamentRewardsScreenView, uiRoot->Handle(), table});
  ExpectReadable("TournamentRewardsScreenViewWithRows");
  rewards->Dispose();
  Step();
}

// The tournament tab with an active tournament's three entry options and both leagues running.
TEST_F(ScreenLookTest, TheTournamentTabIsReadableWithItsOptionsAndLeagues) {
  EnglishTexts english;
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  std::vector<::Rx::DisposablePtr> members;
  auto profile = Data::ProfileData::Assemble(
      {std::make_shared<::Rx::ReactiveProperty<std::string>>(), std::make_shared<::Rx::ReactiveProperty<bool>>(),
       std::make_shared<::Rx::ReactiveProperty<bool>>(), std::make_shared<::Rx::ReactiveProperty<bool>>(),
       std::make_shared<::Rx::ReactiveProperty<bool>>()},
      [&](::Rx::DisposablePtr member) { members.push_back(std::move(member)); });
  auto tournament = std::make_shared<Tournaments::MultipassTournamentData>();
  tournament->enabled = true;
  // With adAllowed set and two options listed, the tab is expected to make three rows; they are
  // counted at the end of the test.
  tournament->entryCost = {.tokens = 1, .adAllowed = true, .options = {{1, 2}, {3, 10}}};
  tournament->totalReward.tokens = 52.5;
  tournament->maxParticipantCount = 10;
  profile.combinedTournament->SetValue(tournament);
  MainMenuScreenEntity::Ctx ctx;
  ctx.viewAsset = views.mainMenuScreenView;
  ctx.uiRoot = uiRoot->Handle();
  ctx.profileData = profile;
  // The same property the profile holds, already set, so the tab starts with an active tournament.
  ctx.activeCombinedTournament = profile.combinedTournament;
  auto menu = MainMenuScreenEntity::Create(std::move(ctx));
  // The finish times are counted from the engine's clock, so both leagues are still running
  // whenever the test is run.
  const auto now = Engine::Time::UtcNow();
  for (auto [league, prize, left] : {std::tuple{profile.activeGameScoreLeaderboard, 25.0, std::chrono::hours(5)},
                                     std::tuple{profile.activeMedalsLeaderboard, 120.5, std::chrono::hours(72)}}) {
    auto participation = std::make_shared<Data::LeaderboardParticipationData>();
    participation->leaderboard = std::make_shared<Data::LeaderboardData>();
    participation->leaderboard->totalReward.tokens = prize;
    participation->finishTime = now + left;
    // Set after the menu was created, so the tab has to pick up a league that starts while it is
    // open.
    league->SetValue(participation);
  }
  ExpectReadable("TournamentTab");
  // The third-game screen's second step, with its free row.
  auto tutorial = TournamentEntryOptionsTutorialScreenEntity::Create(
      {views.tournamentEntryOptionsTutorialThirdGameScreenView, uiRoot->Handle(), "combined_tour_onboarding_third_game",
       profile.combinedTournament, nullptr});
  // Enough for the screen to go on from its first step, as the picture's name says.
  StepSeconds(1.1);
  ExpectReadable("ThirdGameTutorialStep2");
  {
    // Its free row lies exactly over the tab's free row (not half a row off, over two rows).
    auto rowsUnder = [](const Engine::GameObject& root) {
      // Collects the four world corners of each active option row under a root. World corners make
      // rows from two different screens comparable.
      std::vector<std::array<Engine::Vector3, 4>> corners;
      for (auto* row : root.GetComponentsInChildren<Engine::UI::RectTransform>())
        if (row->gameObject().Name() == "TournamentEntryOptionView" && row->gameObject().ActiveInHierarchy())
          corners.push_back(row->GetWorldCorners());
      return corners;
    };
    // Found by the name of its template's root object, so a change of that name has to be made
    // here as well.
    auto* tutorialView = Engine::GameObject::Find("TournamentEntryOptionsTutorialThirdGameScreenView");
    ASSERT_NE(tutorialView, nullptr);
    // The tutorial shows one row, and it is compared with the first of the tab's rows, so the free
    // row has to come first in the tab.
    const auto shown = rowsUnder(*tutorialView);
    const auto tabRows = rowsUnder(menu->View()->gameObject());
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_FALSE(tabRows.empty());
    // Comparing corner by corner catches a different size as well as a shift, within half a pixel.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(shown[0][i].x, tabRows[0][i].x, 0.5f) << "corner " << i;
      EXPECT_NEAR(shown[0][i].y, tabRows[0][i].y, 0.5f) << "corner " << i;
    }
  }
  tutorial->Dispose();
  Step();
  auto* tab = menu->View()->fastTournamentTabView.Get();
  ASSERT_NE(tab, nullptr);
  // Five hours are written as hours and minutes, while 72 hours are 3 full days and are written as
  // days.
  EXPECT_EQ(tab->proLeagueActivityView->remainingTimeValueText->GetText(), "05h 00m");
  EXPECT_EQ(tab->ultimateLeagueActivityView->remainingTimeValueText->GetText(), "03 days");
  EXPECT_EQ(menu->TournamentTab()->EntryOptions()->EntryOptions().size(), 3u);
  menu->Dispose();
  Step();
  for (auto& member : members) member->Dispose();
}

// A game entry point that lets the test play the game's part.
class LookEntryPoint : public Games::GameEntryPoint {
 public:
  // The context is inherited from the base class. The test raises the game's events through it, so
  // it is read after the host has loaded the scene.
  const Ctx& Context() const { return _ctx; }
};

// The host's screens over a game scene built from the game screen templates, as a player
// goes through them: start, play, pause, resume countdown, game over.
TEST_F(ScreenLookTest, TheHostsScreensAreReadableThroughAGame) {
  EnglishTexts english;
  ContentStorage::Assets assets;
  assets.uiViews = AppScenes::ScreenTemplates(theme);
  auto content = std::make_shared<ContentStorage>(std::move(assets));
  // These handles are empty until the scene is built and are filled by the builder below.
  Engine::ComponentHandle<LookEntryPoint> entry;
  Engine::ComponentHandle<Games::GameStartScreenView> start;
  Engine::ComponentHandle<Games::UI::GameInfoScreenView> hud;
  Engine::ComponentHandle<Games::GamePauseTimerScreenView> countdown;
  // Stores the builder under a name; it runs when the host loads that scene. It captures this
  // test's locals by reference, so the scene must not be loaded once the test has ended.
  Engine::SceneManager::RegisterScene("LookGame", [&](Engine::Scene) {
    auto& canvas = GameScreenTemplates::GameCanvas("GameCanvas");
    auto* e = canvas.AddComponent<LookEntryPoint>();
    // The 250 comes back in the pause screen's text, checked below.
    e->pauseScorePenaltySettings = {1, 250};
    // The view goes to the entry point, where the host finds it, and to the test's handle, through
    // which its texts and buttons are read.
    hud = e->gameInfoScreenView = &GameScreenTemplates::BuildHud(canvas, theme);
    start = e->gameStartScreenView = &GameScreenTemplates::BuildStartScreen(canvas, theme);
    countdown = e->gamePauseTimerScreenView = &GameScreenTemplates::BuildPauseTimerScreen(canvas, theme);
    auto* timer = Engine::GameObject::Create("Timer", &canvas).Get()->AddComponent<Games::GameOverTimerView>();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. With 3 seconds gone 3722 are left, which
    // is the 1:02:02 expected below.
    timer->durationInSeconds = 3725;
    e->gameOverTimerView = timer;
    entry = e;
  });
  // The scene's name must be the one registered above. The game's data is an empty JSON object.
  auto request = std::make_shared<Games::GameExecutionContext>("LookGame", Vornek::Framework::Json::RawJson{"{}"},
                                                               Games::GameScreensContext{});
  auto host = Games::GameEntity::Create({content, uiRoot->Handle(), request, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, std::make_shared<::Rx::ReactiveProperty<bool>>(false),
                                         std::make_shared<::Rx::ReactiveProperty<bool>>(true), nullptr, nullptr});
  // The scene is loaded over a few frames, so the entry point is looked at after them and not
  // right after Create.
  Step(3);
  ASSERT_TRUE(entry);
  const auto& game = entry->Context();
  // Seven digits make a wide score, which the HUD must fit with its separators.
  game.addScoreEvent->Notify(1234567);
  ExpectReadable("GameStart");
  ASSERT_TRUE(start->startButton->Click());
  // The click is the player's part and this trigger the game's answer. The scene has no game of
  // its own, so the test gives it.
  game.startGameTrigger->Notify();
  StepSeconds(3.5);  // the countdown of the first unpaused state ends
  ExpectReadable("GameHud");
  EXPECT_EQ(hud->scoreText->GetText(), "1,234,567");
  EXPECT_EQ(hud->gameOverTimerText->GetText(), "1:02:02");  // last second tick: 3 s in
  ASSERT_TRUE(hud->pauseButton->Click());
  ExpectReadable("GamePause");
  // The pause screen is the host's own and stands under uiRoot, so it is looked up there and not
  // through a handle from the scene builder.
  auto* pause = uiRoot->FindComponent<Games::UI::GamePauseScreenView>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->scorePenaltyText->GetText(), "Next pause costs 250 points");
  ASSERT_TRUE(pause->continueButton->Click());
  Step();
  // Continuing does not resume play at once: the countdown is shown first, and is drawn here
  // before it runs out.
  ExpectReadable("GameResumeCountdown");
  EXPECT_TRUE(countdown->gameObject().ActiveSelf());
  // Longer than the countdown, so the game is running again when its end is reported.
  StepSeconds(3.5);
  game.finishGameTrigger->Notify();
  ExpectReadable("GameOver");
  host->Dispose();
  // A few frames for the game's scene to go before the fixture is torn down.
  Step(4);
}

// The participation result screens and the league screens with a full room and league, as
// a player sees them after a game: waiting (with its tutorial), result, room leaderboard,
// win pop-up; a running game-score league and an empty medals league.
TEST_F(ScreenLookTest, TheResultAndLeagueScreensAreReadable) {
  EnglishTexts english;
  const ScreenViewsContent views = AppScenes::ScreenTemplates(theme);
  // The property's type follows from the argument. This is why texts are passed as std::string
  // below: a plain literal would make a property of const char*.
  auto property = [](auto value) { return std::make_shared<::Rx::ReactiveProperty<decltype(value)>>(value); };
  auto tournament = std::make_shared<Tournaments::MultipassTournamentData>();
  tournament->enabled = true;
  tournament->maxParticipantCount = 10;
  auto active = property(tournament);
  auto lastPlay = property(std::make_shared<Tournaments::PlayMultipassTournamentGameData>(
      Tournaments::PlayMultipassTournamentGameData{.tournament = tournament, .tokens = 1}));
  // Ten names for ten seats. Both helpers below index this list, so neither may be asked for more
  // than ten players.
  const char* names[] = {"Aria", "Bodhi", "Cleo", "Dax", "Elin", "Finn", "Gaia", "Hugo", "Iris", "Jonas"};
  // Makes a room of ten places of which the first `taken` have a player; the rest keep an empty
  // user but still carry their prize.
  auto room = [&](size_t taken, Tournaments::MultipassTournamentParticipationState state) {
    auto p = std::make_shared<Tournaments::MultipassTournamentParticipationData>();
    p->tournament = tournament;
    for (size_t i = 0; i < 10; ++i) {
      Tournaments::ParticipationPlacementData entry;
      // The chain is read from the left: 5 tokens for the first place, 2 for the next two, 0.5 for
      // the fourth and fifth, none for the others.
      entry.reward.tokens = i == 0 ? 5.0 : i < 3 ? 2.0 : i < 5 ? 0.5 : 0.0;
      entry.reward.medals = i < 3 ? 30u : 5u;
      if (i < taken)
        entry.user = {"u" + std::to_string(i),
                      names[i],
                      "",
                      static_cast<uint32_t>(i + 1),
                      static_cast<uint32_t>(4200 - 370 * i),
                      i == 4};
      p->leaderboardPlaces.push_back(entry);
    }
    p->participantCount = static_cast<int32_t>(taken);
    p->passCount = 1;
    // These values repeat the row marked as the player's own, i = 4: a score of 4200 - 370 * 4 =
    // 2720, fifth place, 0.5 tokens and 5 medals. Change them together with the rows, and keep
    // `taken` above 4, so that the own row exists.
    p->ownBestScore = 2720;
    p->ownBestPlace = 5;
    p->ownBestPlaceReward.tokens = 0.5;
    p->ownBestPlaceReward.medals = 5;
    p->state->SetValue(state);
    return p;
  };
  // False means the waiting screen's tutorial has not been seen yet, so it is shown over the first
  // room opened.
  auto tutorialSave = property(false);
  auto open = [&](const Tournaments::MultipassTournamentParticipationDataPtr& data, bool win) {
    return TournamentParticipationResultScreenEntity::Create({
        .spritesStorage = nullptr,
        .resultWaitingScreenView = views.participationResultWaitingScreenView,
        .resultScreenView = views.participationResultScreenView,
        .winScreenView = views.participationWinScreenView,
        .uiRoot = uiRoot->Handle(),
        .data = data,
        .combinedTournament = active,
        .active = property(false),
        .showWinScreen = win,
        .playerName = property(std::string("Me")),
        .playerAvatarImage = property(std::string()),
        .tutorialStep = nullptr,
        .waitingScreenTutorialSave = tutorialSave,
        .tryShowStartThirdRealTournamentScreen = nullptr,
        .lastPlayTournamentGameData = lastPlay,
        .playTournamentGameCommand = std::make_shared<::Rx::ReactiveCommand<StartTournamentGameContext>>(),
        .showSystemNotificationPopUp = nullptr,
        .keyValueStorage = nullptr,
        .analytics = nullptr,
    });
  };
  // Six of ten seats are taken and the room is open, which leads to the waiting screen.
  auto waiting = open(room(6, Tournaments::MultipassTournamentParticipationState::OPEN), false);
  StepSeconds(1);
  ExpectReadable("ParticipationWaitingTutorial");
  // Closing the tutorial uncovers the waiting screen itself for the next picture.
  ASSERT_TRUE(waiting->WaitingScreenView()->tutorialWaitingResultScreenView->closeScreenButton->Click());
  ExpectReadable("ParticipationWaiting");
  waiting->Dispose();
  Step();
  // The room is full and claimed, so this leads to the result, with the win pop-up asked for on
  // top.
  auto result = open(room(10, Tournaments::MultipassTournamentParticipationState::CLAIMED), true);
  Step();
  ExpectReadable("ParticipationWin");
  // The pop-up has to be closed before the result beneath it can be looked at.
  ASSERT_TRUE(result->WinScreenView()->closeScreenButton->Click());
  ExpectReadable("ParticipationResult");
  ASSERT_TRUE(result->ResultScreenView()->showFullLeaderboardButton->Click());
  ExpectReadable("ParticipationRoomLeaderboard");
  result->Dispose();
  Step();

  // The type picks which of the two league screens is opened, and `entries` sets how many players
  // are ranked. With 0 the league is empty.
  auto league = [&](Data::LedaerboardType type, size_t entries) {
    auto data = std::make_shared<Data::LeaderboardData>();
    data->name = type == Data::LedaerboardType::MEDALS ? "Medals" : "Top score";
    data->type = type;
    data->totalReward.tokens = 120;
    auto range = [](double tokens, uint32_t from, uint32_t to) {
      return Data::PlacementsRewardData{.reward = {.tokens = tokens, .medals = 0, .options = {}, .medalsTotal = 0},
                                        .fromPlaceIndex = from,
                                        .toPlaceIndex = to};
    };
    // The ranges count from 0 with both ends included, so they cover places 1, 2 to 3 and 4 to 8.
    // Six ranked players leave two prized places free, which the seat check below relies on.
    data->placementsRewards = {range(50, 0, 0), range(20, 1, 2), range(5, 3, 7)};
    auto p = std::make_shared<Data::LeaderboardParticipationData>();
    p->leaderboard = data;
    p->startTime =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours(9) + std::chrono::minutes(5);
    // Counted from the engine's clock, 2 days and 5 hours ahead, so the league is in progress
    // whenever the test is run.
    p->finishTime = Engine::Time::UtcNow() + std::chrono::hours(53);
    p->state->SetValue(Data::LeaderboardParticipationState::IN_PROGRESS);
    std::vector<Data::LeaderboardPlacementData> placements;
    for (size_t i = 0; i < entries; ++i) {
      Data::LeaderboardPlacementData placement;
      placement.user = {"u" + std::to_string(i),
                        names[i],
                        "",
                        static_cast<uint32_t>(i + 1),
                        static_cast<uint32_t>(9800 - 640 * i),
                        i == 3};
      // Agrees with the ranges above: 50 for the first, 20 for the next two and 5 from the fourth
      // on.
      placement.reward.tokens = i == 0 ? 50.0 : i < 3 ? 20.0 : 5.0;
      placements.push_back(placement);
    }
    // The own place counts from 1: the player is row 3 and so in place 4. It is 0 when the list is
    // too short to hold that row, as in the empty league.
    p->ownPlace->SetValue(entries > 3 ? 4 : 0);
    p->placements->SetValue(placements);
    return LeaderboardScreenEntity::Create({.spritesStorage = nullptr,
                                            .gameScoreLeaderboardViewAsset = views.gameScoreLeaderboardScreenView,
                                            .medalsLeaderboardViewAsset = views.medalsLeaderboardScreenView,
                                            .uiRoot = uiRoot->Handle(),
                                            .data = p,
                                            .showRewardsScreenCommand = nullptr,
                                            .playerName = property(std::string("Me")),
                                            .playerAvatarImage = property(std::string()),
                                            .tournamentData = active,
                                            .lastPlayTournamentGameData = lastPlay,
                                            .playLastTournamentGameCommand = nullptr,
                                            .analytics = nullptr});
  };
  auto scores = league(Data::LedaerboardType::GAME_SCORE, 6);
  ExpectReadable("LeagueGameScore");
  {
    // The free seats after the ranked rows show their prize in the ranked rows' prize column.
    auto* screen = Engine::GameObject::Find("GameScoreLeaderboardScreenView");
    ASSERT_NE(screen, nullptr);
    // The paths start at NotEmptyState, so the boxes come from the filled list. Ranked rows and
    // free seats use different element views, and this is why their columns could drift apart.
    const auto ranked = BoxOf(*screen, {"NotEmptyState", "LeaderboardElementView", "TokensRewardText"});
    const auto free = BoxOf(*screen, {"NotEmptyState", "EmptyParticipationLeaderboardElementView", "TokensText"});
    ASSERT_TRUE(ranked && free);
    EXPECT_NEAR(free->left, ranked->left, 0.5f);
    EXPECT_NEAR(free->right, ranked->right, 0.5f);
  }
  // Its hint, at the steps a player reads.
  ASSERT_TRUE(scores->ShowTutorial());
  ExpectReadable("LeagueTutorialStep1");
  // The steps change in two ways: time alone takes the hint from the first to the second and from
  // the third to the fourth, while a click leads from the second to the third.
  StepSeconds(1.1);
  ExpectReadable("LeagueTutorialStep2");
  ASSERT_TRUE(Click("Step2Button"));
  ExpectReadable("LeagueTutorialStep3");
  StepSeconds(1.1);
  ExpectReadable("LeagueTutorialStep4");
  scores->Dispose();
  Step();
  // No entries and an own place of 0, so the medals screen has to show its empty state.
  auto medals = league(Data::LedaerboardType::MEDALS, 0);
  ExpectReadable("LeagueMedalsEmpty");
  medals->Dispose();
  Step(2);
}

TEST_F(ScreenLookTest, TheTankGamesScreensAreReadable) {
  // The scene is loaded by name, so it has to be registered first.
  BattleCityScene::Register(theme);
  // Additive loading keeps the scene that is already open, and with it the objects the fixture
  // made.
  Engine::SceneManager::LoadSceneAsync(BattleCityScene::SCENE_NAME, Engine::LoadSceneMode::Additive);
  Step(3);
  auto* game = Engine::GameObject::FindObjectOfType<BattleCity::BattleCityGame>();
  // Both are needed further down: the game for its views and its world for changing the state of
  // play.
  ASSERT_TRUE(game && game->World());
  auto* start = game->startScreen.Get();
  ExpectReadable("BattleCityTutorial");
  StepSeconds(1.1);
  ASSERT_TRUE(start->tutorial->_nextPageButton->Click());
  ExpectReadable("BattleCityTutorialPage2");
  ASSERT_TRUE(start->closeTutorialButton->Click());
  ExpectReadable("BattleCityStart");
  ASSERT_TRUE(start->startGameButton->Click());
  StepSeconds(3);
  // The state of play is changed directly, because boosts and defeat would otherwise depend on how
  // the game happens to run.
  auto& manager = game->World()->MutableManager();
  manager.CollectBoost(BattleCity::Boosts::BoostType::SHIELD);
  // A second boost of another type, so that both slots are filled.
  manager.CollectBoost(BattleCity::Boosts::BoostType::SPEED_SHOOT);
  StepSeconds(2);
  // Checked before the picture, as ExpectReadable would not notice a slot that is missing. Both
  // boosts have to last beyond the 2 seconds just passed.
  EXPECT_TRUE(game->boostUI->fistBoosterSlot->gameObject().ActiveInHierarchy());
  EXPECT_TRUE(game->boostUI->secondBoosterSlot->gameObject().ActiveInHierarchy());
  ExpectReadable("BattleCityPlaying");
  // Ends the game with a chosen reason, so the out-of-fuel screen comes up without waiting for the
  // fuel to run out.
  manager.DefeatGame(BattleCity::DeadReason::FUEL_IS_END);
  StepSeconds(0.5);
  ExpectReadable("BattleCityOutOfFuel");
}

// Within the loading screen's 0.6 s minimum: a second in, start-up may have ended and closed it.
TEST(ScreenshotCommandTest, HeadlessScreenshotWritesAPictureOfTheLoadingScreen) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // directories.
  const auto dir = std::filesystem::temp_directory_path() / ("quintar-shot-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto shot = dir / "shot.png";
  // A data directory of its own makes the program start without saved data and leaves the user's
  // alone. The program's output is discarded.
  const std::string command = std::string(QUINTAR_EXE) + " --data-dir " + (dir / "data").string() +
                              " --headless --screenshot " + shot.string() + " --quit-after 0.3 >/dev/null 2>&1";
  // Zero means that the command could be started and that the program itself ended without an
  // error.
  ASSERT_EQ(std::system(command.c_str()), 0);
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Converted so that each pixel is four bytes in the order red, green, blue, alpha, whatever
  // format the PNG was loaded in; the reader below depends on it.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The command names no size, so this checks the size the program uses by default.
  EXPECT_EQ(picture->w, kWidth);
  EXPECT_EQ(picture->h, kHeight);
  auto at = [&](int x, int y) {
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  // The loading screen covers it: the theme's background, and ink in the middle (spinner, caption).
  const Theme theme = Theme::Load(QUINTAR_ASSETS_DIR);
  EXPECT_EQ(at(5, 5), ToRgba(theme.colors.background));
  int ink = 0;
  // Looks down one column at x = 270, from row 480 to row 639, and counts what is not background.
  // More than 10 such pixels are asked for, so a few odd ones are not enough.
  for (int y = kHeight / 2; y < kHeight * 2 / 3; ++y) ink += !(at(kWidth / 2, y) == ToRgba(theme.colors.background));
  EXPECT_GT(ink, 10);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(loaded);
  std::filesystem::remove_all(dir);
}

}  // namespace
