/*
 * Paints a draw list into a float RGB buffer, cuts an area out of it as 8-bit pixels, and turns
 * such pixels into PNG bytes that can be written to a file. Commands are painted in list order,
 * each blending over what earlier ones left. Images and text both end in drawQuad, which maps each
 * pixel centre back into the quad and blends one sample; text is first turned into a white picture
 * whose alpha is glyph coverage. The canvas has y up while buffer rows run from the top, so y is
 * flipped in between.
 */
#include "hosts/software/picture.h"

#include <engine/clipping.h>
#include <engine/label.h>
#include <engine/photo.h>
#include <engine/texture_cache.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

// The engine compiles stb_truetype for its text measurement; its functions are linked from there.
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace software_render {

namespace {

// RGB, 0..1 a channel, rows from the top.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<float> rgb;

    float* at(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// A picture to draw: the texture's straight RGBA and the texel rectangle shown.
struct Picture {
    const std::uint8_t* rgba;
    int width;
    int height;
    engine::Rect source;
};

// The straight RGBA at texel (u, v) (origin top-left), bilinear between the four nearest texels of the
// rectangle shown, 0..1 a channel.
void sample(const Picture& p, float u, float v, float out[4]) {
    // Limits the reads to the whole texels the source rectangle touches, so its neighbours in the
    // same texture do not bleed in at the edges. A source from x 10 to 20 gives minX 10 and maxX
    // 19; the lower bound minX keeps at least one texel for an empty rectangle.
    const int minX = std::clamp(static_cast<int>(std::floor(p.source.minX())), 0, p.width - 1);
    const int minY = std::clamp(static_cast<int>(std::floor(p.source.minY())), 0, p.height - 1);
    const int maxX = std::clamp(static_cast<int>(std::ceil(p.source.maxX())) - 1, minX, p.width - 1);
    const int maxY = std::clamp(static_cast<int>(std::ceil(p.source.maxY())) - 1, minY, p.height - 1);
    // Texel centres lie at half units: u = 3.5 gives x0 = 3 and wx = 0, texel 3 alone, while u =
    // 4.0 gives x0 = 3 and wx = 0.5, an even mix of texels 3 and 4.
    const float fx = u - 0.5f, fy = v - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float wx = fx - static_cast<float>(x0), wy = fy - static_cast<float>(y0);
    const int xs[2] = {std::clamp(x0, minX, maxX), std::clamp(x0 + 1, minX, maxX)};
    const int ys[2] = {std::clamp(y0, minY, maxY), std::clamp(y0 + 1, minY, maxY)};
    // Index i stands for column i % 2 and row i / 2, the same order the loop below reads the
    // texels in. The four weights sum to 1.
    const float weights[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
    for (int c = 0; c < 4; ++c) out[c] = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t* texel = p.rgba + (static_cast<std::size_t>(ys[i / 2]) * p.width + xs[i % 2]) * 4;
        for (int c = 0; c < 4; ++c) out[c] += weights[i] * static_cast<float>(texel[c]) / 255.0f;
    }
}

// The coverage of `mask` (row 0 at the bottom) at canvas point `at`, 0..1.
float coverageAt(const engine::AlphaMask& mask, const engine::Affine& canvasToMask, engine::Vec2 at) {
    const engine::Vec2 texel = canvasToMask.apply(at);
    // Compared as floats first: a point far off the mask must not overflow an int.
    if (!(texel.x >= 0.0f && texel.y >= 0.0f && texel.x < static_cast<float>(mask.width) &&
          texel.y < static_cast<float>(mask.height))) {
        // Because the range test is negated as a whole, a NaN coordinate ends here too.
        return 0.0f;
    }
    const int x = static_cast<int>(texel.x), y = static_cast<int>(texel.y);
    return static_cast<float>(mask.coverage[static_cast<std::size_t>(y) * mask.width + x]) / 255.0f;
}

// Draws the quad 0..size of a local space (origin bottom-left, y up) mapped to the canvas by `transform`,
// showing `picture`, tinted by `tint`; with `mask`, only where it has coverage. Each pixel whose centre
// falls inside the quad takes one sample.
void drawQuad(Surface& surface, const Picture& picture, const engine::Affine& transform, engine::Size size,
              engine::Color tint, engine::BlendMode blend, const engine::DrawCommand* mask) {
    // The sizes are divisors further down, and the clamps in sample need at least one texel.
    if (size.width <= 0.0f || size.height <= 0.0f || picture.width <= 0 || picture.height <= 0) return;
    const engine::Rect box = transform.boundsOf({0, 0, size.width, size.height});
    const float canvasHeight = static_cast<float>(surface.height);
    // Clamped as floats, so a quad far off the canvas never overflows an int.
    const auto column = [&](float x) {
        return static_cast<int>(std::clamp(x, 0.0f, static_cast<float>(surface.width)));
    };
    const auto row = [&](float y) { return static_cast<int>(std::clamp(y, 0.0f, canvasHeight)); };
    // Rounding outwards makes the box cover each pixel the quad may touch; the exact test is made
    // per pixel in local space, so the box corners around a rotated quad stay untouched.
    const int left = column(std::floor(box.minX())), right = column(std::ceil(box.maxX()));
    // The top row comes from the highest y: on a canvas 100 high, a box from y 20 to 50 gives rows
    // 50 up to, but not including, 80.
    const int top = row(std::floor(canvasHeight - box.maxY())), bottom = row(std::ceil(canvasHeight - box.minY()));
    const engine::Affine toLocal = transform.inverted();
    const float tintRgb[3] = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f};
    const float opacity = tint.a / 255.0f;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Vec2 at{static_cast<float>(x) + 0.5f, canvasHeight - static_cast<float>(y) - 0.5f};
            const engine::Vec2 local = toLocal.apply(at);
            // Half-open on both axes, so a centre lying exactly on the edge shared by two quads of
            // the same orientation is painted by one of them, not blended twice.
            if (local.x < 0.0f || local.y < 0.0f || local.x >= size.width || local.y >= size.height) continue;
            float texel[4];
            // Local y points up but texture rows run down, so the top edge of the quad, where
            // local.y nears size.height, reads the top of the source rectangle.
            sample(picture, picture.source.x + local.x / size.width * picture.source.width,
                   picture.source.y + (size.height - local.y) / size.height * picture.source.height, texel);
            float alpha = texel[3] * opacity;
            // The mask is looked up by the canvas point, not the local one, so it is placed by
            // maskTransform alone, whatever the picture's own transform.
            if (mask) alpha *= coverageAt(*mask->mask, mask->maskTransform, at);
            float* out = surface.at(x, y);
            for (int c = 0; c < 3; ++c) {
                // The texel colour is straight, so it is multiplied by alpha here. With light
                // 0.25, alpha 0.25 and 0.4 already in the buffer, additive gives 0.65 and normal
                // blending 0.25 + 0.4 * 0.75 = 0.55. Only the additive sum can pass 1, hence its
                // cap.
                const float light = texel[c] * tintRgb[c] * alpha;
                out[c] = blend == engine::BlendMode::Additive ? std::min(1.0f, out[c] + light)
                                                              : light + out[c] * (1.0f - alpha);
            }
        }
    }
}

