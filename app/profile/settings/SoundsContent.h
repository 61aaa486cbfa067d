// The shared interface sounds: button click, the three ticks of a game's start countdown
// and the end of a game. A clip is an engine audio asset key with its length.
#pragma once

#include <filesystem>
#include <string>

namespace Vornek::Quintar {

struct AudioClip {
  std::string name;
  double lengthSeconds = 0;
  bool operator==(const AudioClip&) const = default;
};

struct SoundsContent {
  AudioClip OnButtonClickSound;
  AudioClip OnTimer1SecSound;
  AudioClip OnTimer2SecSound;
  AudioClip OnTimer3SecSound;
  AudioClip OnGameOverSound;

  static constexpr const char* SOUNDS_FILE = "sounds/sounds.json";
  // Raises SettingsAssetError for a bad file.
  static SoundsContent Load(const std::filesystem::path& assetsDir);
};

}  // namespace Vornek::Quintar
