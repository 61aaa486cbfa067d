/*
 * Keeps an animation state machine in which setting a trigger moves the state at once or leaves
 * the trigger pending. Play sets the state directly and does not look at pending triggers.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

namespace Engine {

void Animator::Play(std::string state) { state_ = std::move(state); }

void Animator::SetTrigger(std::string_view name) {
  history_.emplace_back(name);
  for (auto& t : transitions_) {
    // The first match in the order added wins, and one call takes one step: with A to B and B to C
    // on the same trigger, A ends in B.
    if (t.trigger == name && (t.from.empty() || t.from == state_)) {
      state_ = t.to;
      // Clears a copy left pending by an earlier unmatched call.
      ResetTrigger(name);
      return;
    }
  }
  if (!IsTriggerSet(name)) pending_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(pending_, std::string(name)); }

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(std::string_view name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Animator::AddTransition(std::string trigger, std::string toState, std::string fromState) {
  transitions_.push_back({std::move(trigger), std::move(toState), std::move(fromState)});
}

}  // namespace Engine
