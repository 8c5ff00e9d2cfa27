#include "app/ContactSheet.h"
#include "app/ContactSheetStage.h"
#include "app/OffscreenCamera.h"
#include "app/SystemLanguageChoice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every text of every screen and popup, in every language, drawn with the real fonts: each
// must fit its box, breaking only between words and shrinking no further than the renderer
// allows. A translation or a layout change that breaks this names the language, the screen
// and the label.
TEST(EveryTextFitsTest, EveryLabelOfEveryScreenFitsItsBoxInEveryLanguage) {
    std::string error;
    auto camera = OffscreenCamera::open(LT_ASSETS_DIR, error);
    ASSERT_TRUE(camera) << error;
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    std::set<std::string> overflowing;
    int labels = 0;
    for (const char* language : {"English", "Dutch", "French", "German", "Japanese", "Korean", "Norwegian",
                                 "Portuguese", "Spanish", "Vietnamese", "zh_TW"}) {
        for (const ContactSheet::Shot& shot : ContactSheet::Shots()) {
            ContactSheetStage stage(content, ChooseSystemLanguage(language));
            shot.play(stage);
            camera->renderer().draw(stage.session().scene());
            for (const auto& overflow : camera->renderer().interface().overflows())
                overflowing.insert(std::string(language) + " " + overflow.widget + ": " + overflow.text);
            labels += camera->renderer().interface().drawnTexts();
        }
    }
    EXPECT_GT(labels, 0);
    for (const std::string& fault : overflowing)
        ADD_FAILURE() << fault;
}

} // namespace