void drawPicture(Surface& surface, const engine::DrawCommand& c) {
    const engine::Texture* t = c.texture;
    // sample indexes the pixels without checking the vector's size, so a texture with fewer bytes
    // than its dimensions need is skipped here.
    if (!t || t->width <= 0 || t->height <= 0 || t->rgba.size() < static_cast<std::size_t>(t->width) * t->height * 4)
        return;
    // A MaskedImage command that carries no mask is drawn whole, like a plain image.
    const bool masked = c.kind == engine::DrawKind::MaskedImage && c.mask;
    drawQuad(surface, {t->rgba.data(), t->width, t->height, c.source}, c.transform, c.size, c.color, c.blend,
             masked ? &c : nullptr);
}

// The font files the labels of one frame name, read once.
class Fonts {
public:
    explicit Fonts(engine::AssetReader& assets) : assets_(assets) {}
    // The parsed font, or null when it cannot be read. The engine checked the file before it named it.
    const stbtt_fontinfo* get(const std::string& file) {
        // The entry is made even when reading or parsing fails, and its ok stays false, so a bad
        // file is tried once and later calls return null straight away.
        auto [it, added] = fonts_.try_emplace(file);
        Font& font = it->second;
        std::string reason;
        if (added && assets_.read(file, font.bytes, reason) && !font.bytes.empty()) {
            font.ok = stbtt_InitFont(&font.info, font.bytes.data(), 0) != 0;
        }
        return font.ok ? &font.info : nullptr;
    }

private:
    struct Font {
        std::vector<std::uint8_t> bytes;
        stbtt_fontinfo info{};
        bool ok = false;
    };
    engine::AssetReader& assets_;
    // stbtt_fontinfo points into its entry's bytes, and callers hold pointers to the info. Map
    // nodes do not move when others are added, so both stay valid as long as this object lives.
    std::map<std::string, Font> fonts_;
};

