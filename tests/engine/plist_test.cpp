/*
 * Checks the property list reader and the particle configuration built on it. Input comes from
 * fixture files or is assembled in memory by small helpers, one for XML text and one for the
 * binary form. The accepting tests compare parsed values field by field, and one table of broken
 * inputs checks that each is refused with a telling error. Both parsers report failure by
 * returning false and filling the error string.
 */
#include "engine/src/plist.h"

#include <engine/particles.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::ParticleConfig;
using engine::plist::Value;

// Reads in binary mode so that no byte is translated on the way. A file that cannot be opened
// yields an empty vector, not an error.
std::vector<std::uint8_t> fixture(const std::string& name) {
    std::ifstream in(std::string(PK_FIXTURES_DIR "/resources/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    // The iterators do not convert to bytes, so the braces pick the range constructor and copy the
    // text.
    return {text.begin(), text.end()};
}

std::string xmlPlist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

// A binary property list of the given objects (1-byte offsets and references); object 0 is the top.
std::vector<std::uint8_t> binaryPlist(const std::vector<std::vector<std::uint8_t>>& objects,
                                      std::uint64_t claimedCount = 0) {
    // The signature takes 8 bytes, so the first object lies at offset 8.
    std::vector<std::uint8_t> out = bytesOf("bplist00");
    std::vector<std::uint8_t> offsets;
    for (const auto& object : objects) {
        // Noted before the object is appended, so it is the object's start. One byte holds it, so
        // every object must start below offset 256.
        offsets.push_back(static_cast<std::uint8_t>(out.size()));
        out.insert(out.end(), object.begin(), object.end());
    }
    const std::uint64_t table = out.size();
    out.insert(out.end(), offsets.begin(), offsets.end());
    // Zero means the true count. Another value lets a test write a trailer that lies about the
    // number of objects while the rest of the file stays consistent.
    const std::uint64_t count = claimedCount != 0 ? claimedCount : objects.size();
    // The start of the 32-byte trailer: unused bytes, then the widths of an offset and of a
    // reference, one byte each.
    out.insert(out.end(), {0, 0, 0, 0, 0, 0, 1, 1});
    // Object count, index of the top object and position of the offset table, in this order, each
    // as 8 bytes with the highest first. The cast keeps the lowest byte of the shifted value, so a
    // count of 6 is written as seven zeros and a 6.
    for (std::uint64_t field : {count, std::uint64_t{0}, table}) {
        for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(field >> shift));
    }
    return out;
}

// Shared by the XML and the binary fixture, so both formats are held to the same values. They fit
// together: 80 particles a second for 0.25 s makes 20, which is just the maximum.
void expectBurst(const ParticleConfig& c) {
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(c.maxParticles, 20);
    EXPECT_FLOAT_EQ(c.duration, 0.25f);
    EXPECT_FLOAT_EQ(c.emissionRate, 80.0f);
    EXPECT_FLOAT_EQ(c.lifespan, 0.5f);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 0.1f);
    EXPECT_FLOAT_EQ(c.angleVariance, 30.0f);
    EXPECT_FLOAT_EQ(c.sourcePositionVariance.x, 10.0f);
    EXPECT_FLOAT_EQ(c.startSize, 16.0f);
    EXPECT_FLOAT_EQ(c.endSize, 4.0f);
    EXPECT_FLOAT_EQ(c.endSpin, 90.0f);
    EXPECT_FLOAT_EQ(c.startColor[1], 0.8f);
    EXPECT_FLOAT_EQ(c.startColorVariance[2], 0.1f);
    EXPECT_FLOAT_EQ(c.endColor[3], 0.0f);
    EXPECT_FLOAT_EQ(c.gravity.y, -300.0f);
    EXPECT_FLOAT_EQ(c.speed, 200.0f);
    EXPECT_EQ(c.blendSource, 770);
    EXPECT_EQ(c.blendDestination, 1);
    EXPECT_EQ(c.textureFileName, "dot_8x8.png");
}

TEST(ParticleConfig, ReadsXmlAndBinaryPropertyListsAlike) {
    for (const char* file : {"burst.plist", "burst_binary.plist"}) {
        SCOPED_TRACE(file);
        ParticleConfig config;
        std::string error;
        ASSERT_TRUE(engine::parseParticleConfig(fixture(file), config, error)) << error;
        expectBurst(config);
    }
}

