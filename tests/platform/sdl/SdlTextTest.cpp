/*
 * Checks text from the choice of font to the pixels on screen. Some tests put text in a scene,
 * draw it through the window's renderer and count lit pixels or cached entries. Others ask an
 * SdlText directly for an image and look at its size and texture, and two query the fonts without
 * drawing. An SdlText keeps its cache from one draw to the next, so the tests that count entries
 * depend on which texts were rendered before.
 */
#include "platform/sdl/SdlText.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/TextRenderer.h"
#include "platform/sdl/OffscreenWindow.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace lt {
namespace {

class SdlTextTest : public OffscreenWindow {
protected:
    Scene scene{Services{}};
};

struct Sample {
    const char* language;
    const char* text;
};

// The loop that checks the pixels counts to 5 by itself, so a sample added here needs that bound
// raised too.
constexpr Sample samples[] = {
    {"en", "Battle"},      {"ja", "バトル開始"}, {"ko", "전투 시작"}, {"vi", "Trận chiến bắt đầu"},
    {"zh-TW", "開始戰鬥"},
};

TEST_F(SdlTextTest, EveryLanguageDrawsItsGlyphs) {
    // Rows start at y 40, 160, 280, 400 and 520. Each box is 100 high and the step is 120, which
    // leaves a gap of 20 that must stay dark. The pixel checks repeat these numbers, so both
    // places have to change together.
    float y = 40;
    for (const Sample& sample : samples) {
        Entity& line = scene.createEntity(sample.language);
        line.addComponent<UiRect>(UiRect::fixed({0, 0}, {40, y}, {640, 100}));
        auto& text = line.addComponent<UiText>();
        text.text = sample.text;
        text.language = sample.language;
        text.fontSize = 64;
        text.alignment = TextAlign::Left;
        y += 120;
    }
    ASSERT_TRUE(shoot(scene, "languages.png"));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(samples[i].language);
        int lit = litPixels(40, 40 + 120 * i, 640, 100);
        EXPECT_GT(lit, 1500); // tofu boxes of a missing font would be thin outlines only
        EXPECT_EQ(litPixels(40, 40 + 120 * i + 100, 640, 20), 0); // and nothing spills into the gap
    }
}

// The code points of a UTF-8 text; the shipped table is valid UTF-8.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length, and the mask keeps its payload bits: 0x1F for two bytes,
        // 0x0F for three, 0x07 for four. For E3 83 90 the length is 3 and the point starts as 3,
        // then becomes 0xC3 and finally 0x30D0.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // The bound on the text's size keeps a sequence cut off at the end from reading past it.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

// Every character of every translation, in all eleven languages, has a glyph in the font
// its text is drawn with: no text of the game shows a missing-glyph box.
TEST_F(SdlTextTest, TheFontOfEveryShippedTranslationHasAllItsGlyphs) {
    std::ifstream table(std::filesystem::path(LT_ASSETS_DIR) / "Localization.csv");
    ASSERT_TRUE(table);
    std::string line;
    std::getline(table, line); // the header: ID, EnumID, then the languages
    std::vector<std::string> missing;
    int texts = 0;
    while (std::getline(table, line)) {
        std::stringstream fields(line);
        std::string id, field;
        std::getline(fields, id, ',');
        std::getline(fields, field, ',');
        while (std::getline(fields, field, ',')) {
            ++texts;
            // The font follows from the script found in the text itself, not from the column it
            // stands in.
            TTF_Font* font = renderer->text().fonts().font(detectTextScript(field, ""), 32);
            ASSERT_TRUE(font);
            // Control characters below 0x20, such as a carriage return at the end of a line, need
            // no glyph.
            for (char32_t point : codePoints(field))
                if (point >= 0x20 && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(point)))
                    missing.push_back(id + ": U+" + std::to_string(static_cast<uint32_t>(point)));
        }
    }
    // A table without any texts would leave nothing missing and pass, so at least one is required.
    EXPECT_GT(texts, 0);
    // Comparing whole lists makes a failure print every missing character at once, not just the
    // first.
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(SdlTextTest, LatinComesFromNotoSansAndEachCjkLanguageFromAFaceOfItsOwnScript) {
    SdlText& text = renderer->text();
    EXPECT_NE(text.fonts().face(TextScript::Latin).file.find("NotoSans-Regular"), std::string::npos);
    const std::pair<TextScript, const char*> faces[] = {{TextScript::Japanese, "Noto Sans CJK JP"},
                                                        {TextScript::Hangul, "Noto Sans CJK KR"},
                                                        {TextScript::Han, "Noto Sans CJK TC"}};
    for (const auto& [script, family] : faces) {
        TTF_Font* font = text.fonts().font(script, 24);
        // Stops here on a null font, because the family name is read from it next.
        ASSERT_NE(font, nullptr) << family;
        EXPECT_STREQ(TTF_FontFaceFamilyName(font), family);
    }
}

