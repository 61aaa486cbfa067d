// Engine::Animator: the state of an animation controller without the animation: the
// current state, parameters and triggers, as code sets them and tests read them.
// Transitions added with AddTransition fire at once when their trigger is set in the
// right state (consuming the trigger); unmatched triggers stay set until reset.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace Engine {

class Animator : public Component {
 public:
  void Play(std::string state);
  const std::string& CurrentState() const { return state_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // Every trigger set so far, in order.
  const std::vector<std::string>& TriggerHistory() const { return history_; }

  void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  float GetFloat(std::string_view name) const;
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // fromState empty: from any state.
  void AddTransition(std::string trigger, std::string toState, std::string fromState = {});

 private:
  struct Transition {
    std::string trigger, to, from;
  };
  std::string state_;
  std::vector<std::string> pending_;
  std::vector<std::string> history_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::vector<Transition> transitions_;
  float speed_ = 1;
};

}  // namespace Engine
