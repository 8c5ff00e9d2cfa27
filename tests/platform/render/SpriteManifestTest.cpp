/*
 * Checks how a sprite manifest is read from JSON: complete records, defaults for left-out fields,
 * and the exact error text for each kind of broken input. Most tests parse a string under a fixed
 * folder and file name; two load a real path. A refused manifest yields an empty optional and
 * fills the error string, so tests look at both.
 */
#include "platform/render/SpriteManifest.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

std::optional<SpriteManifest> parse(const std::string& json, std::string& error) {
    // The folder is put before each sprite's file, while the name only appears at the start of
    // error messages.
    return SpriteManifest::parse(json, "/assets/sprites", "manifest.json", error);
}

TEST(SpriteManifestTest, ReadsEverySpritesFileSizePivotSliceAndGroup) {
    std::string error;
    auto manifest = parse(R"({"pixelsPerWorldUnit": 100, "flags": ["flag_english"], "sprites": {
        "btn_blue": {"file": "btn_blue.svg", "width": 240, "height": 96, "pivot": [0.5, 0.5], "group": "ui", "slice": 32},
        "tut_hand": {"file": "ui/tut_hand.svg", "width": 96, "height": 100, "pivot": [0.43, 0.06]},
        "flag_english": {"file": "flag_english.svg", "width": 64, "height": 40}}})",
                          error);
    // Asserted, because the lines below dereference the manifest; a failure prints the parser's
    // own message.
    ASSERT_TRUE(manifest) << error;
    const auto* button = manifest->find("btn_blue");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->file, std::filesystem::path("/assets/sprites/btn_blue.svg"));
    EXPECT_EQ(button->size, (Vec2{240, 96}));
    EXPECT_EQ(button->slice, 32);
    EXPECT_EQ(button->group, "ui");
    EXPECT_EQ(manifest->find("tut_hand")->pivot, (Vec2{0.43f, 0.06f}));
    // An omitted slice reads as 0, and an omitted pivot as the centre, (0.5, 0.5).
    EXPECT_EQ(manifest->find("tut_hand")->slice, 0);
    EXPECT_EQ(manifest->find("flag_english")->pivot, (Vec2{0.5f, 0.5f}));
    // An unknown name gives null rather than an error, so callers have to check.
    EXPECT_EQ(manifest->find("missing"), nullptr);
    EXPECT_EQ(manifest->pixelsPerWorldUnit(), 100);
    EXPECT_EQ(manifest->flags(), (std::vector<std::string>{"flag_english"}));
}

TEST(SpriteManifestTest, TheShippedManifestLoads) {
    std::string error;
    auto manifest =
        SpriteManifest::load(std::filesystem::path(LT_ASSETS_DIR) / "sprites" / "manifest.json", error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_GT(manifest->size(), 0u);
    // An exact count, so adding or removing a flag in the shipped manifest means changing this
    // number too.
    EXPECT_EQ(manifest->flags().size(), 11u);
}

struct BrokenCase {
    const char* json;
    const char* message;
};

// Prints the JSON itself, so a failing case shows the input that caused it.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.json;
}

class BrokenManifestTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenManifestTest, IsRefusedWithAMessageNamingFileSpriteAndField) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().json, error));
    // The full text is compared, so rewording a message in the parser breaks its case here.
    EXPECT_EQ(error, GetParam().message);
}

// Messages go from general to specific: file, then sprite, then field. A missing width, one of the
// wrong type and a width of 0 each have their own message, since 0 passes the check for "at least
// 0" and is refused only by the later one for size. A slice may be 0 but not negative. Entries of
// "flags" are looked up among the sprites and reported by index, so the unknown "b" is entry 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenManifestTest,
    ::testing::Values(
        BrokenCase{"{", "manifest.json: not a JSON object"},
        BrokenCase{R"({"sprite": {}})",
                   "manifest.json: field \"sprites\" must be an object of sprite records"},
        BrokenCase{R"({"pixelsPerWorldUnit": 0, "sprites": {}})",
                   "manifest.json: field \"pixelsPerWorldUnit\" must be a number above 0"},
        BrokenCase{R"({"sprites": {"a": {"width": 1, "height": 1}}})",
                   "manifest.json: sprite \"a\": field \"file\" must be a non-empty string"},
        BrokenCase{R"({"sprites": {"a": {"file": "../../etc/passwd", "width": 1, "height": 1}}})",
                   "manifest.json: sprite \"a\": field \"file\" must stay inside the sprite folder"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg", "height": 4}}})",
                   "manifest.json: sprite \"a\": field \"width\" is missing"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg", "width": "wide", "height": 4}}})",
                   "manifest.json: sprite \"a\": field \"width\" must be a number of at least 0"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg", "width": 0, "height": 4}}})",
                   "manifest.json: sprite \"a\": fields \"width\" and \"height\" must be above 0"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg", "width": 4, "height": 4, "pivot": "centre"}}})",
                   "manifest.json: sprite \"a\": field \"pivot\" must be an array of two numbers"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg", "width": 4, "height": 4, "slice": -2}}})",
                   "manifest.json: sprite \"a\": field \"slice\" must be a number of at least 0"},
        BrokenCase{R"({"flags": ["b"], "sprites": {"a": {"file": "a.svg", "width": 4, "height": 4}}})",
                   "manifest.json: field \"flags\": entry 0 is not a sprite of the manifest"},
        BrokenCase{R"({"flags": "a", "sprites": {}})",
                   "manifest.json: field \"flags\" must be an array of sprite names"}));

TEST(SpriteManifestTest, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(SpriteManifest::load("/nonexistent/manifest.json", error));
    // Here the message starts with the path as it was passed in, not just the file name.
    EXPECT_EQ(error, "/nonexistent/manifest.json: cannot be read");
}

} // namespace
} // namespace lt
