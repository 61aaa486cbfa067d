/*
 * Works out group values with one shared walk from an object upwards: alpha multiplies along it,
 * while the two flag queries stop at the first group that is off. Modal groups are kept apart, as
 * handles in the runtime's UiState, which SetModal edits and BlockedByModal reads. A modal group
 * takes itself out of that list when it is destroyed.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/detail/UiState.h"

namespace Engine::UI {
namespace {

// Walks the enabled groups from `object` up; `visit` returns false to stop early.
template <class F>
void ForEachGroup(const GameObject& object, F visit) {
  for (const GameObject* o = &object; o; o = o->Parent()) {
    for (auto* group : o->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      if (!visit(*group)) return;
      if (group->IgnoreParentGroups()) return;
    }
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { VisualState::Set(alpha_, std::clamp(alpha, 0.0f, 1.0f)); }

void CanvasGroup::SetModal(bool modal) {
  if (modal == modal_) return;
  modal_ = modal;
  auto state = modal ? detail::RuntimeLocal<detail::UiState>() : detail::RuntimeLocalIfExists<detail::UiState>();
  if (!state) return;
  auto& groups = state->modalGroups;
  // Sweeps out dead handles on the same pass, and this group too, so it can't be listed twice.
  std::erase_if(groups, [this](const auto& h) { return !h.IsAlive() || h.Get() == this; });
  if (modal) groups.emplace_back(this);
}

void CanvasGroup::OnDestroyed() { SetModal(false); }

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha_;
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool result = true;
  // The assignment is also the return value: the first false is kept as the result and ends the
  // walk.
  ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable_; });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts_; });
  return result;
}

bool CanvasGroup::BlockedByModal(const GameObject& object) {
  auto state = detail::RuntimeLocalIfExists<detail::UiState>();
  if (!state) return false;
  for (auto& handle : state->modalGroups) {
    auto* group = handle.Get();
    if (!group || group->IsDestroyed() || !group->IsActiveAndEnabled()) continue;
    const GameObject& overlay = group->gameObject();
    // An overlay that lets raycasts through, by its own flag or a group above it, shields nothing.
    if (!BlocksRaycastsAt(overlay)) continue;
    if (&object == &overlay || object.IsChildOf(overlay)) continue;
    return true;
  }
  return false;
}

}  // namespace Engine::UI
