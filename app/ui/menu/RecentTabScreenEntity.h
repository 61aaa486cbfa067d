// The recent tab of the main menu: a row per running multipass participation (the
// activities' running list) and, below a title the hide-history switch can hide, a row per
// finished tournament of the activity history. The rows follow both collections; the
// switch's choice is kept in the server-synced store ("SHOW_HISTORY_TOURNAMENTS"). The menu
// builds it on its layout's page and it lives as long as the menu.
//
//   AddUnsafe(RecentTabScreenEntity::Create({.view = page, .showHistoryTournaments = show, ...}));
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/competition/activities/ActivityData.h"
#include "app/profile/data/ProfileData.h"
#include "app/profile/storage/IKeyValueStorage.h"
#include "app/ui/menu/RecentTabScreenView.h"
#include "app/ui/menu/TournamentActivityElementView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveTrigger.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class RecentTabScreenEntity : public Framework::BaseDisposable {
 public:
  using Participation = Data::ProfileData::ParticipationPtr;
  using ActivityPtr = Data::ProfileData::ActivityPtr;

  static constexpr const char* SHOW_HISTORY_TOURNAMENTS = "SHOW_HISTORY_TOURNAMENTS";

  struct Ctx {
    Engine::ComponentHandle<RecentTabScreenView> view;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> showHistoryTournaments;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> applicationScreensDisplayState;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<Participation>> tournamentActivities;
    std::shared_ptr<::Rx::IReadOnlyReactiveCollection<ActivityPtr>> historyActivities;
    std::shared_ptr<Framework::Rx::IReadOnlyReactiveTrigger> tournamentsRepositoryUpdated;
    std::shared_ptr<::Rx::IReactiveCommand<Participation>> showParticipationResultScreenCommand;
    std::shared_ptr<IKeyValueStorage> keyValueStorage;  // the server-synced store
  };

  // Throws ArgumentNullException naming the first missing member (the view apart: without it
  // the tab shows nothing).
  static std::shared_ptr<RecentTabScreenEntity> Create(Ctx ctx);

  // The rows on screen, by participation id (running) and by activity source id (history).
  const std::map<std::string, Engine::ComponentHandle<TournamentActivityElementView>>& RecentRows() const {
    return recentElementsViews;
  }
  const std::map<std::string, Engine::ComponentHandle<TournamentActivityElementView>>& HistoryRows() const {
    return historyElementsViews;
  }

 private:
  using Row = Engine::ComponentHandle<TournamentActivityElementView>;

  explicit RecentTabScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Construct();
  Row CreateRow(const Framework::ViewTemplate& rowTemplate, const Engine::GameObjectHandle& root,
                const Participation& participation);
  void AddRecent(const Participation& participation);
  void RemoveRecent(const Participation& participation);
  void AddHistory(const ActivityPtr& activity);
  void RemoveHistory(const ActivityPtr& activity);
  void SortRecent();
  void SortHistory();
  void Layout();

  Ctx _ctx;
  std::map<std::string, Participation> recentElements;
  std::map<std::string, Row> recentElementsViews;
  std::map<std::string, std::shared_ptr<Activities::TournamentActivityData>> historyElements;
  std::map<std::string, Row> historyElementsViews;
  std::shared_ptr<Framework::Rx::ReactiveTrigger> updateElementsTrigger;
};

}  // namespace Vornek::Quintar::UI
