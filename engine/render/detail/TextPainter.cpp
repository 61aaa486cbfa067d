/*
 * Turns a text request into a white texture holding the whole block of lines, and keeps it for
 * reuse. Render looks the request up by a key of its fields, and on a miss picks a font size,
 * breaks the text into lines, rasterises them and stores the result. Fonts are opened on demand
 * and cached per style and pixel size. The painter must call EndPicture after each picture, as
 * that count decides when an unused texture is destroyed.
 */
#include "engine/render/detail/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/Log.h"

namespace Engine::Render::detail {
namespace {

constexpr uint64_t kKeepPictures = 60;  // a text unused this many pictures gives its texture back

// A name with a folder in it is checked only as it stands; a bare name takes the first folder that
// has it. Returns an empty string when nothing is found, and the error code overloads keep an
// unreadable folder from throwing.
std::string FindFont(const std::string& name, const std::vector<std::filesystem::path>& folders) {
  std::error_code ec;
  const std::filesystem::path path(name);
  if (path.has_parent_path()) return std::filesystem::is_regular_file(path, ec) ? name : std::string();
  for (auto& folder : folders)
    if (std::filesystem::is_regular_file(folder / path, ec)) return (folder / path).string();
  return {};
}

// Bytes taken by the first `count` code points of s.
size_t CodePointBytes(const std::string& s, int count) {
  // Each round takes one lead byte and the continuation bytes (10xxxxxx) after it, so a cut never
  // splits a character. For a two-byte letter followed by "a", a count of 1 gives 2 bytes.
  size_t i = 0;
  for (; i < s.size() && count > 0; --count) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

// Keeps empty parts, and an empty text gives one empty part. Blank lines therefore survive in
// Layout, and a double space between words comes back when they are joined.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, const RendererOptions& options) : renderer_(renderer) {
  auto folders = options.fontFolders.empty() ? Renderer::DefaultFontFolders() : options.fontFolders;
  const std::string names[2] = {options.regularFont, options.boldFont};
  for (int i = 0; i < 2; ++i) {
    fontFiles_[i] = FindFont(names[i], folders);
    if (fontFiles_[i].empty()) {
      Log::Write(LogLevel::Error, "Renderer: font file \"" + names[i] + "\" not found; texts in it show a placeholder");
      // Already logged here, so Font stays silent when it meets the empty file name.
      reported_[i] = true;
    }
  }
}

TextPainter::~TextPainter() {
  for (auto& [key, cached] : textures_)
    if (cached.texture.texture) SDL_DestroyTexture(cached.texture.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

// Failures are cached as null like open fonts, so a size is tried only once. The fonts stay owned
// by this class until it is destroyed.
TTF_Font* TextPainter::Font(UI::Text::FontStyle style, int pixelSize) {
  const int s = style == UI::Text::FontStyle::Bold ? 1 : 0;
  auto key = std::make_pair(s, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = fontFiles_[s].empty() ? nullptr : TTF_OpenFont(fontFiles_[s].c_str(), pixelSize);
  if (!font && !reported_[s]) {
    Log::Write(LogLevel::Error, "Renderer: cannot open font \"" + fontFiles_[s] + "\": " + TTF_GetError() +
                                    "; texts in it show a placeholder");
    reported_[s] = true;
  }
  // Clearing the name refuses the style's other sizes too; sizes already open keep working.
  if (!font) fontFiles_[s].clear();  // a damaged file stays refused
  fonts_[key] = font;
  return font;
}

bool TextPainter::FontAvailable(UI::Text::FontStyle style) { return Font(style, 12) != nullptr; }

int TextPainter::LineWidth(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

TextLayout TextPainter::Layout(const Request& request, int pixelSize) {
  TextLayout layout;
  layout.pixelSize = pixelSize;
  TTF_Font* font = Font(request.style, pixelSize);
  if (!font) return layout;
  // At least one pixel, since Render divides the box height by it. A line skip of 20 with spacing
  // 1.5 gives 30.
  layout.lineHeight = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * request.lineSpacing)));
  const bool wrap = request.wrapping && request.boxWidth > 0;
  for (const auto& paragraph : Split(request.text, '\n')) {
    if (!wrap) {
      layout.lines.push_back(paragraph);
      continue;
    }
    std::string line;
    for (auto word : Split(paragraph, ' ')) {
      std::string candidate = line.empty() ? word : line + " " + word;
      // The first word of a line is accepted at any width; if it is too wide, the loop below
      // breaks it up.
      if (line.empty() || LineWidth(font, candidate) <= request.boxWidth) {
        line = std::move(candidate);
      } else {
        layout.lines.push_back(std::move(line));
        line = std::move(word);
      }
      // A word wider than the box is broken where it reaches the edge.
      while (LineWidth(font, line) > request.boxWidth) {
        int extent = 0, count = 0;
        TTF_MeasureUTF8(font, line.c_str(), request.boxWidth, &extent, &count);
        // At least one character is taken even if the box is narrower than it, so the loop makes
        // progress; a single character that is too wide stays on its own line.
        const size_t cut = std::max<size_t>(CodePointBytes(line, std::max(count, 1)), 1);
        if (cut >= line.size()) break;
        layout.lines.push_back(line.substr(0, cut));
        line.erase(0, cut);
      }
    }
    layout.lines.push_back(std::move(line));
  }
  for (auto& line : layout.lines) layout.width = std::max(layout.width, LineWidth(font, line));
  layout.height = static_cast<int>(layout.lines.size()) * layout.lineHeight;
  return layout;
}

bool TextPainter::Fits(const Request& request, const TextLayout& layout) const {
  return layout.width <= request.boxWidth && layout.height <= request.boxHeight;
}

const TextTexture& TextPainter::Render(const Request& request) {
  // Holds the request's settings and its text, so a change in one of them makes a new texture.
  // Colour is not among them: glyphs are white and tinted when drawn, so a recoloured text reuses
  // its texture.
  std::string key = std::to_string(static_cast<int>(request.style)) + '|' + std::to_string(request.pixelSize) + '|' +
                    std::to_string(request.lineSpacing) + '|' + std::to_string(request.bestFit) + '|' +
                    std::to_string(request.minPixelSize) + '|' + std::to_string(request.maxPixelSize) + '|' +
                    std::to_string(request.wrapping) + '|' + std::to_string(request.verticalOverflow) + '|' +
                    std::to_string(request.boxWidth) + '|' + std::to_string(request.boxHeight) + '|' +
                    std::to_string(request.align) + '|' + request.text;
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = picture_;
    return it->second.texture;
  }

  int size = std::max(1, static_cast<int>(std::lround(request.pixelSize)));
  if (request.bestFit) {
    int lo = std::max(1, static_cast<int>(std::ceil(request.minPixelSize)));
    int hi = std::max(lo, static_cast<int>(std::floor(request.maxPixelSize)));
    size = lo;  // the smallest when nothing fits
    // Binary search for the largest size that fits, taking it that every smaller size fits as
    // well. From 10 to 40 it tries 25 first; if that fits it goes on with 26 to 40, otherwise with
    // 10 to 24.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (Fits(request, Layout(request, mid))) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  TextLayout layout = Layout(request, size);
  if (!request.verticalOverflow) {
    // Lines that do not fit the rectangle's height are left out.
    const size_t fit = layout.lineHeight > 0 ? static_cast<size_t>(std::max(0, request.boxHeight) / layout.lineHeight) : 0;
    if (layout.lines.size() > fit) layout.lines.resize(fit);
    layout.height = static_cast<int>(layout.lines.size()) * layout.lineHeight;
  }

  Cached cached;
  cached.lastUsed = picture_;
  TTF_Font* font = Font(request.style, size);
  if (font && layout.width > 0 && layout.height > 0) {
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block) {
      SDL_FillRect(block, nullptr, 0);
      for (size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        if (line.empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);  // copied as is: lines never overlap
        const int x = request.align == 0 ? 0 : request.align == 1 ? (layout.width - glyphs->w) / 2 : layout.width - glyphs->w;
        SDL_Rect at{x, static_cast<int>(i) * layout.lineHeight, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, block, &at);
        SDL_FreeSurface(glyphs);
      }
      cached.texture.texture = SDL_CreateTextureFromSurface(renderer_, block);
      if (cached.texture.texture) SDL_SetTextureBlendMode(cached.texture.texture, SDL_BLENDMODE_BLEND);
      cached.texture.width = layout.width;
      cached.texture.height = layout.height;
      SDL_FreeSurface(block);
    }
  }
  // A result without a texture is stored too, so a text that yields nothing is not laid out again
  // while it stays in use. The texture remains owned by the cache.
  return textures_.emplace(std::move(key), cached).first->second.texture;
}

void TextPainter::EndPicture() {
  ++picture_;
  if (picture_ < kKeepPictures) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A text last used in picture 10 goes when the count reaches 71. One drawn in the picture just
    // finished is only one behind and always stays.
    if (it->second.lastUsed + kKeepPictures < picture_) {
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Engine::Render::detail
