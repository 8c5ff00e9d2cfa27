#include "app/ContactSheet.h"

#include "app/ContactSheetStage.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Each picture is played to as a player would get there; a shot whose taps miss (a button
// moved, covered or renamed) would show the wrong screen under its name.
TEST(ContactSheetTest, EveryShotGetsToTheViewItIsNamedFor) {
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    std::set<std::string> names;
    for (const ContactSheet::Shot& shot : ContactSheet::Shots()) {
        ContactSheetStage stage(content, lt::SystemLanguage::German);
        shot.play(stage);
        EXPECT_TRUE(stage.Shows(shot.shows)) << shot.name << " does not show " << shot.shows;
        EXPECT_TRUE(names.insert(shot.name).second) << shot.name << " is taken twice";
    }
}

} // namespace
