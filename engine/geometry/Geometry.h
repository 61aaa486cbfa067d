// Small value types for positions, sizes, colours and rectangles, as the engine's UI and
// tweens use them. Floats, like the engine's own fields; `==` is exact (tests compare
// with EXPECT_NEAR where arithmetic is involved).
#pragma once

#include <cmath>

namespace Engine {

// An aggregate, so {x, y} builds one directly, and the operators work on copies component by
// component.
struct Vector2 {
  float x = 0;
  float y = 0;

  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
  friend Vector2 operator*(float k, Vector2 a) { return a * k; }
  // Has no check for zero: the result is then infinity or NaN by the usual float rules.
  friend Vector2 operator/(Vector2 a, float k) { return {a.x / k, a.y / k}; }
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  friend bool operator==(Vector2, Vector2) = default;

  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Unclamped, so overshooting eases work.
  static Vector2 Lerp(Vector2 a, Vector2 b, double t) {
    // The double t makes the scaling run in double before narrowing. From 10 to 20, a t of 1.1
    // gives 21.
    return {static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)};
  }
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Zero for a vector shorter than 1e-5 (no direction).
  Vector2 Normalized() const {
    float m = Magnitude();
    // {3, 4} has length 5 and becomes {0.6, 0.8}. The threshold also keeps the division away from
    // zero.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  // Has to be spelled out because the constructors below suppress the implicit one. The default z
  // lets {x, y} make a point at depth 0.
  Vector3() = default;
  Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Explicit, so a Vector2 does not silently turn into a Vector3 with z at 0.
  explicit Vector3(Vector2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  Vector2 xy() const { return {x, y}; }

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend Vector3 operator*(float k, Vector3 a) { return a * k; }
  friend Vector3 operator/(Vector3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  friend bool operator==(const Vector3&, const Vector3&) = default;

  static Vector3 One() { return {1, 1, 1}; }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Not clamped either: a t outside 0 to 1 goes past the ends.
  static Vector3 Lerp(Vector3 a, Vector3 b, double t) {
    return {static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t),
            static_cast<float>(a.z + (b.z - a.z) * t)};
  }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

// The default is opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend bool operator==(const Color&, const Color&) = default;
  static Color Lerp(Color p, Color q, double t) {
    // Alpha is blended like the colour channels, and nothing is clamped: from 0.5 to 1, a t of 1.2
    // gives 1.1.
    auto l = [t](float u, float v) { return static_cast<float>(u + (v - u) * t); };
    return {l(p.r, q.r), l(p.g, q.g), l(p.b, q.b), l(p.a, q.a)};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Origin at the lower left (y up), as the screen's safe area is given.
struct Rect {
  // x and y are the lower left corner, not the centre.
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
  float xMin() const { return x; }
  float yMin() const { return y; }
  // Computed from the width, so a negative width puts xMax below xMin, and Contains is then false
  // for every point.
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  // With x at 10 and a width of 4, the centre lies at 12.
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  // The lower and left edges belong to the rectangle, the upper and right ones do not, so a point
  // on an edge shared by two neighbours falls in just one. A 10 by 10 rectangle at the origin
  // contains (0, 0) but not (10, 5).
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

}  // namespace Engine
