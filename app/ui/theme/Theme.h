// The look of the app's screens in one place: colours, font sizes, spacing, corner radii
// and control sizes, read at start-up from assets/theme/theme.json (canvas units of the
// 1080 x 1920 reference layout). A missing file or a bad field is one logged error naming
// the file and the field, and that value keeps its built-in default.
#pragma once

#include <filesystem>

#include "engine/geometry/Geometry.h"

namespace Vornek::Quintar::UI {

struct Theme {
  inline static constexpr const char* THEME_FILE = "theme/theme.json";

  struct Colors {
    Engine::Color background{0.949f, 0.957f, 0.973f, 1};
    Engine::Color surface{1, 1, 1, 1};
    Engine::Color primary{0.184f, 0.435f, 0.922f, 1};
    Engine::Color onPrimary{1, 1, 1, 1};
    Engine::Color secondary{0.890f, 0.910f, 0.945f, 1};
    Engine::Color onSecondary{0.122f, 0.165f, 0.267f, 1};
    Engine::Color text{0.122f, 0.165f, 0.267f, 1};
    Engine::Color textMuted{0.357f, 0.404f, 0.502f, 1};
    Engine::Color scrim{0.055f, 0.082f, 0.149f, 0.70f};
    Engine::Color accent{0.949f, 0.663f, 0, 1};
  } colors;
  struct FontSizes {
    float title = 64;
    float heading = 52;
    float body = 40;
    float button = 44;
    float caption = 32;
  } fontSizes;
  struct Spacing {
    float small = 16;
    float medium = 32;
    float large = 64;
  } spacing;
  struct Radii {
    int card = 40;
    int button = 36;
  } radii;
  struct Sizes {
    float buttonHeight = 140;
    float cardWidth = 880;
  } sizes;

  // The theme of `assetsDir`/THEME_FILE, defaults where it is missing or wrong.
  static Theme Load(const std::filesystem::path& assetsDir);
};

}  // namespace Vornek::Quintar::UI
