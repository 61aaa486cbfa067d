// Engine::UI::CanvasGroup: opacity, interactivity and input reception for a whole subtree.
// Effective values combine the groups on the object and its ancestors (alpha multiplies,
// the flags must all be on) up to a group that ignores its parents; a disabled group
// counts as absent. A modal group (full-screen overlay) that blocks raycasts while its
// object is active refuses pointer input to everything outside its own subtree.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Engine::UI {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { VisualState::Set(blocksRaycasts_, v); }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { VisualState::Set(ignoreParentGroups_, v); }
  bool Modal() const { return modal_; }
  void SetModal(bool modal);

  // This group combined with the groups above it.
  float EffectiveAlpha() const { return AlphaAt(gameObject()); }
  // Combined values of the groups on `object` and above it (1 / true with no group).
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);
  // True when an active modal group that blocks raycasts does not contain `object`.
  static bool BlockedByModal(const GameObject& object);

 protected:
  void OnDestroyed() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
  bool modal_ = false;
};

}  // namespace Engine::UI
