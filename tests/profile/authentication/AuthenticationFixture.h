// Authentication with the members the profile entity passes it, on a loopback runtime with
// the analytics facade (its events recorded) and the engine's preference store of a fresh
// data folder. Each screen-facing member is recorded: loading screen shows and hides, the
// no-internet retries, the deleted-account close actions, the switches to initialisation.
// The backend is whatever answers at the base address the test gives.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "app/profile/authentication/AuthenticationPm.h"
#include "engine/Preferences.h"
#include "profile/api/ProfileTestEnv.h"
#include "support/AppAnalyticsScope.h"

namespace AuthenticationTests {

using namespace Vornek::Quintar;
using namespace Vornek::Quintar::Authentication;
namespace FRx = Vornek::Framework::Rx;
namespace Preferences = Engine::Preferences;
using ProfileTests::AuthProperty;

// The authentication part is wired here to real events, a real preference store and recorders in
// place of the screens. Derived fixtures supply the backend address; CreatePm then builds the part
// around the shared members, and tests drive it by notifying triggers. What it asks of the screens
// lands in the journal in order, while retry and close actions are kept for the test to call. The
// current pair is read from authData, the stored one from the database file and the analytics
// events from the receiver.
class AuthenticationFixture : public ::testing::Test {
 protected:
  using States = std::vector<OperationState>;

  AuthenticationFixture() {
    // Members are initialised before this body runs, so the events already exist. Subscribing
    // here, ahead of CreatePm, means that nothing the part announces is missed.
    showLoading->Subscribe([this] { journal.push_back("show loading"); });
    hideLoading->Subscribe([this] { journal.push_back("hide loading"); });
    accountDeleted->Subscribe([this] { journal.push_back("account deleted"); });
    showNoInternet->Subscribe([this](const std::function<void()>& retry) {
      journal.push_back("no internet");
      // The action is stored and not called, so the test decides when the player retries, or
      // whether it happens at all.
      retries.push_back(retry);
    });
    showDeletedAccount->Subscribe([this](const std::function<void()>& close) {
      journal.push_back("deleted account screen");
      closes.push_back(close);
    });
    loadingType->Subscribe([this](const Vornek::Framework::LoadingScreenType& type) { loadingTypes.push_back(type); });
  }

  ~AuthenticationFixture() override {
    // The part goes first because it uses everything disposed of after it. It may be null, when no
    // test created it or a derived destructor has reset it.
    if (pm) pm->Dispose();
    analytics->Dispose();
    // The events carry different argument types, so the list holds them through their common base.
    // The pointers own nothing; the shared pointers below still do.
    for (auto* member : std::initializer_list<::Rx::IDisposable*>{
             authenticate.get(), signIn.get(), removeProfile.get(), signOut.get(), accountDeleted.get(),
             showDeletedAccount.get(), showNoInternet.get(), showLoading.get(), hideLoading.get(), loadingType.get()})
      member->Dispose();
  }

  void CreatePm(const std::string& baseUrl) {
    // Designated initialisers must follow the order in which the members are declared. The part
    // listens to the fixture's shared events, so a test that creates a second one has to dispose
    // of the first, or both would answer the same trigger. Only the profile client is given
    // authData; the authentication client works without a signed-in pair.
    pm = AuthenticationPm::Create({
        .authData = authData,
        .authenticateUserTrigger = authenticate,
        .signInEvent = signIn,
        .removeProfileEvent = removeProfile,
        .signOutTrigger = signOut,
        .accountDeletedTrigger = accountDeleted,
        .showDeletedAccountScreen = showDeletedAccount,
        .switchToInitializingState = [this] { journal.push_back("switch"); },
        .showNoInternetConnectionScreenEvent = showNoInternet,
        .showLoadingScreen = showLoading,
        .hideLoadingScreen = hideLoading,
        .setLoadingScreenType = loadingType,
        .profileApiClient = std::make_shared<ProfileApiClient>(baseUrl, authData),
        .apiClient = std::make_shared<AuthenticationApiClient>(baseUrl),
        .analytics = analytics,
    });
  }

  // A stored pair from an earlier run, on disk.
  static void StorePair(const std::string& id, const std::string& token) {
    Preferences::SetString(AuthenticationPm::USER_ID_KEY, id);
    Preferences::SetString(AuthenticationPm::AUTHENTICATION_TOKEN_KEY, token);
    // Saving at once puts the pair on disk, where OnDisk and a restarted store can find it.
    Preferences::Save();
  }
  // Signs in with a stored anonymous pair, as a start-up with an earlier account would.
  void StartSignedIn(const std::string& baseUrl, const std::string& id, const std::string& token) {
    // The pair must be stored before the part authenticates, or the part would ask the backend for
    // a new account.
    StorePair(id, token);
    CreatePm(baseUrl);
    authenticate->Notify();
    // Drops only the start-up entries, so the test's journal begins with its own actions. Recorded
    // events, retries and loading types are kept.
    journal.clear();
  }