// A duration of -1 means the effect has no end, and an end size of -1 keeps the start size. The
// emission rate stays 0 here; the emitter then works out its own rate from the particle maximum
// and the lifespan.
TEST(ParticleConfig, ReadsRadialModeAndKeepsDefaultsForAbsentKeys) {
    ParticleConfig config;
    std::string error;
    ASSERT_TRUE(engine::parseParticleConfig(fixture("spiral.plist"), config, error)) << error;
    EXPECT_EQ(config.mode, ParticleConfig::Mode::Radial);
    EXPECT_FLOAT_EQ(config.duration, -1.0f);
    EXPECT_FLOAT_EQ(config.endSize, -1.0f);
    EXPECT_FLOAT_EQ(config.maxRadius, 100.0f);
    EXPECT_FLOAT_EQ(config.minRadius, 10.0f);
    EXPECT_FLOAT_EQ(config.rotatePerSecond, 90.0f);
    EXPECT_FLOAT_EQ(config.emissionRate, 0.0f);
    EXPECT_FLOAT_EQ(config.speed, 0.0f);
}

// A count that is too large is lowered to the cap and the file still loads, whereas a negative one
// is refused, as the table of malformed input shows.
TEST(ParticleConfig, CapsHugeParticleCounts) {
    ParticleConfig config;
    std::string error;
    const auto bytes = bytesOf(xmlPlist("<dict><key>maxParticles</key><integer>100000000</integer></dict>"));
    ASSERT_TRUE(engine::parseParticleConfig(bytes, config, error)) << error;
    EXPECT_EQ(config.maxParticles, 10000);
}

// Covers entities, character references, CDATA, nested and empty containers, and base64 data
// broken over lines. The comment before the top element has to be skipped as well.
TEST(Plist, ReadsTheXmlValueForms) {
    const auto bytes = bytesOf(
        xmlPlist("<!-- a comment --><dict>\n"
                 "  <key>name</key><string>Tom &amp; Jerry &#x263A; &lt;3</string>\n"
                 "  <key>cdata</key><string><![CDATA[a<b]]></string>\n"
                 "  <key>list</key><array><integer>-3</integer><real>2.5</real><true/><false/><array/></array>\n"
                 "  <key>blob</key><data>\n  aGVs\n  bG8=\n</data>\n"
                 "  <key>empty</key><dict/>\n"
                 "  <key>blank</key><string/>\n"
                 "</dict>"));
    Value root;
    std::string error;
    ASSERT_TRUE(engine::plist::parse(bytes, root, error)) << error;
    ASSERT_EQ(root.type, Value::Type::Dict);
    // The character reference U+263A comes out as three UTF-8 bytes.
    EXPECT_EQ(root.entries["name"].text, "Tom & Jerry \xE2\x98\xBA <3");
    EXPECT_EQ(root.entries["cdata"].text, "a<b");
    const Value& list = root.entries["list"];
    ASSERT_EQ(list.items.size(), 5u);
    EXPECT_EQ(list.items[0].number, -3.0);
    EXPECT_EQ(list.items[1].number, 2.5);
    // Booleans are read through the number field, as 1 and 0.
    EXPECT_EQ(list.items[2].number, 1.0);
    EXPECT_EQ(list.items[3].number, 0.0);
    EXPECT_EQ(list.items[4].type, Value::Type::Array);
    // The whitespace between the two base64 lines is ignored; they decode to "hel" and "lo".
    EXPECT_EQ(root.entries["blob"].text, "hello");
    EXPECT_EQ(root.entries["empty"].type, Value::Type::Dict);
    EXPECT_EQ(root.entries["blank"].text, "");
}

// Containers refer to their members by index in the object list, so the top dictionary names
// object 1 as its key and object 2 as its value, and the array in turn names objects 3 to 5.
TEST(Plist, ReadsBinaryStringsNumbersAndContainers) {
    // {"k": [5, 1.5, "\u00e9"]} with the string in UTF-16.
    const auto bytes = binaryPlist({{0xD1, 1, 2},
                                    {0x51, 'k'},
                                    {0xA3, 3, 4, 5},
                                    {0x10, 5},
                                    {0x23, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0},
                                    {0x61, 0x00, 0xE9}});
    Value root;
    std::string error;
    ASSERT_TRUE(engine::plist::parse(bytes, root, error)) << error;
    const Value& list = root.entries["k"];
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].number, 5.0);
    EXPECT_EQ(list.items[1].number, 1.5);
    // U+00E9 arrives as one UTF-16 unit and is stored as two UTF-8 bytes, so text is UTF-8
    // whichever way the file encodes it.
    EXPECT_EQ(list.items[2].text, "\xC3\xA9");
}

