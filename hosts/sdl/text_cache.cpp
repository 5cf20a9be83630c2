/*
 * Turns label text into white textures whose line height fits a requested pixel height, and reuses
 * them while text version and point size stay the same. A request first learns the font's height
 * per point from a probe, derives a point size from it, and only then looks up the label's entry.
 * Fonts stay open until the cache is destroyed, while entries are dropped by the sweep after a
 * spell without use.
 */
#include <hosts/sdl/text_cache.h>

#include <algorithm>
#include <cmath>

namespace sdl_render {

namespace {

// Font heights are whole pixels, so a large probe size keeps the rounding error in the ratio
// small.
constexpr int kProbePointSize = 100;
constexpr std::uint64_t kUnusedFramesBeforeDrop = 120;

}  // namespace

TextCache::TextCache(SDL_Renderer* target, engine::AssetReader& assets, ErrorSink reportError)
    : target_(target), assets_(assets), reportError_(std::move(reportError)) {}

TextCache::~TextCache() {
    for (auto& entry : entries_) {
        if (entry.second.image.texture) SDL_DestroyTexture(entry.second.image.texture);
    }
    // The fonts are closed here, before the members, and with them the font bytes, are destroyed.
    for (auto& entry : fonts_) TTF_CloseFont(entry.second.font);
}

TTF_Font* TextCache::font(const std::string& file, int pointSize) {
    const auto key = std::make_pair(file, pointSize);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.font;
    // Failure is remembered per file, not per size, so a bad font is read and reported once.
    if (failedFiles_.count(file)) return nullptr;
    Font loaded;
    std::string why;
    if (!assets_.read(file, loaded.bytes, why)) {
        failedFiles_[file] = true;
        if (reportError_) reportError_("cannot open font \"" + file + "\": " + why);
        return nullptr;
    }
    // The stream reads the bytes in place without copying them, so they must outlive the open
    // font.
    SDL_RWops* stream = SDL_RWFromConstMem(loaded.bytes.data(), static_cast<int>(loaded.bytes.size()));
    // The 1 hands the stream to SDL_ttf, which closes it.
    loaded.font = stream ? TTF_OpenFontRW(stream, 1, pointSize) : nullptr;
    if (!loaded.font) {
        failedFiles_[file] = true;
        if (reportError_) reportError_("cannot open font \"" + file + "\": " + TTF_GetError());
        return nullptr;
    }
    TTF_Font* result = loaded.font;
    // Moving the vector keeps its buffer where it is, so the stream's pointer stays valid inside
    // the map.
    fonts_.emplace(key, std::move(loaded));
    return result;
}

// Fonts differ in how tall a line is for a point size; knowing it lets text match the label's height.
float TextCache::lineHeightPerPoint(const std::string& file) {
    auto found = lineHeightPerPoint_.find(file);
    if (found != lineHeightPerPoint_.end()) return found->second;
    TTF_Font* probe = font(file, kProbePointSize);
    // Zero stands for an unusable font, is cached too, and makes get() return an empty image.
    const float ratio = probe ? static_cast<float>(TTF_FontHeight(probe)) / kProbePointSize : 0.0f;
    lineHeightPerPoint_[file] = ratio;
    return ratio;
}

TextImage TextCache::get(const engine::Label& label, float linePixels, std::uint64_t frame) {
    const float ratio = label.fontFile().empty() ? 0.0f : lineHeightPerPoint(label.fontFile());
    if (ratio <= 0.0f) return {};
    // A font 120 pixels high at 100 points has ratio 1.2, so a 40 pixel line gives 33 points. The
    // minimum of 1 covers very small lines.
    const int pointSize = std::max(1, static_cast<int>(std::lround(linePixels / ratio)));
    Entry& entry = entries_[label.labelId()];
    entry.lastFrame = frame;
    if (entry.made && entry.textVersion == label.textVersion() && entry.pointSize == pointSize) return entry.image;
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    entry.image = {};
    // Marked before rendering is tried, so a failure or empty text is not tried again until the
    // version or size changes.
    entry.made = true;
    entry.textVersion = label.textVersion();
    entry.pointSize = pointSize;
    TTF_Font* f = font(label.fontFile(), pointSize);
    if (!f || label.text().empty()) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, label.text().c_str(), SDL_Color{255, 255, 255, 255});
    ++renders_;
    if (!surface) return {};
    entry.image.texture = SDL_CreateTextureFromSurface(target_, surface);
    entry.image.width = surface->w;
    entry.image.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.image.texture) SDL_SetTextureScaleMode(entry.image.texture, SDL_ScaleModeLinear);
    return entry.image;
}

void TextCache::sweep(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // At frame 200 an entry last used in frame 79 goes, and one from frame 80 stays, so a
        // briefly hidden label needs no new render.
        if (frame - it->second.lastFrame > kUnusedFramesBeforeDrop) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdl_render
