#include <engine/engine.h>
#include <engine/fonts.h>
#include <engine/host.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "loaded_fonts.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

namespace {

struct FontAlias {
    const char* name;
    const char* file;
};

// System font names the game asks for, and the freely licensed files we ship for them.
constexpr FontAlias kFontAliases[] = {
    {"Verdana", "DejaVuSans.ttf"},
};

struct LoadedFont {
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};
};

std::uint32_t readU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

std::uint16_t readU16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

struct TableEntry {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// The first directory entry with `tag`, as stb_truetype picks it; length 0 when absent.
TableEntry findTable(const std::vector<std::uint8_t>& b, const char* tag) {
    const std::size_t tables = readU16(b, 4);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + i * 16;
        if (std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(record))) {
            return {readU32(b, record + 8), readU32(b, record + 12)};
        }
    }
    return {};
}

bool fits(const std::vector<std::uint8_t>& b, std::uint64_t at, std::uint64_t length) {
    return at <= b.size() && b.size() - at >= length;
}

// stb_truetype trusts its input, so before it reads a font we check that everything it will read
// while measuring (table directory, metrics, the character map) lies inside the file.
bool checkTables(const std::vector<std::uint8_t>& b, std::string& error) {
    if (b.size() < 12) {
        error = "file too short for a font";
        return false;
    }
    const std::uint32_t version = readU32(b, 0);
    if (version != 0x00010000u && version != 0x74727565u /* true */) {
        error = "not a TrueType font";
        return false;
    }
    const std::size_t tables = readU16(b, 4);
    if (!fits(b, 12, tables * 16)) {
        error = "truncated table directory";
        return false;
    }
    for (std::size_t i = 0; i < tables; ++i) {
        if (!fits(b, readU32(b, 12 + i * 16 + 8), readU32(b, 12 + i * 16 + 12))) {
            error = "table outside the file (truncated?)";
            return false;
        }
    }
    const struct {
        const char* tag;
        std::uint32_t minLength;
    } kNeeded[] = {{"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4}, {"maxp", 6}, {"glyf", 1}, {"loca", 1}};
    for (const auto& n : kNeeded) {
        if (findTable(b, n.tag).length < n.minLength) {
            error = std::string("missing or short table ") + n.tag;
            return false;
        }
    }
    const TableEntry cmap = findTable(b, "cmap");
    if (cmap.length < 4 + std::uint32_t{readU16(b, cmap.offset + 2)} * 8) {
        error = "truncated character map";
        return false;
    }
    const std::uint32_t longMetrics = readU16(b, findTable(b, "hhea").offset + 34);
    if (longMetrics == 0 || longMetrics * 4 > findTable(b, "hmtx").length) {
        error = "horizontal metrics table too short";
        return false;
    }
    return true;
}

// The character-map subtable stb_truetype chose, checked for the format it will read.
bool indexMapFits(const std::vector<std::uint8_t>& b, std::int64_t at) {
    if (at <= 0 || !fits(b, static_cast<std::uint64_t>(at), 16)) return false;
    const auto m = static_cast<std::size_t>(at);
    switch (readU16(b, m)) {
        case 0:
            return fits(b, m, readU16(b, m + 2));
        case 6:
            return fits(b, m + 10, std::uint64_t{readU16(b, m + 8)} * 2);
        case 12:
        case 13:
            return fits(b, m + 16, std::uint64_t{readU32(b, m + 12)} * 12);
        case 4:
            break;
        default:
            return false;
    }
    const std::uint32_t segments = readU16(b, m + 6) / 2;
    if (segments == 0 || !fits(b, m + 16, std::uint64_t{segments} * 8)) return false;
    // The binary search trusts these three fields, so they must be the standard ones.
    std::uint32_t range = 1, selector = 0;
    while (range * 2 <= segments) {
        range *= 2;
        ++selector;
    }
    if (readU16(b, m + 8) / 2u != range || readU16(b, m + 10) != selector ||
        readU16(b, m + 12) / 2u != segments - range) {
        return false;
    }
    for (std::uint32_t i = 0; i < segments; ++i) {
        const std::uint32_t last = readU16(b, m + 14 + 2 * i), first = readU16(b, m + 16 + segments * 2 + 2 * i);
        const std::size_t rangeOffsetAt = m + 16 + segments * 6 + 2 * i;
        const std::uint32_t rangeOffset = readU16(b, rangeOffsetAt);
        if (rangeOffset != 0 && first <= last && !fits(b, rangeOffsetAt + rangeOffset, (last - first) * 2 + 2)) {
            return false;
        }
    }
    return true;
}

// Parsed fonts by file; a font is read and checked once per engine.
std::map<std::string, std::unique_ptr<LoadedFont>>& loadedFonts() {
    static std::map<std::string, std::unique_ptr<LoadedFont>> fonts;
    return fonts;
}

const LoadedFont* loadFont(const std::string& file, std::string& error) {
    std::map<std::string, std::unique_ptr<LoadedFont>>& cache = loadedFonts();
    const auto found = cache.find(file);
    if (found != cache.end()) return found->second.get();
    Engine* engine = Engine::current();
    if (engine == nullptr) {
        error = "no engine to read it";
        return nullptr;
    }
    auto font = std::make_unique<LoadedFont>();
    if (!engine->assets().read(file, font->bytes, error) || !checkTables(font->bytes, error)) return nullptr;
    if (stbtt_InitFont(&font->info, font->bytes.data(), 0) == 0) {
        error = "font tables could not be parsed";
        return nullptr;
    }
    if (!indexMapFits(font->bytes, font->info.index_map)) {
        error = "bad character map";
        return nullptr;
    }
    return cache.emplace(file, std::move(font)).first->second.get();
}

// Decodes one UTF-8 code point at `i`, advancing it; malformed bytes read as U+FFFD.
std::uint32_t nextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&s](std::size_t at) { return static_cast<std::uint8_t>(s[at]); };
    const std::uint8_t lead = byte(i++);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

}  // namespace

std::string fontFileFor(const std::string& fontName) {
    for (const FontAlias& alias : kFontAliases) {
        if (fontName == alias.name) return alias.file;
    }
    return fontName;
}

bool measureText(const std::string& fontFile, float size, const std::string& text, Size& out, std::string& error) {
    const LoadedFont* font = loadFont(fontFile, error);
    if (font == nullptr) return false;
    const float scale = stbtt_ScaleForMappingEmToPixels(&font->info, size);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &lineGap);
    const float lineHeight = std::ceil(static_cast<float>(ascent - descent) * scale);

    // Plain advances without kerning, the way the renderer's text engine lays a line out, so the
    // label's box matches the drawn text.
    float widest = 0.0f, line = 0.0f;
    int lines = 1;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = nextCodepoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        int glyph = stbtt_FindGlyphIndex(&font->info, static_cast<int>(cp));
        if (glyph < 0 || glyph >= font->info.numGlyphs) glyph = 0;
        // Only the advance: the side bearing of a glyph past the long metrics could lie outside the table.
        int advance = 0;
        stbtt_GetGlyphHMetrics(&font->info, glyph, &advance, nullptr);
        line += static_cast<float>(advance) * scale;
    }
    out = {std::ceil(std::max(widest, line)), lineHeight * static_cast<float>(lines)};
    return true;
}

void forgetLoadedFonts() {
    loadedFonts().clear();
}

}  // namespace engine