TEST_F(SdlTextTest, AFontStillOnItsWayDrawsItsTextOnceItHasCome) {
    bool arrived = false;
    SdlFonts::Source source = platformFontSource();
    // Latin is there from the start, while the other scripts wait for the flag. The flag is
    // captured by reference, so setting it later changes the answer for the fonts already built.
    source.arrived = [&arrived](TextScript script, SdlFonts::Face&) {
        return script == TextScript::Latin || arrived;
    };
    // An SdlText of its own takes the delayed fonts and starts with an empty cache, so the counts
    // below are exact.
    SdlText text(window->renderer(), SdlText::defaultCapacity, SdlFonts(source));
    EXPECT_TRUE(text.render({"Battle", "en", 32, 0}).texture);
    EXPECT_FALSE(text.render({"バトル開始", "ja", 32, 0}).texture);
    EXPECT_EQ(text.cachedCount(), 1u) << "the text waiting for its font is not kept as empty";
    arrived = true;
    EXPECT_TRUE(text.render({"バトル開始", "ja", 32, 0}).texture);
    EXPECT_EQ(text.cachedCount(), 2u);
}

TEST_F(SdlTextTest, WrappingBreaksLongTextIntoLinesWithinTheWidth) {
    SdlText& text = renderer->text();
    // The last field is the width to wrap at, and 0 keeps the text on one line. That line must be
    // wider than 200, or the second image would have nothing to wrap.
    SdlText::Image one = text.render({"Trận chiến bắt đầu ngay bây giờ", "vi", 32, 0});
    SdlText::Image wrapped = text.render({"Trận chiến bắt đầu ngay bây giờ", "vi", 32, 200});
    ASSERT_TRUE(one.texture);
    ASSERT_TRUE(wrapped.texture);
    EXPECT_GT(one.width, 200);
    EXPECT_LE(wrapped.width, 200);
    EXPECT_GE(wrapped.height, 2 * one.height);
}

TEST_F(SdlTextTest, ReusesTheTextureForTheSameTextInAnyColour) {
    scene.createEntity("camera").addComponent<Camera>();
    auto& label = scene.createEntity("label").addComponent<TextRenderer>();
    label.text = "+25";
    renderer->draw(scene);
    // Only colour and opacity change, so the count must stay at 1: the texture is shared between
    // colours.
    label.color = {1, 0.8f, 0, 0.5f};
    renderer->draw(scene);
    EXPECT_EQ(renderer->text().cachedCount(), 1u);
    label.text = "+26";
    renderer->draw(scene);
    EXPECT_EQ(renderer->text().cachedCount(), 2u);
}

TEST_F(SdlTextTest, KeepsOnlyTheMostRecentTexts) {
    // Room for three texts and four different ones rendered, so one has to leave the cache.
    SdlText small(window->renderer(), 3);
    for (const char* s : {"1", "2", "3", "4"})
        small.render({s, "en", 20});
    EXPECT_EQ(small.cachedCount(), 3u);
}

} // namespace
} // namespace lt
