#include "platform/sdl/SdlText.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/TextRenderer.h"
#include "platform/sdl/OffscreenWindow.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

#include <gtest/gtest.h>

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

constexpr Sample samples[] = {
    {"en", "Battle"},      {"ja", "バトル開始"}, {"ko", "전투 시작"}, {"vi", "Trận chiến bắt đầu"},
    {"zh-TW", "開始戰鬥"},
};

TEST_F(SdlTextTest, EveryLanguageDrawsItsGlyphs) {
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

TEST_F(SdlTextTest, HangulAndHanComeFromTheCjkFontAndLatinFromNotoSans) {
    SdlText& text = renderer->text();
    EXPECT_NE(text.fonts().face(TextScript::Latin).file.find("NotoSans-Regular"), std::string::npos);
    EXPECT_NE(text.fonts().face(TextScript::Hangul).file.find("wqy-microhei"), std::string::npos);
    EXPECT_NE(text.fonts().face(TextScript::Japanese).file.find("wqy-microhei"), std::string::npos);
}

TEST_F(SdlTextTest, WrappingBreaksLongTextIntoLinesWithinTheWidth) {
    SdlText& text = renderer->text();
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
    label.color = {1, 0.8f, 0, 0.5f};
    renderer->draw(scene);
    EXPECT_EQ(renderer->text().cachedCount(), 1u);
    label.text = "+26";
    renderer->draw(scene);
    EXPECT_EQ(renderer->text().cachedCount(), 2u);
}

TEST_F(SdlTextTest, KeepsOnlyTheMostRecentTexts) {
    SdlText small(window->renderer(), 3);
    for (const char* s : {"1", "2", "3", "4"})
        small.render({s, "en", 20});
    EXPECT_EQ(small.cachedCount(), 3u);
}

} // namespace
} // namespace lt
