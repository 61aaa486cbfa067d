/*
 * Keeps the rows of the recent tab in step with two reactive collections and places them by hand.
 * At the start it loads the stored show-history choice, fills both lists, and then subscribes to
 * later changes. Each addition creates a row, sorts its list and lays out the page; a removal
 * needs no sort, since the remaining rows keep their order. For each list one map holds the data
 * and another the rows, under the same ids, and both have to be changed together. The layout
 * depends on the row maps and on the show-history value, so it has to run after either changes.
 */
#include "app/ui/menu/RecentTabScreenEntity.h"

#include <algorithm>
#include <vector>

#include "framework/core/Debug.h"
#include "framework/core/Exceptions.h"

namespace Vornek::Quintar::UI {

namespace {

// Does nothing when the handle is empty or its object is gone.
void SetActive(const Engine::GameObjectHandle& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// The map entry goes even when the row's object is already gone, so the map's size stays right for
// the layout. An unknown id is ignored.
template <class Row>
void DestroyRow(std::map<std::string, Row>& rows, const std::string& id) {
  auto found = rows.find(id);
  if (found == rows.end()) return;
  if (auto* row = found->second.Get()) Engine::Destroy(&row->gameObject());
  rows.erase(found);
}

}  // namespace

// The checks run in the order of this list, which decides the name thrown when several members are
// missing. The repository trigger is not in it because Construct subscribes to it only when it is
// set.
std::shared_ptr<RecentTabScreenEntity> RecentTabScreenEntity::Create(Ctx ctx) {
  const std::pair<bool, const char*> required[] = {
      {!ctx.showHistoryTournaments, "showHistoryTournaments"},
      {!ctx.tournamentActivities, "tournamentActivities"},
      {!ctx.historyActivities, "historyActivities"},
      {!ctx.keyValueStorage, "keyValueStorage"},
  };
  for (const auto& [missing, name] : required)
    if (missing) throw Framework::ArgumentNullException(name);
  auto entity = std::shared_ptr<RecentTabScreenEntity>(new RecentTabScreenEntity(std::move(ctx)));
  entity->Construct();
  return entity;
}

void RecentTabScreenEntity::Construct() {
  // Has to exist before the first row is made, as CreateRow hands it to each row.
  updateElementsTrigger = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  auto* view = _ctx.view.Get();
  if (!view) {
    ::Debug::LogError("RecentTabScreenEntity: the menu has no recent tab page, the tab stays empty");
    // Without a page nothing is loaded or subscribed, and the show-history value stays as the
    // caller set it.
    return;
  }

  // With nothing stored the history is hidden. The switch means the opposite of the stored value:
  // shown = false turns it on.
  const bool shown = _ctx.keyValueStorage->Load<bool>(SHOW_HISTORY_TOURNAMENTS, false);
  _ctx.showHistoryTournaments->SetValue(shown);
  if (auto* hide = view->hideHistoryTournamentsSwitch.Get()) {
    // Set before the handler is attached, so that showing the loaded state does not write it back
    // to the store.
    hide->SetActive(!shown);
    hide->OnActiveChanged = [this](bool hidden) {
      _ctx.showHistoryTournaments->SetValue(!hidden);
      _ctx.keyValueStorage->Save(SHOW_HISTORY_TOURNAMENTS, !hidden);
    };
    // The switch is the menu's and may outlive the tab.
    AddUnsafe(::Rx::Disposable::Create([handle = view->hideHistoryTournamentsSwitch] {
      // The handler captures this, so a tap after the tab is gone would reach a dead object. The
      // clean-up itself captures only the handle, which comes back empty if the switch went first.
      if (auto* s = handle.Get()) s->OnActiveChanged = nullptr;
    }));
  }

  // The entries already present are added first and then sorted and laid out once, not once per
  // row.
  _ctx.tournamentActivities->ForEach([this](const Participation& p) { AddRecent(p); });
  SortRecent();
  Layout();
  _ctx.historyActivities->ForEach([this](const ActivityPtr& a) { AddHistory(a); });
  SortHistory();
  Layout();

  // The update is passed on through the tab's own trigger, which the rows listen to; the rows
  // themselves are not rebuilt.
  if (_ctx.tournamentsRepositoryUpdated)
    AddUnsafe(_ctx.tournamentsRepositoryUpdated->Subscribe([this] { updateElementsTrigger->Notify(); }));
  AddUnsafe(_ctx.tournamentActivities->ObserveAdd()->Subscribe([this](const auto& added) {
    AddRecent(added.Value);
    SortRecent();
    Layout();
  }));
  AddUnsafe(_ctx.tournamentActivities->ObserveRemove()->Subscribe([this](const auto& removed) {
    RemoveRecent(removed.Value);
    Layout();
  }));
  AddUnsafe(_ctx.historyActivities->ObserveAdd()->Subscribe([this](const auto& added) {
    // The history also holds other kinds of activity. AddHistory would skip them as well, but
    // leaving here saves a sort and a layout that change nothing.
    if (!std::dynamic_pointer_cast<Activities::TournamentActivityData>(added.Value)) return;
    AddHistory(added.Value);
    SortHistory();
    Layout();
  }));
  AddUnsafe(_ctx.historyActivities->ObserveRemove()->Subscribe([this](const auto& removed) {
    RemoveHistory(removed.Value);
    Layout();
  }));
  // A reactive property gives a new subscriber its current value at once, so this also sets the
  // first visibility of the title and the list.
  AddUnsafe(_ctx.showHistoryTournaments->Subscribe([this](const bool& show) {
    if (auto* v = _ctx.view.Get()) {
      if (auto* title = v->historyActivityElementsTitle.Get()) title->gameObject().SetActive(show);
      SetActive(v->historyActivityElementsRoot, show);
    }
    Layout();
  }));
}

// Returns an empty handle when the list's root is gone or the template yields no row. The row gets
// its context before it is activated, so it is not shown without data.
RecentTabScreenEntity::Row RecentTabScreenEntity::CreateRow(const Framework::ViewTemplate& rowTemplate,
                                                            const Engine::GameObjectHandle& root,
                                                            const Participation& participation) {
  auto* parent = root.Get();
  if (!parent) return {};
  auto* row = AttachComponent(rowTemplate.Instantiate<TournamentActivityElementView>(*parent));
  if (!row) return {};
  row->SetCtx({participation, _ctx.applicationScreensDisplayState, updateElementsTrigger,
               _ctx.showParticipationResultScreenCommand});
  row->gameObject().SetActive(true);
  return row;
}

// A second entry under the same id takes the place of the first: the maps track exactly
// the rows on screen.
void RecentTabScreenEntity::AddRecent(const Participation& participation) {
  auto* view = _ctx.view.Get();
  if (!participation || !view) return;
  DestroyRow(recentElementsViews, participation->id);
  recentElements[participation->id] = participation;
  recentElementsViews[participation->id] =
      CreateRow(view->tournamentActivityElementView, view->recentActivityElementsRoot, participation);
}

void RecentTabScreenEntity::RemoveRecent(const Participation& participation) {
  if (!participation) return;
  auto found = recentElements.find(participation->id);
  // Compares the object as well as the id. If B has replaced A under the same id and the removal
  // of A arrives afterwards, the row of B stays.
  if (found == recentElements.end() || found->second != participation) return;  // not the row shown
  recentElements.erase(found);
  DestroyRow(recentElementsViews, participation->id);
}

void RecentTabScreenEntity::AddHistory(const ActivityPtr& activity) {
  auto tournament = std::dynamic_pointer_cast<Activities::TournamentActivityData>(activity);
  auto* view = _ctx.view.Get();
  if (!tournament || !view) return;
  // History rows are keyed by the activity's source id, while the row itself shows the
  // participation that the activity carries as its source.
  DestroyRow(historyElementsViews, tournament->sourceId);
  historyElements[tournament->sourceId] = tournament;
  historyElementsViews[tournament->sourceId] =
      CreateRow(view->tournamentActivityElementCompletedView, view->historyActivityElementsRoot, tournament->source);
}

void RecentTabScreenEntity::RemoveHistory(const ActivityPtr& activity) {
  if (!activity) return;
  // No cast is needed: the map holds only tournament activities, so any other kind fails the
  // pointer comparison.
  auto found = historyElements.find(activity->sourceId);
  if (found == historyElements.end() || found->second != activity) return;
  historyElements.erase(found);
  DestroyRow(historyElementsViews, activity->sourceId);
}

// Each row in turn goes to the top: the last in order ends first, so the list reads open
// rooms first, the newest room first within a state.
void RecentTabScreenEntity::SortRecent() {
  std::vector<Participation> order;
  for (const auto& [id, p] : recentElements) order.push_back(p);
  std::stable_sort(order.begin(), order.end(),
                   [](const Participation& a, const Participation& b) { return a->CompareTo(b.get()) < 0; });
  // Order A, B, C ends on screen as C, B, A. The lookup by [] adds no empty entry, as AddRecent
  // and RemoveRecent change both maps for the same id.
  for (const auto& p : order)
    if (auto* row = recentElementsViews[p->id].Get()) row->gameObject().SetAsFirstSibling();
}

// The newest start ends on top.
void RecentTabScreenEntity::SortHistory() {
  std::vector<std::shared_ptr<Activities::TournamentActivityData>> order;
  for (const auto& [id, a] : historyElements) order.push_back(a);
  // Sorted with the oldest first because the loop below reverses it: starts at 9, 10 and 11
  // o'clock read 11, 10, 9 from the top.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a->startDateTime < b->startDateTime; });
  for (const auto& a : order)
    if (auto* row = historyElementsViews[a->sourceId].Get()) row->gameObject().SetAsFirstSibling();
}

// The lists are placed by hand. Row counts come from the maps, not the roots' children: a
// removed row is destroyed only at the end of the frame.
void RecentTabScreenEntity::Layout() {
  // Example with rows of 200, no spacing, a title of 120, three running rows and two finished
  // ones: the title goes to -600 and the history list to -720, and the content becomes 600 + 120 +
  // 400 = 1120 high. With the history hidden it stays at 600. Positions are negative because they
  // go down from the top of the content.
  auto* view = _ctx.view.Get();
  if (!view) return;
  const float h = view->elementHeight;
  const float s = view->recentActivityElementsLayoutGroup ? view->recentActivityElementsLayoutGroup->Spacing() : 0;
  const auto n = static_cast<float>(recentElementsViews.size());
  float total = h * n;
  if (recentElementsViews.size() > 1) total += s * n;
  if (_ctx.showHistoryTournaments->Value()) {
    float t = 0;
    if (auto* title = view->historyActivityElementsTitle.Get()) {
      title->SetAnchoredPosition({0, -total});
      // The title's real height is read back, so the template can change it without a change here.
      t = title->GetRect().height;
    }
    if (auto* root = view->historyActivityElementsRoot.Get())
      Engine::UI::RectTransform::Of(*root).SetAnchoredPosition({0, -(total + t)});
    const auto m = static_cast<float>(historyElementsViews.size());
    total += t + h * m;
    if (historyElementsViews.size() > 1) total += s * m;
  }
  // Only the height is set; the width stays as the template made it.
  if (auto* content = view->scrollViewContent.Get()) content->SetSizeDelta({content->SizeDelta().x, total});
}

}  // namespace Vornek::Quintar::UI
