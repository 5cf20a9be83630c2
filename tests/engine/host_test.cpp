/*
 * Checks which asset names are accepted and the reason given for each refusal. Two dots are
 * refused only as a whole path component, so "..hidden.png" passes.
 */
#include <engine/host.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AssetNames, OnlyNamesInsideTheAssetsFolderPass) {
    const struct {
        // A std::string keeps its length, so the name with a NUL inside arrives with all three
        // characters.
        std::string name;
        std::string problem;
    } cases[] = {
        {"More (1).png", ""},
        {"fonts/DejaVuSans.ttf", ""},
        {"..hidden.png", ""},
        {"a/..b/c.png", ""},
        {"", "empty asset name"},
        {"..", "asset name leaves the assets folder"},
        {"../secret", "asset name leaves the assets folder"},
        {"a/../../b", "asset name leaves the assets folder"},
        {"fonts/..", "asset name leaves the assets folder"},
        {"/etc/passwd", "asset name is an absolute path"},
        {std::string("a\0b", 3), "asset name contains a NUL byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::assetNameProblem(c.name), c.problem) << c.name;
}

}  // namespace
