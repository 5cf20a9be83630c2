#pragma once
// Label text rendered with SDL2_ttf, kept per label until its text or pixel size changes.

#include <SDL.h>
#include <SDL_ttf.h>
#include <engine/host.h>
#include <engine/label.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace sdl_render {

using ErrorSink = std::function<void(const std::string&)>;

// A label's text as a white texture, to be tinted by the label's colour.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer* target, engine::AssetReader& assets, ErrorSink reportError);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text of `label` rendered so that one line is about `linePixels` high.
    TextImage get(const engine::Label& label, float linePixels, std::uint64_t frame);
    // Drops the text of labels not drawn for a while (labels that are gone).
    void sweep(std::uint64_t frame);
    // How many times text was rendered (not served from the cache).
    std::size_t renders() const { return renders_; }

private:
    struct Font {
        std::vector<std::uint8_t> bytes;  // TTF_OpenFontRW reads from these while the font is open
        TTF_Font* font = nullptr;
    };
    struct Entry {
        std::uint32_t textVersion = 0;
        int pointSize = 0;
        TextImage image;
        bool made = false;  // empty text and failed renders are cached too
        std::uint64_t lastFrame = 0;
    };
    TTF_Font* font(const std::string& file, int pointSize);
    float lineHeightPerPoint(const std::string& file);

    SDL_Renderer* target_;
    engine::AssetReader& assets_;
    ErrorSink reportError_;
    std::map<std::pair<std::string, int>, Font> fonts_;
    std::map<std::string, float> lineHeightPerPoint_;
    std::map<std::string, bool> failedFiles_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::size_t renders_ = 0;
};

}  // namespace sdl_render
