#include "png_checks.h"

#include <algorithm>
#include <cstring>
#include <memory>

// Declarations only: the decoder itself is compiled, optimised, in texture_cache.cpp.
#include <stb_image.h>

namespace engine {

namespace {

struct Chunk {
    std::size_t data = 0;  // where its data starts in the file
    std::uint32_t length = 0;
    char type[5] = {};
};

std::uint32_t readU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

bool is(const Chunk& chunk, const char* type) {
    return std::memcmp(chunk.type, type, 4) == 0;
}

// The chunks up to IEND. What the decoder would mishandle before it reads a pixel (each found by
// the fuzzer): a chunk that claims more bytes than the file has makes it allocate that much, and an
// empty first image data chunk makes it copy into a buffer it has not made. `ended` says whether
// IEND came.
std::string readChunks(const std::vector<std::uint8_t>& bytes, std::vector<Chunk>& chunks, bool& ended) {
    bool seenImageData = false;
    ended = false;
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        Chunk chunk;
        chunk.data = at + 8;
        chunk.length = readU32(bytes, at);
        std::memcpy(chunk.type, &bytes[at + 4], 4);
        ended = is(chunk, "IEND");
        if (ended) break;
        if (chunk.length > bytes.size() - at - 8) return "a chunk runs past the end of the file";
        if (is(chunk, "IDAT")) {
            if (chunk.length == 0 && !seenImageData) return "empty image data chunk";
            seenImageData = true;
        }
        chunks.push_back(chunk);
        at += 12 + static_cast<std::size_t>(chunk.length);
    }
    return "";
}

struct Header {
    std::uint64_t width = 0, height = 0;
    int depth = 0, colour = 0;
    bool interlaced = false;
};

// Samples per pixel of each PNG colour type; 0 for a type that does not exist.
int channels(int colour) {
    switch (colour) {
        case 0:
        case 3:
            return 1;
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 0;
    }
}

std::uint64_t rowBytes(const Header& h, std::uint64_t width) {
    return (width * static_cast<std::uint64_t>(channels(h.colour) * h.depth) + 7) / 8;
}

// What the image data must inflate to: each row is a filter byte and its packed samples, for each of
// the seven interlace passes when the picture is interlaced.
std::uint64_t inflatedSize(const Header& h) {
    if (!h.interlaced) return h.height * (1 + rowBytes(h, h.width));
    static const int kX0[7] = {0, 4, 0, 2, 0, 1, 0}, kY0[7] = {0, 0, 4, 0, 2, 0, 1};
    static const int kDx[7] = {8, 8, 4, 4, 2, 2, 1}, kDy[7] = {8, 8, 8, 4, 4, 2, 2};
    std::uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass) {
        const std::uint64_t w =
            h.width > std::uint64_t(kX0[pass]) ? (h.width - kX0[pass] + kDx[pass] - 1) / kDx[pass] : 0;
        const std::uint64_t rows =
            h.height > std::uint64_t(kY0[pass]) ? (h.height - kY0[pass] + kDy[pass] - 1) / kDy[pass] : 0;
        if (w > 0) total += rows * (1 + rowBytes(h, w));
    }
    return total;
}

// The inflated image data: left uninitialised until it is inflated over, since it is a picture's worth.
struct Pixels {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

// The image data inflated into a buffer of exactly the declared size, so a small file cannot inflate
// into gigabytes; false when it does not fill it exactly.
bool inflateImageData(const std::vector<std::uint8_t>& bytes, const std::vector<Chunk>& chunks, bool apple,
                      std::size_t expected, Pixels& pixels) {
    std::vector<const Chunk*> data;
    for (const Chunk& chunk : chunks) {
        if (is(chunk, "IDAT")) data.push_back(&chunk);
    }
    // Most pictures keep their image data in one chunk: inflated where it lies, else joined first.
    std::vector<char> joined;
    const char* compressed = reinterpret_cast<const char*>(&bytes[data[0]->data]);
    std::size_t size = data[0]->length;
    if (data.size() > 1) {
        for (const Chunk* chunk : data)
            joined.insert(joined.end(), &bytes[chunk->data], &bytes[chunk->data] + chunk->length);
        compressed = joined.data();
        size = joined.size();
    }
    pixels.data.reset(new std::uint8_t[expected]);
    pixels.size = expected;
    char* out = reinterpret_cast<char*>(pixels.data.get());
    const int length = static_cast<int>(expected), in = static_cast<int>(size);
    const int produced = apple ? stbi_zlib_decode_noheader_buffer(out, length, compressed, in)
                               : stbi_zlib_decode_buffer(out, length, compressed, in);
    return produced == length;
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    appendU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), 4, 0);  // the decoder does not check the CRC
}

