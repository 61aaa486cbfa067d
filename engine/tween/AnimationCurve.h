// Engine::AnimationCurve: a curve set on an asset (a step animation's easing), given by
// keyframes with tangents and evaluated with cubic Hermite segments. Before the first key
// and after the last the curve holds the end values.
#pragma once

#include <vector>

namespace Engine {

class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time here

  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: slow in, slow out.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // 0 with no keys.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  void AddKey(Keyframe key);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
