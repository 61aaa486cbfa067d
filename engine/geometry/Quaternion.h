// Engine::Quaternion: a rotation, made from and read back as Euler angles in degrees in
// the engine's convention (about Z first, then X, then Y). Transform keeps Euler angles
// itself; this type is for data that stores rotations (asset and tooling JSON).
#pragma once

#include <cmath>

#include "engine/geometry/Geometry.h"

namespace Engine {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  friend bool operator==(const Quaternion&, const Quaternion&) = default;

  static Quaternion Identity() { return {}; }

  static Quaternion EulerRadians(double ex, double ey, double ez) {
    const double cx = std::cos(ex / 2), sx = std::sin(ex / 2);
    const double cy = std::cos(ey / 2), sy = std::sin(ey / 2);
    const double cz = std::cos(ez / 2), sz = std::sin(ez / 2);
    return {static_cast<float>(sx * cy * cz + cx * sy * sz), static_cast<float>(cx * sy * cz - sx * cy * sz),
            static_cast<float>(cx * cy * sz - sx * sy * cz), static_cast<float>(cx * cy * cz + sx * sy * sz)};
  }
  static Quaternion Euler(Vector3 degrees) {
    constexpr double DEG_TO_RAD = 0.017453292519943295;
    return EulerRadians(degrees.x * DEG_TO_RAD, degrees.y * DEG_TO_RAD, degrees.z * DEG_TO_RAD);
  }

  // Each angle in [0, 360).
  Vector3 EulerAngles() const {
    constexpr double RAD_TO_DEG = 57.29577951308232;
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinX = 2 * (qw * qx - qy * qz);
    double ex, ey, ez;
    if (std::fabs(sinX) >= 0.999999) {
      // Looking straight up or down: Y and Z turn about the same axis; Z carries none.
      ex = std::copysign(1.5707963267948966, sinX);  // 90 degrees
      ey = std::atan2(2 * (qw * qy - qx * qz), 1 - 2 * (qy * qy + qz * qz));
      ez = 0;
    } else {
      ex = std::asin(sinX);
      ey = std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy));
      ez = std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz));
    }
    return {Wrap360(ex * RAD_TO_DEG), Wrap360(ey * RAD_TO_DEG), Wrap360(ez * RAD_TO_DEG)};
  }

 private:
  static float Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
  }
};

}  // namespace Engine
