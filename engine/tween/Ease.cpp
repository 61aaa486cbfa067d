/*
 * Turns a tween's normalised time into eased progress. Most families are written once, as the
 * accelerating curve; Out and InOut mirror it for the other two variants, so a change to an "in"
 * curve also changes its "out" curve. Bounce goes the other way: its piecewise formula is the
 * decelerating curve and the accelerating one is derived from it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tween {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;

double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// In/out pair from an "in" curve: out(t) = 1 - in(1 - t).
template <class F>
double Out(F in, double t) {
  return 1 - in(1 - t);
}
template <class F>
double InOut(F in, double t) {
  // Each half runs the curve at double speed and half height, so the halves meet at 0.5 as long as
  // in(1) is 1. For quad, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 0.875.
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double Pow(double t, int n) {
  double r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

}  // namespace

double Evaluate(Ease ease, double t) {
  // circ relies on this: beyond 1 its square root would get a negative number.
  t = std::clamp(t, 0.0, 1.0);
  if (t == 0 || t == 1) return t;  // exact ends for every curve (expo and elastic only approach them)
  auto sine = [](double x) { return 1 - std::cos(x * kPi / 2); };
  auto poly = [](int n) { return [n](double x) { return Pow(x, n); }; };
  auto expo = [](double x) { return std::pow(2.0, 10 * x - 10); };
  auto circ = [](double x) { return 1 - std::sqrt(1 - x * x); };
  auto back = [](double x) { return (kBack + 1) * x * x * x - kBack * x * x; };
  auto elastic = [](double x) {
    return -std::pow(2.0, 10 * x - 10) * std::sin((x * 10 - 10.75) * (2 * kPi / 3));
  };
  auto bounce = [](double x) { return 1 - OutBounce(1 - x); };
  // The in-out back and elastic curves are not mirrored "in" curves: back overshoots by
  // 1.525 times more, elastic swings with a 1.5 times longer period.
  auto inOutBack = [](double x) {
    // The larger s dips to about -0.2, which InOut halves to about -0.1, the depth of the plain
    // back curve.
    constexpr double s = kBack * 1.525;
    return (s + 1) * x * x * x - s * x * x;
  };
  auto inOutElastic = [](double x) {
    return -std::pow(2.0, 10 * x - 10) * std::sin((x * 10 - 11.125) * (2 * kPi / 4.5));
  };
  switch (ease) {
    case Ease::Linear: case Ease::Flash: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return Out(sine, t);
    case Ease::InOutSine: return InOut(sine, t);
    case Ease::InQuad: case Ease::InFlash: return poly(2)(t);
    case Ease::OutQuad: case Ease::OutFlash: return Out(poly(2), t);
    case Ease::InOutQuad: case Ease::InOutFlash: return InOut(poly(2), t);
    case Ease::InCubic: return poly(3)(t);
    case Ease::OutCubic: return Out(poly(3), t);
    case Ease::InOutCubic: return InOut(poly(3), t);
    case Ease::InQuart: return poly(4)(t);
    case Ease::OutQuart: return Out(poly(4), t);
    case Ease::InOutQuart: return InOut(poly(4), t);
    case Ease::InQuint: return poly(5)(t);
    case Ease::OutQuint: return Out(poly(5), t);
    case Ease::InOutQuint: return InOut(poly(5), t);
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return Out(expo, t);
    case Ease::InOutExpo: return InOut(expo, t);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return Out(circ, t);
    case Ease::InOutCirc: return InOut(circ, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return Out(back, t);
    case Ease::InOutBack: return InOut(inOutBack, t);
    case Ease::InElastic: return elastic(t);
    case Ease::OutElastic: return Out(elastic, t);
    case Ease::InOutElastic: return InOut(inOutElastic, t);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(bounce, t);
  }
  // Reached only by a value that is no enumerator, which then runs linearly.
  return t;
}

}  // namespace Engine::Tween