// The tags balance, so depth is the one thing about the nesting that can be refused. The top level
// is an array too, yet the expected reason is the nesting: the limit acts during parsing, before
// the check for a dictionary.
std::string nestedArrays(int depth) {
    std::string body;
    for (int i = 0; i < depth; ++i) body += "<array>";
    for (int i = 0; i < depth; ++i) body += "</array>";
    return xmlPlist(body);
}

TEST(ParticleConfig, RejectsMalformedInputWithAReason) {
    auto cutInTrailer = fixture("burst_binary.plist");
    // Forty bytes leave room for the 8-byte signature and a 32-byte trailer, so the length alone
    // does not give the cut away; the values found in the trailer's place must be checked.
    cutInTrailer.resize(40);
    // Several rows guard against claims the bytes cannot back. The array of 2^40 items sits in a
    // file of 51 bytes, so the count has to be compared with what is left before memory is set
    // aside. The array that contains itself would recurse without end and is stopped by the
    // nesting limit. The real 1e999 overflows a double to infinity.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;  // part of the error text
    } cases[] = {
        {"empty file", {}, "empty"},
        {"garbage", fixture("garbage.plist"), ""},
        {"truncated XML", fixture("truncated_xml.plist"), ""},
        {"truncated binary", fixture("truncated_binary.plist"), ""},
        {"binary cut inside its trailer", cutInTrailer, ""},
        {"unknown binary version", bytesOf("bplist17 and then some more bytes to make it long enough..."), "version"},
        {"top level not a dictionary", bytesOf(xmlPlist("<array/>")), "dictionary"},
        {"no maxParticles", bytesOf(xmlPlist("<dict><key>speed</key><real>1</real></dict>")), "maxParticles"},
        {"maxParticles not a number", bytesOf(xmlPlist("<dict><key>maxParticles</key><string>lots</string></dict>")),
         "maxParticles"},
        {"negative maxParticles", bytesOf(xmlPlist("<dict><key>maxParticles</key><integer>-4</integer></dict>")),
         "maxParticles"},
        {"speed is a dictionary",
         bytesOf(xmlPlist("<dict><key>maxParticles</key><integer>4</integer><key>speed</key><dict/></dict>")), "speed"},
        {"texture name is a number",
         bytesOf(xmlPlist("<dict><key>maxParticles</key><integer>4</integer>"
                          "<key>textureFileName</key><integer>3</integer></dict>")),
         "textureFileName"},
        {"infinite real", bytesOf(xmlPlist("<dict><key>maxParticles</key><real>1e999</real></dict>")), "real"},
        {"unterminated element", bytesOf(xmlPlist("<dict><key>maxParticles</key><integer>4")), ""},
        {"unknown element", bytesOf(xmlPlist("<dict><key>a</key><banana/></dict>")), "banana"},
        {"deep nesting", bytesOf(nestedArrays(100)), "nesting"},
        {"binary array that contains itself", binaryPlist({{0xA1, 0}}), "nesting"},
        {"binary array claiming 2^40 items", binaryPlist({{0xAF, 0x13, 0, 0, 1, 0, 0, 0, 0, 0}}), "truncated"},
        {"binary trailer claiming 2^40 objects", binaryPlist({{0x08}}, std::uint64_t{1} << 40), "object count"},
        {"binary dictionary key that is a number", binaryPlist({{0xD1, 1, 2}, {0x10, 5}, {0x10, 6}}), "key"},
        {"binary reference past the objects", binaryPlist({{0xA1, 9}}), "out of range"},
    };
    for (const auto& c : cases) {
        // New for each case, so that a message left from the previous one cannot satisfy the
        // checks.
        ParticleConfig config;
        std::string error;
        EXPECT_FALSE(engine::parseParticleConfig(c.bytes, config, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // Looks for a fragment, so the wording around it may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