// One image data chunk holding `pixels` as stored (uncompressed) deflate blocks, which the decoder
// copies instead of inflating them a second time.
void appendStoredImageData(std::vector<std::uint8_t>& out, const Pixels& pixels, bool apple) {
    constexpr std::size_t kLargestBlock = 65535;
    const std::size_t blocks = (pixels.size + kLargestBlock - 1) / kLargestBlock;
    // Apple's variant has no zlib header; neither has a sum the decoder would read.
    const std::size_t header = apple ? 0 : 2, sum = apple ? 0 : 4;
    appendU32(out, static_cast<std::uint32_t>(header + blocks * 5 + pixels.size + sum));
    out.insert(out.end(), {'I', 'D', 'A', 'T'});
    if (!apple) out.insert(out.end(), {0x78, 0x01});
    for (std::size_t at = 0; at < pixels.size; at += kLargestBlock) {
        const std::size_t n = std::min(kLargestBlock, pixels.size - at);
        const bool last = at + n == pixels.size;
        out.insert(out.end(), {std::uint8_t(last ? 1 : 0), std::uint8_t(n), std::uint8_t(n >> 8),
                               std::uint8_t(~n & 0xFF), std::uint8_t((~n >> 8) & 0xFF)});
        out.insert(out.end(), &pixels.data[at], &pixels.data[at] + n);
    }
    out.insert(out.end(), sum, 0);
    out.insert(out.end(), 4, 0);  // the chunk's CRC, which the decoder does not check either
}

// The file again for the decoder: its image data already inflated, and, when `padPalette`, a short
// palette filled up to 256 copies of its entry 0 with its transparency table to match (opaque up to
// the old palette's end, then entry 0's alpha), so an index past it never reads garbage. A file
// without an end stays without one, for the decoder to refuse.
std::vector<std::uint8_t> checkedFile(const std::vector<std::uint8_t>& bytes, const std::vector<Chunk>& chunks,
                                      bool ended, const Pixels& pixels, bool apple, bool padPalette) {
    std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + 8);
    out.reserve(bytes.size() + pixels.size + pixels.size / 8192 + 1024);
    std::size_t entries = 0;
    bool imageDataWritten = false;
    for (const Chunk& chunk : chunks) {
        if (is(chunk, "IDAT")) {
            if (!imageDataWritten) appendStoredImageData(out, pixels, apple);
            imageDataWritten = true;
            continue;
        }
        std::vector<std::uint8_t> data(&bytes[chunk.data], &bytes[chunk.data] + chunk.length);
        if (padPalette && is(chunk, "PLTE") && chunk.length >= 3 && chunk.length % 3 == 0 && chunk.length < 256 * 3) {
            entries = chunk.length / 3;
            for (std::size_t i = entries; i < 256; ++i) data.insert(data.end(), data.begin(), data.begin() + 3);
        } else if (padPalette && is(chunk, "tRNS") && entries > 0 && chunk.length <= entries) {
            const std::uint8_t firstAlpha = data.empty() ? 255 : data[0];
            data.resize(entries, 255);
            data.resize(256, firstAlpha);
        }
        appendChunk(out, chunk.type, data);
    }
    if (ended) appendChunk(out, "IEND", {});
    return out;
}

const PictureLimit& limitOf(PictureKind kind) {
    for (const PictureLimit& limit : kPictureLimits) {
        if (limit.kind == kind) return limit;
    }
    return kPictureLimits[0];
}

}  // namespace

std::string pngProblem(const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& checked, PictureKind kind) {
    checked.clear();
    std::vector<Chunk> chunks;
    bool ended = false;
    std::string problem = readChunks(bytes, chunks, ended);
    if (!problem.empty()) return problem;
    // A header the decoder would refuse it refuses before inflating anything: leave that to it.
    if (chunks.empty() || !is(chunks[0], "IHDR") || chunks[0].length != 13) return "";
    const std::size_t at = chunks[0].data;
    Header h;
    h.width = readU32(bytes, at);
    h.height = readU32(bytes, at + 4);
    h.depth = bytes[at + 8];
    h.colour = bytes[at + 9];
    h.interlaced = bytes[at + 12] == 1;
    const PictureLimit& limit = limitOf(kind);
    if (h.width > limit.side || h.height > limit.side || h.width * h.height > limit.pixels) {
        return "a " + std::to_string(h.width) + " x " + std::to_string(h.height) + " picture is larger than " +
               limit.what + " may be (" + std::to_string(limit.pixels) + " pixels, " + std::to_string(limit.side) +
               " a side)";
    }
    if (channels(h.colour) == 0 || h.depth == 0 || h.depth > 16 || h.width == 0 || h.height == 0) return "";
    const bool apple = std::any_of(chunks.begin(), chunks.end(), [](const Chunk& c) { return is(c, "CgBI"); });
    const bool hasImageData = std::any_of(chunks.begin(), chunks.end(), [](const Chunk& c) { return is(c, "IDAT"); });
    // Without image data the decoder refuses it without inflating anything.
    if (!hasImageData) return "";
    Pixels pixels;
    if (!inflateImageData(bytes, chunks, apple, static_cast<std::size_t>(inflatedSize(h)), pixels)) {
        return "image data is damaged or does not inflate to the " + std::to_string(h.width) + " x " +
               std::to_string(h.height) + " pixels its header declares";
    }
    // One of each, as PNG says: padding many tiny ones would multiply the file's size.
    for (const char* table : {"PLTE", "tRNS"}) {
        if (std::count_if(chunks.begin(), chunks.end(), [table](const Chunk& c) { return is(c, table); }) > 1) {
            return std::string("more than one ") + table + " chunk";
        }
    }
    const bool shortPalette =
        std::any_of(chunks.begin(), chunks.end(), [](const Chunk& c) { return is(c, "PLTE") && c.length < 256 * 3; });
    checked = checkedFile(bytes, chunks, ended, pixels, apple, h.colour == 3 && shortPalette);
    return "";
}

}  // namespace engine