// A line of text as a white picture whose alpha is the glyphs' coverage, `lineHeight` pixels tall with
// the font's ascent above the baseline, each glyph at its advance (no kerning, as the engine measures).
std::vector<std::uint8_t> textLine(const stbtt_fontinfo& font, const engine::Label& label, int lineHeight, int& width) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, label.fontSize());
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    const float baseline = static_cast<float>(ascent) * scale;
    std::vector<int> codepoints;
    const std::string& text = label.text();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence. For C3 A9 the length is 2, the
        // lead keeps its low five bits (3), and the next byte adds six more: 3 * 64 + 0x29 = 0xE9.
        // The loop's bound on the text size stops a cut-off sequence from reading past the end.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        int cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        // Line feeds are dropped, so the text stays on one line.
        if (cp != '\n') codepoints.push_back(cp);
        i += length;
    }
    float pen = 0.0f;
    // A first pass over the advances finds the width, since the coverage buffer must be sized
    // before a glyph is drawn.
    for (int cp : codepoints) {
        int advance = 0;
        stbtt_GetCodepointHMetrics(&font, cp, &advance, nullptr);
        pen += static_cast<float>(advance) * scale;
    }
    // At least one column, so an empty text still gives a valid, fully transparent picture.
    width = std::max(1, static_cast<int>(std::ceil(pen)));
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * lineHeight);
    pen = 0.0f;
    for (int cp : codepoints) {
        int advance = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointHMetrics(&font, cp, &advance, nullptr);
        // The fraction of the pen position goes into the rasteriser instead of being rounded away:
        // pen 12.3 draws the glyph shifted by 0.3 from column 12. The box and bitmap calls must
        // get the same shift, or the bitmap would not fit its box.
        const float shift = pen - std::floor(pen);
        stbtt_GetCodepointBitmapBoxSubpixel(&font, cp, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int glyphWidth = x1 - x0, glyphHeight = y1 - y0;
        if (glyphWidth > 0 && glyphHeight > 0) {
            std::vector<std::uint8_t> glyph(static_cast<std::size_t>(glyphWidth) * glyphHeight);
            stbtt_MakeCodepointBitmapSubpixel(&font, glyph.data(), glyphWidth, glyphHeight, glyphWidth, scale, scale,
                                              shift, 0, cp);
            const int left = static_cast<int>(std::floor(pen)) + x0;
            // y0 is relative to the baseline with rows running down, so it is negative above it:
            // baseline 20 and y0 -15 start the glyph at row 5.
            const int top = static_cast<int>(std::lround(baseline)) + y0;
            for (int y = 0; y < glyphHeight; ++y) {
                for (int x = 0; x < glyphWidth; ++x) {
                    const int tx = left + x, ty = top + y;
                    // Glyph parts that reach beyond the measured width or the line height are cut
                    // off.
                    if (tx < 0 || ty < 0 || tx >= width || ty >= lineHeight) continue;
                    std::uint8_t& out = coverage[static_cast<std::size_t>(ty) * width + tx];
                    // Glyph boxes may overlap; taking the larger value keeps the blank part of one
                    // box from erasing its neighbour.
                    out = std::max(out, glyph[static_cast<std::size_t>(y) * glyphWidth + x]);
                }
            }
        }
        pen += static_cast<float>(advance) * scale;
    }
    // White texels let the tint given to drawQuad become the text colour unchanged.
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    return rgba;
}

