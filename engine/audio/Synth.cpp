#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>

namespace Engine::Audio {

namespace {

constexpr float PEAK = 0.5f;  // leaves room for a few sounds at once before the mix clips

bool Mentions(std::string_view name, std::initializer_list<std::string_view> words) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

// A sine at `hz` for `seconds`, with a 5 ms rise and a fall to silence over the rest.
void AppendTone(std::vector<float>& out, double hz, double seconds, int sampleRate) {
  const auto count = static_cast<size_t>(seconds * sampleRate);
  const auto rise = static_cast<size_t>(0.005 * sampleRate);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const double envelope = i < rise ? static_cast<double>(i) / rise
                                     : std::pow(1.0 - static_cast<double>(i - rise) / (count - rise), 2.0);
    out.push_back(static_cast<float>(PEAK * envelope * std::sin(2 * std::numbers::pi * hz * t)));
  }
}

// A short burst of noise that dies away: a click.
void AppendClick(std::vector<float>& out, int sampleRate) {
  const auto count = static_cast<size_t>(0.012 * sampleRate);
  uint32_t noise = 0x2545F491u;  // a fixed seed: every click is the same
  for (size_t i = 0; i < count; ++i) {
    noise = noise * 1664525u + 1013904223u;
    const double white = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    const double envelope = std::exp(-6.0 * static_cast<double>(i) / count);
    out.push_back(static_cast<float>(PEAK * envelope * white));
  }
}

uint32_t NameHash(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

std::vector<float> Synthesize(std::string_view clip, int sampleRate) {
  std::vector<float> out;
  if (sampleRate <= 0) return out;
  if (Mentions(clip, {"click", "button", "tap"})) {
    AppendClick(out, sampleRate);
  } else if (Mentions(clip, {"timer", "tick", "count"})) {
    AppendTone(out, 880, 0.09, sampleRate);
  } else if (Mentions(clip, {"over", "lose", "fail"})) {
    for (double hz : {523.25, 392.0, 261.63}) AppendTone(out, hz, 0.15, sampleRate);
  } else if (Mentions(clip, {"win", "reward", "coin", "prize", "claim"})) {
    for (double hz : {659.25, 783.99, 1046.5}) AppendTone(out, hz, 0.09, sampleRate);
  } else {
    AppendTone(out, 300 + NameHash(clip) % 600, 0.12, sampleRate);
  }
  return out;
}

}  // namespace Engine::Audio