  // What the database file holds under the key, read past the store's memory copy.
  static std::optional<std::string> OnDisk(const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    // Opened read-only, so looking can neither create nor change the file. A failed open gives
    // nullopt, the same result as a key that is not there.
    if (sqlite3_open_v2(Preferences::FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* select = nullptr;
      sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &select, nullptr);
      // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // The text belongs to the statement and is gone once it is finalised, so it is copied into
      // the string first.
      if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      sqlite3_finalize(select);
    }
    // Reached after a failed open too, since SQLite can hand back a handle even then.
    sqlite3_close(db);
    return value;
  }

  std::function<void(OperationState)> Recorder(States& states) {
    // The vector is captured by reference and has to outlive every call of the recorder.
    return [&states](OperationState state) { states.push_back(state); };
  }
  // The marker makes a missing pair show up as a readable mismatch instead of a null dereference.
  std::string UserId() const { return authData->Value() ? authData->Value()->userId : "<none>"; }
  std::string Token() const { return authData->Value() ? authData->Value()->token : "<none>"; }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    // Other analytics events are left out, so a test can compare the order of these two without
    // knowing what else is sent.
    for (const auto& event : receiver->events)
      if (event.name == "account_login" || event.name == "delete_user") names.push_back(event.name);
    return names;
  }
  std::string EventField(const std::string& event, const std::string& key) const {
    auto sent = receiver->Named(event);
    // The last event of that name counts. "<not sent>" and "<absent>" keep a missing event apart
    // from an event that lacks the key.
    if (sent.empty()) return "<not sent>";
    const auto* value = sent.back().data.Find(key);
    return value ? value->ToString() : "<absent>";
  }
  // The last "deleted_user" user property pushed to the providers.
  std::string DeletedUserFlag() const {
    // Searched from the newest push backwards, so the first hit is the latest value.
    for (auto it = receiver->userProperties.rbegin(); it != receiver->userProperties.rend(); ++it)
      if (const auto* value = it->Find("deleted_user")) return value->ToString();
    return "<never set>";
  }

  ProfileTests::ProfileTestEnv env;
  // Has to stay above the next three members, which are initialised from it.
  TestSupport::AppAnalyticsScope analyticsScope;
  std::shared_ptr<TestSupport::RecordingAnalyticsReceiver> receiver = analyticsScope.receiver;
  std::shared_ptr<LocalKeyValueStorage> storage = analyticsScope.storage;
  std::shared_ptr<Analytics::QuintarAnalyticsService> analytics = analyticsScope.facade;

  // Starts without a pair, as on a first run.
  std::shared_ptr<AuthProperty> authData = std::make_shared<AuthProperty>();
  std::shared_ptr<FRx::ReactiveTrigger> authenticate = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveEvent<LoginData, AuthenticationPm::StateCallback>> signIn =
      std::make_shared<FRx::ReactiveEvent<LoginData, AuthenticationPm::StateCallback>>();
  std::shared_ptr<FRx::ReactiveEvent<AuthenticationPm::StateCallback>> removeProfile =
      std::make_shared<FRx::ReactiveEvent<AuthenticationPm::StateCallback>>();
  std::shared_ptr<FRx::ReactiveTrigger> signOut = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> accountDeleted = std::make_shared<FRx::ReactiveTrigger>();
  // Carries the action to run when the screen closes, in the same event type that the no-internet
  // screen uses for its retry.
  std::shared_ptr<AuthenticationPm::RetryEvent> showDeletedAccount = std::make_shared<AuthenticationPm::RetryEvent>();
  std::shared_ptr<AuthenticationPm::RetryEvent> showNoInternet = std::make_shared<AuthenticationPm::RetryEvent>();
  std::shared_ptr<FRx::ReactiveTrigger> showLoading = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveTrigger> hideLoading = std::make_shared<FRx::ReactiveTrigger>();
  std::shared_ptr<FRx::ReactiveEvent<Vornek::Framework::LoadingScreenType>> loadingType =
      std::make_shared<FRx::ReactiveEvent<Vornek::Framework::LoadingScreenType>>();
  // Null until CreatePm is called, so a test can prepare the store or the answers first.
  std::shared_ptr<AuthenticationPm> pm;

  // What the screens and the profile entity were asked to do, in order.
  std::vector<std::string> journal;
  std::vector<std::function<void()>> retries;
  std::vector<std::function<void()>> closes;
  std::vector<Vornek::Framework::LoadingScreenType> loadingTypes;
};

}  // namespace AuthenticationTests
