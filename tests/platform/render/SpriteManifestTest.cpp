#include "platform/render/SpriteManifest.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

std::optional<SpriteManifest> parse(const std::string& json, std::string& error) {
    return SpriteManifest::parse(json, "/assets/sprites", "manifest.json", error);
}

TEST(SpriteManifestTest, ReadsFileSizeAndPivotWithTheCentreAsDefaultPivot) {
    std::string error;
    auto manifest = parse(R"({"sprites": {
        "turret": {"file": "turret.svg", "size": [128, 96], "pivot": [0.5, 1]},
        "coin": {"file": "items/coin.svg", "size": [32, 32]}}})",
                          error);
    ASSERT_TRUE(manifest) << error;
    const auto* turret = manifest->find("turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->file, std::filesystem::path("/assets/sprites/turret.svg"));
    EXPECT_EQ(turret->size, (Vec2{128, 96}));
    EXPECT_EQ(turret->pivot, (Vec2{0.5f, 1}));
    EXPECT_EQ(manifest->find("coin")->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(manifest->find("missing"), nullptr);
}

struct BrokenCase {
    const char* json;
    const char* message;
};

class BrokenManifestTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenManifestTest, IsRefusedWithAMessageNamingFileSpriteAndField) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().json, error));
    EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenManifestTest,
    ::testing::Values(
        BrokenCase{"{", "manifest.json: not valid JSON"},
        BrokenCase{R"({"sprite": {}})",
                   "manifest.json: field \"sprites\" must be an object of sprite records"},
        BrokenCase{R"({"sprites": {"a": {"size": [1, 1]}}})",
                   "manifest.json: sprite \"a\": field \"file\" must be a non-empty string"},
        BrokenCase{R"({"sprites": {"a": {"file": "../../etc/passwd", "size": [1, 1]}}})",
                   "manifest.json: sprite \"a\": field \"file\" must stay inside the sprite folder"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg"}}})",
                   "manifest.json: sprite \"a\": field \"size\" is missing"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg", "size": [1]}}})",
                   "manifest.json: sprite \"a\": field \"size\" must be an array of two numbers"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg", "size": [0, 4]}}})",
                   "manifest.json: sprite \"a\": field \"size\" must be positive"},
        BrokenCase{R"({"sprites": {"a": {"file": "a.svg", "size": [4, 4], "pivot": "centre"}}})",
                   "manifest.json: sprite \"a\": field \"pivot\" must be an array of two numbers"}));

TEST(SpriteManifestTest, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(SpriteManifest::load("/nonexistent/manifest.json", error));
    EXPECT_EQ(error, "/nonexistent/manifest.json: cannot be read");
}

} // namespace
} // namespace lt
