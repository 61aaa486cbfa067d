/*
 * Drives the main menu through simulated clicks, drags and timed steps, and checks which tab is
 * selected, where the tabs stand and what is reported or opened. Most tests call Build, which
 * creates the menu from the fixture's profile, commands and launch settings; changing those shared
 * properties afterwards reaches the menu through its subscriptions. The last two tests skip Build
 * and assemble single widgets under the UI root. Slides and timers need StepSeconds to advance
 * before their results can be read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScreenFixture.h"
#include "app/ui/menu/AutoClickButton.h"
#include "app/ui/menu/MainMenuScreenEntity.h"
#include "app/ui/menu/MenuTemplates.h"
#include "app/ui/menu/RichTextHyperlinks.h"
#include "app/ui/menu/Switch.h"
#include "app/ui/menu/TabsCarouselChildScrollRectView.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "support/AppAnalyticsScope.h"
#include "support/MemoryKeyValueStorage.h"

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::UI;
using Engine::Vector2;

namespace {

// T is deduced from an argument, as in Property(true), but has to be written out when the default
// value is wanted.
template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = {}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

class MainMenuTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    analytics = std::make_unique<TestSupport::AppAnalyticsScope>();
    MenuTemplates::AddTo(views);
    // Assemble passes the disposables it creates to the callback; the fixture keeps them alive
    // during the test and disposes them in TearDown.
    profile = Data::ProfileData::Assemble(
        {Property<std::string>(), Property(true), Property(false), Property(false), Property(false)},
        [this](::Rx::DisposablePtr member) { members.push_back(std::move(member)); });
    // Launch links are ignored while the tutorial runs, so tests start with it completed.
    profile.tutorialStep->SetValue(Data::TutorialStep::COMPLETED);
  }
  void TearDown() override {
    // The menu goes first, while the profile and analytics it was given still exist. It is null in
    // tests that do not call Build.
    if (menu) menu->Dispose();
    Step();
    for (auto& member : members) member->Dispose();
    analytics.reset();
    ScreenFixture::TearDown();
  }

  // Kept apart from SetUp so that a test can change the profile or the launch settings before the
  // menu exists.
  void Build() {
    MainMenuScreenEntity::Ctx ctx;
    ctx.viewAsset = views.mainMenuScreenView;
    ctx.uiRoot = UiRootHandle();
    ctx.profileData = profile;
    ctx.showNotificationsScreenCommand = notifications;
    ctx.showShopScreenCommand = shop;
    ctx.showProfileSettingsScreenCommand = settings;
    ctx.startupSettings = startupSettings;
    ctx.analytics = analytics->facade;
    ctx.keyValueStorage = std::make_shared<TestSupport::MemoryKeyValueStorage>();
    menu = MainMenuScreenEntity::Create(std::move(ctx));
    Step();
  }
  MainMenuScreenView& View() { return *menu->View(); }
  TabsCarouselView& Carousel() { return *View().tabsCarouselView.Get(); }
  // Which tab's buttons show as selected, or -1 when not exactly one does.
  int SelectedTabButtons() {
    auto& v = View();
    // The order of the pairs is the tab index that is returned: 0 for tournaments, 1 for recent, 2
    // for withdraw, which is the wallet tab.
    const std::pair<Engine::GameObjectHandle*, Engine::GameObjectHandle*> groups[] = {
        {&v.selectedFreeTournamentTabButtonGroup, &v.deselectedFreeTournamentTabButtonGroup},
        {&v.selectedRecentTabButtonGroup, &v.deselectedRecentTabButtonGroup},
        {&v.selectedWithdrawTabButtonGroup, &v.deselectedWithdrawTabButtonGroup}};
    int selected = -1, count = 0;
    for (int i = 0; i < 3; ++i) {
      bool on = (*groups[i].first)->ActiveSelf();
      // The two groups of a tab must be opposite, so both showing or both hidden fails here even
      // when the returned index looks right.
      EXPECT_NE(on, (*groups[i].second)->ActiveSelf()) << "tab " << i;
      if (on) selected = i, ++count;
    }
    return count == 1 ? selected : -1;
  }
  // A tab's index is its child index under the carousel; x is 0 for the tab in view.
  float TabX(size_t i) {
    return Engine::UI::RectTransform::Of(*Carousel().gameObject().GetChild(i)).AnchoredPosition().x;
  }

  std::unique_ptr<TestSupport::AppAnalyticsScope> analytics;
  ScreenViewsContent views;
  Data::ProfileData profile;
  std::vector<::Rx::DisposablePtr> members;
  std::shared_ptr<::Rx::ReactiveCommand<>> notifications = std::make_shared<::Rx::ReactiveCommand<>>();
  std::shared_ptr<::Rx::ReactiveCommand<UI::ShowScreenCtx>> shop =
      std::make_shared<::Rx::ReactiveCommand<UI::ShowScreenCtx>>();
  std::shared_ptr<::Rx::ReactiveCommand<>> settings = std::make_shared<::Rx::ReactiveCommand<>>();
  std::shared_ptr<::Rx::ReactiveProperty<Vornek::Framework::StartupSettings>> startupSettings =
      Property<Vornek::Framework::StartupSettings>();
  std::shared_ptr<MainMenuScreenEntity> menu;
};

}  // namespace

TEST_F(MainMenuTest, ASwipeOfMoreThanHalfTheWidthSelectsTheNextTabAndSlidesHome) {
  Build();
  std::vector<uint32_t> raised;
  Carousel().selectedTabChanged.Add([&](uint32_t index) { raised.push_back(index); });
  float width = Carousel().Width();
  ASSERT_GT(width, 0);
  // Width is in canvas units, while the drag takes screen distances, so the drags below are
  // multiplied by the canvas scale.
  float scale = Engine::UI::Canvas::ScaleFactorOf(Carousel().gameObject());

  // Right on the first tab: nothing moves, nothing is raised.
  EXPECT_TRUE(Engine::UI::EventSystem::DragBy(Carousel().gameObject(), {width * scale, 0}, 4));
  Step();
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(TabX(0), 0);

  // Left by just over half the width: tab 1, its buttons selected, homes one width left.
  EXPECT_TRUE(Engine::UI::EventSystem::DragBy(Carousel().gameObject(), {-(width / 2 + 10) * scale, 0}, 5));
  EXPECT_EQ(raised, (std::vector<uint32_t>{1}));
  EXPECT_EQ(Carousel().CurrentSelectedTab(), 1u);
  EXPECT_EQ(SelectedTabButtons(), 1);
  // A tab's home is its distance from the selected index times the width: with tab 1 selected, tab
  // 0 is at -width and tab 2 at +width.
  EXPECT_EQ(Carousel().AnchoredPositions(), (std::vector<Vector2>{{-width, 0}, {0, 0}, {width, 0}}));
  // Released, the tabs slide to their new homes in 0.2 s.
  float released = width - (width / 2 + 10);
  EXPECT_NEAR(TabX(1), released, 0.5);
  // Halfway through the slide the tab must be strictly between its release point and home; the
  // next 0.12 s brings the total to 0.22 s, past the end.
  StepSeconds(0.1);
  EXPECT_LT(TabX(1), released);
  EXPECT_GT(TabX(1), 0);
  StepSeconds(0.12);
  EXPECT_FLOAT_EQ(TabX(1), 0);
  EXPECT_FLOAT_EQ(TabX(0), -width);

  // The tab buttons switch without raising the carousel's event.
  EXPECT_TRUE(Click("SelectWalletTabButton"));
  StepSeconds(0.3);
  EXPECT_EQ(SelectedTabButtons(), 2);
  EXPECT_FLOAT_EQ(TabX(2), 0);
  EXPECT_EQ(raised, (std::vector<uint32_t>{1}));
}

TEST_F(MainMenuTest, ALaunchLinkSelectsItsTabOnceTheTutorialIsComplete) {
  struct Case {
    const char* what;
    Data::TutorialStep step;
    std::string path;
    std::map<std::string, std::string> arguments;
    int tab;  // -1: the link is ignored (the tab stays where it was)
    size_t pushReports;
  };
  // An unknown tab name still opens the first tab, whereas a wrong path, a wrong screen or a
  // running tutorial leaves the selection alone.
  const Case cases[] = {
      {"wallet", Data::TutorialStep::COMPLETED, "open", {{"screen", "main"}, {"tab", "wallet"}}, 2, 0},
      {"recent with a push",
       Data::TutorialStep::COMPLETED,
       "open",
       {{"screen", "main"}, {"tab", "recent"}, {"push_id", "n-7"}},
       1,
       1},
      {"unknown tab", Data::TutorialStep::COMPLETED, "open", {{"screen", "main"}, {"tab", "shop"}}, 0, 0},
      {"tutorial running", Data::TutorialStep::REAL_GAME, "open", {{"screen", "main"}, {"tab", "wallet"}}, -1, 0},
      {"other path", Data::TutorialStep::COMPLETED, "paypal", {{"screen", "main"}, {"tab", "wallet"}}, -1, 0},
      {"other screen", Data::TutorialStep::COMPLETED, "open", {{"screen", "shop"}, {"tab", "wallet"}}, -1, 0},
  };
  Build();
  for (const auto& c : cases) {
    View().ShowTab(MainMenuTabType::Recent, false);  // somewhere else than every case's tab
    if (c.tab == 1) View().ShowTab(MainMenuTabType::Tournament, false);
    // Read before the tutorial step changes, so a tab switch caused by the step alone would also
    // be noticed. In "other path" the step returns to COMPLETED while the wallet link of an
    // earlier case is still held, and the tab must stay at 1.
    int before = SelectedTabButtons();
    size_t reportsBefore = analytics->Count("notification_app_open");
    profile.tutorialStep->SetValue(c.step);
    // The step has to be set first, because setting the link is what makes the menu handle it.
    startupSettings->SetValue({.absoluteUrl = "quintar://" + c.path, .targetPath = c.path, .arguments = c.arguments});
    StepSeconds(0.3);
    int expected = c.tab < 0 ? before : c.tab;
    EXPECT_EQ(SelectedTabButtons(), expected) << c.what;
    EXPECT_FLOAT_EQ(TabX(expected), 0) << c.what;
    // The event count carries over from case to case, so only the difference belongs to this one.
    // Just the link with a push_id adds 1.
    EXPECT_EQ(analytics->Count("notification_app_open") - reportsBefore, c.pushReports) << c.what;
  }
  EXPECT_EQ(analytics->Field("notification_app_open", "notification_id"), "n-7");
}

TEST_F(MainMenuTest, ALinkAtStartUpOpensItsTabWithoutTheCarouselUndoingIt) {
  // Set before Build, so the link is already waiting when the menu is created, and the carousel's
  // own start must not move the selection back to the first tab.
  startupSettings->SetValue(
      {.absoluteUrl = "quintar://open", .targetPath = "open", .arguments = {{"screen", "main"}, {"tab", "wallet"}}});
  Build();
  StepSeconds(0.3);
  EXPECT_EQ(SelectedTabButtons(), 2);
  EXPECT_FLOAT_EQ(TabX(2), 0);
}

TEST_F(MainMenuTest, TheTopBarShowsBalanceAndNewResultsAndOpensItsScreens) {
  Build();
  auto& bar = *menu->AppBar()->View();
  struct Case {
    int32_t count;
    bool empty, badge;
  };
  // Zero shows the empty state and 3 shows the badge, but -1 shows neither container.
  for (auto c : {Case{0, true, false}, Case{3, false, true}, Case{-1, false, false}}) {
    profile.newActivitiesCount->SetValue(c.count);
    EXPECT_EQ(bar.emptyNotificationsContainer->ActiveSelf(), c.empty) << c.count;
    EXPECT_EQ(bar.notEmptyNotificationsContainer->ActiveSelf(), c.badge) << c.count;
    EXPECT_EQ(bar.newActivitiesCountContainer->ActiveSelf(), c.badge) << c.count;
  }
  // The loop ended on -1, so a positive count is needed again to check the number.
  profile.newActivitiesCount->SetValue(3);
  EXPECT_EQ(bar.newActivitiesCountText->GetText(), "3");
  // Amounts are rounded to two decimals without a thousands separator: 1234.567 becomes $1234.57.
  for (auto [tokens, text] : {std::pair{12.5, "$12.50"}, std::pair{0.0, "$0.00"}, std::pair{1234.567, "$1234.57"}}) {
    profile.tokens->SetValue(tokens);
    EXPECT_EQ(bar.tokensText->GetText(), text);
  }

  // One list for all three commands, so a button that fires the wrong command, or fires twice,
  // also fails the comparison.
  std::vector<std::string> opened;
  notifications->Subscribe([&](const ::Rx::Unit&) { opened.push_back("notifications"); });
  shop->Subscribe([&](const UI::ShowScreenCtx& ctx) { opened.push_back("shop " + ctx.source); });
  settings->Subscribe([&](const ::Rx::Unit&) { opened.push_back("settings"); });
  EXPECT_TRUE(Click("OpenNotificationsScreenButton"));
  EXPECT_TRUE(Click("OpenShopButton"));
  EXPECT_TRUE(Click("OpenProfileSettingsButton"));
  EXPECT_EQ(opened, (std::vector<std::string>{"notifications", "shop combined_main", "settings"}));
}

TEST_F(MainMenuTest, SmallWidgets) {
  auto& root = UiRoot();
  // Switch: a click flips it; setting the same value still reports it.
  auto* toggle = AddButton(root, "SwitchObject")->gameObject().AddComponent<Switch>();
  auto* on = &AddPanel(root, "On");
  auto* off = &AddPanel(root, "Off");
  toggle->activeStateObjects = {on};
  toggle->disabledStateObjects = {off};
  std::vector<bool> reported;
  toggle->OnActiveChanged = [&](bool v) { reported.push_back(v); };
  toggle->SetActive(false);
  toggle->SetActive(false);
  Engine::UI::EventSystem::Click(toggle->gameObject());
  // The second false is the repeated value, and true comes from the click that flips the switch.
  EXPECT_EQ(reported, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  // With clicks disabled the switch ignores the pointer and stays on from the previous click.
  toggle->PointerClickEnabled = false;
  Engine::UI::EventSystem::Click(toggle->gameObject());
  EXPECT_TRUE(toggle->IsActive());

  // Auto-click: presses after its time; switched off before, it presses nothing and starts over.
  auto* button = AddButton(root, "AutoButton");
  int clicks = 0;
  button->AddOnClick([&] { ++clicks; });
  auto* autoClick = button->gameObject().AddComponent<AutoClickButton>();
  autoClick->button = button;
  autoClick->imageProgress = button->gameObject().GetComponent<Engine::UI::Image>();
  autoClick->autoClickTime = 1;
  StepSeconds(0.5);
  // Half of the one-second time fills half of the image; the tolerance allows for whole frames.
  EXPECT_NEAR(autoClick->imageProgress->FillAmount(), 0.5, 0.05);
  button->gameObject().SetActive(false);
  // Had time kept running while hidden, 0.5 + 1 seconds would have passed the limit and pressed
  // the button.
  StepSeconds(1);
  EXPECT_EQ(clicks, 0);
  button->gameObject().SetActive(true);
  // Had the first 0.5 s been kept, this would make 1.4 s and a click. Starting from zero it is 0.9
  // s, and the next 0.2 s crosses the limit once.
  StepSeconds(0.9);
  EXPECT_EQ(clicks, 0);
  StepSeconds(0.2);
  EXPECT_EQ(clicks, 1);

  // Rich-text links: a click on a link calls back with its id.
  auto& labelObject = AddPanel(root, "Terms");
  auto* label = labelObject.AddComponent<Engine::UI::Text>();
  label->SetText(R"(Read the <link="terms">terms</link>.)");
  auto* links = labelObject.AddComponent<RichTextHyperlinks>();
  std::string clicked;
  links->onLinkClick = [&](const std::string& id) { clicked = id; };
  EXPECT_TRUE(label->ClickLink("terms"));
  EXPECT_EQ(clicked, "terms");
}

TEST_F(MainMenuTest, AScrollListInATabKeepsVerticalDragsAndHandsHorizontalOnesToTheCarousel) {
  // A carousel built by hand from three bare panels, without the menu around it.
  auto& carouselObject = AddPanel(UiRoot(), "Carousel");
  auto* carousel = carouselObject.AddComponent<TabsCarouselView>();
  AddPanel(carouselObject, "First");
  auto& second = AddPanel(carouselObject, "Second");
  AddPanel(carouselObject, "Third");
  // A tall list on the first tab.
  auto& listObject = AddPanel(*carouselObject.GetChild(0), "List");
  auto& content = AddPanel(listObject, "Content");
  // Lowers the bottom edge by 3000 units, so the content is taller than its viewport and has room
  // to scroll.
  Engine::UI::RectTransform::Of(content).SetOffsetMin({0, -3000});
  auto* list = listObject.AddComponent<Engine::UI::ScrollRect>();
  list->SetContent(&Engine::UI::RectTransform::Of(content));
  list->SetViewport(&Engine::UI::RectTransform::Of(listObject));
  second.SetActive(false);  // the carousel shows every tab
  Step();
  ASSERT_TRUE(second.ActiveSelf());
  // The test does not add this component itself; it has to be on the list's object once the
  // carousel has run its step.
  ASSERT_NE(listObject.GetComponent<TabsCarouselChildScrollRectView>(), nullptr);
  float width = carousel->Width();

  // Mostly vertical, 400 against 10, so the list scrolls and the tab stays.
  Engine::UI::EventSystem::DragBy(listObject, {10, 400}, 4);
  Step();
  EXPECT_EQ(carousel->CurrentSelectedTab(), 0u);
  EXPECT_NE(list->NormalizedPosition().y, 1.0f) << "the list did not scroll";

  // Now the horizontal part is far larger than 5 and passes half the width, so the same list hands
  // the drag on and the next tab is selected.
  Engine::UI::EventSystem::DragBy(listObject, {-(width / 2 + 20), 5}, 4);
  EXPECT_EQ(carousel->CurrentSelectedTab(), 1u);
  // Handing a drag to the carousel must not leave the list switched off, or it could not scroll
  // afterwards.
  EXPECT_TRUE(list->Enabled());
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(second).AnchoredPosition().x, 0);
}
