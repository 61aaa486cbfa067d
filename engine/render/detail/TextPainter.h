// Texts for the renderer: fonts by style and pixel size, line breaking at a width, best
// fit, and one texture per distinct laid-out text (white, tinted when drawn), kept while it
// is drawn and dropped some pictures after it was last used. Private to the renderer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace Engine::Render::detail {

struct TextLayout {
  int pixelSize = 0;
  std::vector<std::string> lines;
  int lineHeight = 0;  // pixels from one line's top to the next
  int width = 0;       // the widest line
  int height = 0;      // of the lines kept
};

struct TextTexture {
  SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text, no font)
  int width = 0;
  int height = 0;
};

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, const RendererOptions& options);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  struct Request {
    std::string text;
    UI::Text::FontStyle style = UI::Text::FontStyle::Normal;
    float pixelSize = 0;  // the font size in screen pixels
    float lineSpacing = 1;
    bool bestFit = false;
    float minPixelSize = 0;
    float maxPixelSize = 0;
    bool wrapping = true;
    bool verticalOverflow = false;
    int boxWidth = 0;  // the rectangle in screen pixels
    int boxHeight = 0;
    int align = 0;  // 0 left, 1 centre, 2 right
  };

  // False when the style's font cannot be opened (logged once).
  bool FontAvailable(UI::Text::FontStyle style);
  const TextTexture& Render(const Request& request);
  // Drops the textures that were not used in the last few pictures.
  void EndPicture();

 private:
  TTF_Font* Font(UI::Text::FontStyle style, int pixelSize);
  TextLayout Layout(const Request& request, int pixelSize);
  bool Fits(const Request& request, const TextLayout& layout) const;
  int LineWidth(TTF_Font* font, const std::string& line);

  SDL_Renderer* renderer_;
  std::string fontFiles_[2];  // found paths, empty when missing
  bool reported_[2] = {false, false};
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (style, pixel size)
  struct Cached {
    TextTexture texture;
    uint64_t lastUsed = 0;
  };
  std::map<std::string, Cached> textures_;
  uint64_t picture_ = 0;
};

}  // namespace Engine::Render::detail
