/*
 * Feeds property lists, from fixture files and from strings built in place, to the plist parser
 * and to the particle configuration reader, and checks the values or the error sentence that come
 * back. Small helpers turn text into bytes and wrap a body in the XML envelope, so an inline case
 * shows just its own content. One set of expectations for the burst fixture serves two tests,
 * which is how the locale test shows that a decimal comma changes nothing. Refusals are matched by
 * a fragment of the reason, so the wording around that fragment is free to change.
 */
#include "engine/src/plist.h"

#include <engine/particles.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::ParticleConfig;
using engine::plist::Value;

// Opened in binary mode so the bytes arrive unchanged. A file that cannot be opened gives an empty
// vector, not a failure here, so a mistyped name shows up later as a parse error about an empty
// file.
std::vector<std::uint8_t> fixture(const std::string& name) {
    std::ifstream in(std::string(PK_FIXTURES_DIR "/resources/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The body goes in as it stands, without escaping, so a case can hand over broken markup; the
// closing plist tag is added even after an unfinished element.
std::string xmlPlist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

// These numbers mirror burst.plist: edit the fixture and this list together. Fractions such as
// 0.25 and 0.1 matter most, because a number reader that stops at the decimal point would turn
// them into 0.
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

TEST(ParticleConfig, ReadsTheGravityModeKeys) {
    ParticleConfig config;
    std::string error;
    ASSERT_TRUE(engine::parseParticleConfig(fixture("burst.plist"), config, error)) << error;
    expectBurst(config);
}

// A host app may set a locale whose decimal mark is a comma (a Qt app does so as it starts): the files,
// written with points, read the same.
TEST(ParticleConfig, ReadsTheSameUnderALocaleWithADecimalComma) {
    // The locale is compiled into the test's own temporary folder, so the machine need not have it
    // installed; where localedef is absent or fails, the test is skipped.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "pk-locales";
    std::filesystem::create_directories(folder);
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' 2>/dev/null";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 (Debian's locales)";
    // The C library looks in LOCPATH for compiled locales, so this has to be set before setlocale
    // asks for the name.
    setenv("LOCPATH", folder.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    // Proves the comma is really in force; without it the test could pass while still reading
    // under the point.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ParticleConfig config;
    std::string error;
    // The result is kept and asserted only after the locale is put back: a failing ASSERT returns
    // at once, and the comma, which holds for the whole process, would leak into later tests.
    const bool read = engine::parseParticleConfig(fixture("burst.plist"), config, error);
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    ASSERT_TRUE(read) << error;
    expectBurst(config);
}

// Duration and end size have to come out as exactly -1, so clamping negative numbers to 0 in the
// reader would break this test.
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

// Too many particles is not an error: 100000000 is read successfully and lowered to 10000. A
// negative count is refused instead, as the table of malformed input shows.
TEST(ParticleConfig, CapsHugeParticleCounts) {
    ParticleConfig config;
    std::string error;
    const auto bytes = bytesOf(xmlPlist("<dict><key>maxParticles</key><integer>100000000</integer></dict>"));
    ASSERT_TRUE(engine::parseParticleConfig(bytes, config, error)) << error;
    EXPECT_EQ(config.maxParticles, 10000);
}

// All value forms land in a few fields of Value: strings, CDATA and decoded data in text, numbers
// and booleans in number, children in items or entries.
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
    // The character reference U+263A becomes the three UTF-8 bytes E2 98 BA, and the named
    // entities become plain characters.
    EXPECT_EQ(root.entries["name"].text, "Tom & Jerry \xE2\x98\xBA <3");
    EXPECT_EQ(root.entries["cdata"].text, "a<b");
    const Value& list = root.entries["list"];
    // An ASSERT, since the lines below index up to items[4] and must not run on a shorter list.
    ASSERT_EQ(list.items.size(), 5u);
    EXPECT_EQ(list.items[0].number, -3.0);
    EXPECT_EQ(list.items[1].number, 2.5);
    // Booleans are compared through the same number field as integers and reals: true is 1, false
    // is 0.
    EXPECT_EQ(list.items[2].number, 1.0);
    EXPECT_EQ(list.items[3].number, 0.0);
    EXPECT_EQ(list.items[4].type, Value::Type::Array);
    // The base64 text is split over two indented lines, so the white space inside it has to be
    // skipped: aGVs and bG8= join to give hello.
    EXPECT_EQ(root.entries["blob"].text, "hello");
    EXPECT_EQ(root.entries["empty"].type, Value::Type::Dict);
    EXPECT_EQ(root.entries["blank"].text, "");
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The tags are balanced, so depth is the one thing wrong with the result: at 100 levels the parser
// has to refuse it for its nesting.
std::string nestedArrays(int depth) {
    return xmlPlist(repeat("<array>", depth) + repeat("</array>", depth));
}

// Each row names a broken input and a fragment its error must contain. An empty fragment is found
// in any text, so those rows ask only for a refusal with some reason. The real 1e999 is
// well-formed but beyond the range of a double, and has to be refused rather than passed on as
// infinity.
TEST(ParticleConfig, RejectsMalformedInputWithAReason) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;  // part of the error text
    } cases[] = {
        {"empty file", {}, "empty"},
        {"garbage", fixture("garbage.plist"), ""},
        {"truncated XML", fixture("truncated_xml.plist"), ""},
        {"a sound binary plist", fixture("burst_binary.plist"), "save it as XML"},
        {"truncated binary", fixture("truncated_binary.plist"), "save it as XML"},
        {"other binary version", bytesOf("bplist17 and then some more bytes to make it long enough..."), "XML"},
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
        {"endless element name", bytesOf(xmlPlist("<dict><key>a</key><" + std::string(100000, 'x'))), "name"},
    };
    for (const auto& c : cases) {
        // A new config and error for every row, so a message left by one case cannot satisfy the
        // next.
        ParticleConfig config;
        std::string error;
        EXPECT_FALSE(engine::parseParticleConfig(c.bytes, config, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// A file's values may hold only so many bytes, however they are spread: one huge string, many small
// values, long keys. The shipped particle files hold about 5 KB each.
TEST(Plist, RefusesAFileWhoseValuesWouldOutgrowTheBudget) {
    // 65536 bytes, which every row exceeds once decoded: 30000 references of 3 UTF-8 bytes make
    // 90000, and 120000 base64 characters also make 90000. The 2000 booleans carry no text at all,
    // so they go over only if each value is charged for itself, at 33 bytes or more.
    constexpr std::size_t kBudget = 64 * 1024;
    std::string longKeys;
    // The number in front keeps the keys distinct. Together they come to 100190 bytes, so keys
    // have to count towards the budget as values do.
    for (int i = 0; i < 100; ++i) longKeys += "<key>" + std::to_string(i) + std::string(1000, 'k') + "</key><true/>";
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"one huge string", xmlPlist("<string>" + std::string(100000, 's') + "</string>")},
        {"a huge string of entities", xmlPlist("<string>" + repeat("&#x263A;", 30000) + "</string>")},
        {"huge base64 data", xmlPlist("<data>" + std::string(120000, 'A') + "</data>")},
        {"many small values", xmlPlist("<array>" + repeat("<true/>", 2000) + "</array>")},
        {"long keys", xmlPlist("<dict>" + longKeys + "</dict>")},
    };
    for (const auto& c : cases) {
        Value root;
        std::string error;
        EXPECT_FALSE(engine::plist::parse(bytesOf(c.xml), root, error, kBudget)) << c.what;
        EXPECT_NE(error.find("bytes"), std::string::npos) << c.what << ": " << error;
    }
    // The counter-check: a real particle file fits the same budget, so the refusals above do not
    // come from a limit that rejects everything.
    Value root;
    std::string error;
    EXPECT_TRUE(engine::plist::parse(fixture("burst.plist"), root, error, kBudget)) << error;
}

}  // namespace