// The text is drawn at one pixel per canvas unit, as tall as the quad, and aligned inside it.
void drawText(Surface& surface, Fonts& fonts, const engine::DrawCommand& c) {
    if (!c.label || c.label->fontFile().empty() || c.size.height <= 0.0f) return;
    const stbtt_fontinfo* font = fonts.get(c.label->fontFile());
    if (!font) return;
    const int lineHeight = std::max(1, static_cast<int>(std::lround(c.size.height)));
    int width = 0;
    const std::vector<std::uint8_t> rgba = textLine(*font, *c.label, lineHeight, width);
    // The picture has whole rows, so its width is stretched by the same ratio as its height to
    // keep the letters' proportions: a height of 20.4 gives 20 rows, and 100 columns are drawn 102
    // units wide.
    const float drawnWidth = static_cast<float>(width) * c.size.height / static_cast<float>(lineHeight);
    // The label gives the colour, but opacity comes from the command; the label's own alpha is not
    // used.
    const engine::Color ink = c.label->color();
    drawQuad(surface,
             {rgba.data(), width, lineHeight, {0, 0, static_cast<float>(width), static_cast<float>(lineHeight)}},
             engine::alignedText(c, drawnWidth), {drawnWidth, c.size.height}, {ink.r, ink.g, ink.b, c.color.a}, c.blend,
             nullptr);
}

// Write callback for stb_image_write, whose `context` is the output vector. It appends, so
// encodePng empties the vector beforehand.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool renderPicture(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
                   engine::Texture& picture, std::string& error) {
    const engine::PixelArea cut = engine::pixelAreaOf(area, canvas);
    if (cut.empty()) {
        error = "the area lies off the canvas";
        return false;
    }
    // The whole canvas is painted and the area cut out afterwards, so a command's pixels do not
    // depend on which area was asked for.
    Surface surface{static_cast<int>(canvas.width), static_cast<int>(canvas.height), {}};
    surface.rgb.assign(static_cast<std::size_t>(surface.width) * surface.height * 3, 0.0f);
    Fonts fonts(assets);
    for (const engine::DrawCommand& command : list) {
        if (command.kind == engine::DrawKind::Text) {
            drawText(surface, fonts, command);
        } else {
            drawPicture(surface, command);
        }
    }
    picture.width = cut.width();
    picture.height = cut.height();
    picture.opaque = true;
    // This fill also sets every alpha to 255; the loop below writes only the three colour
    // channels.
    picture.rgba.assign(static_cast<std::size_t>(cut.width()) * cut.height() * 4, 255);
    for (int y = 0; y < cut.height(); ++y) {
        const float* row = surface.at(cut.left, cut.top + y);
        std::uint8_t* out = &picture.rgba[static_cast<std::size_t>(y) * cut.width() * 4];
        for (int x = 0; x < cut.width(); ++x, out += 4) {
            // Rounds to the nearest step: 0.5 becomes 127.5 and is stored as 128.
            for (int channel = 0; channel < 3; ++channel) {
                out[channel] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(row[x * 3 + channel], 0.0f, 1.0f) * 255.0f));
            }
        }
    }
    return true;
}

bool encodePng(const engine::Texture& picture, std::vector<std::uint8_t>& png, std::string& error) {
    // Expects picture.rgba to hold four bytes for each of width * height texels. Alpha is left
    // out, and the rows are packed without padding, which is why the stride below is width * 3.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(picture.width) * picture.height * 3);
    for (std::size_t texel = 0; texel < rgb.size() / 3; ++texel) {
        std::copy_n(&picture.rgba[texel * 4], 3, &rgb[texel * 3]);
    }
    png.clear();
    if (!stbi_write_png_to_func(appendBytes, &png, picture.width, picture.height, 3, rgb.data(), picture.width * 3)) {
        error = "cannot encode the picture";
        return false;
    }
    return true;
}

bool renderPng(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
               std::vector<std::uint8_t>& png, std::string& error) {
    engine::Texture picture;
    // A failed render skips the encoding, so `error` keeps the render's reason and `png` stays as
    // it was.
    return renderPicture(list, canvas, assets, area, picture, error) && encodePng(picture, png, error);
}

bool writeScreenshot(const std::string& path, const std::vector<std::uint8_t>& png, std::string& error) {
    // Binary mode keeps line-feed bytes inside the PNG from being translated on Windows. An
    // existing file at `path` is emptied on opening.
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot write screenshot \"" + path + "\": cannot open the file";
        return false;
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        error = "cannot write screenshot \"" + path + "\": disk full or not writable";
        return false;
    }
    return true;
}

}  // namespace software_render
