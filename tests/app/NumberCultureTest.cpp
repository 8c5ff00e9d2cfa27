/*
 * Starts a session on a headless platform set to the case's device language and reads one upgrade
 * value off the board as the player would see it. The language goes in through Options before the
 * platform is built, because the fixture's members are initialised before the test body runs. The
 * number format is state shared by the whole process, which the fixture puts back after each case.
 */
#include "app/GameSession.h"

#include "game/DataManager.h"
#include "game/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/ui/UiText.h"
#include "views/GameView.h"
#include "views/MainBoard.h"
#include "views/NumberFormat.h"
#include "views/UIManager.h"
#include "views/UpgradeItem.h"

#include <gtest/gtest.h>

namespace {

struct CultureCase {
    lt::SystemLanguage systemLanguage;
    const char* gameLanguage; // the texts' language the game picks
    char separator;
};

void PrintTo(const CultureCase& c, std::ostream* out) {
    *out << lt::systemLanguageName(c.systemLanguage);
}

class NumberCultureTest : public testing::TestWithParam<CultureCase> {
protected:
    static lt::HeadlessPlatform::Options Options() {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        options.systemLanguage = GetParam().systemLanguage;
        return options;
    }
    // The culture outlives the session that set it, so without this reset a French case would
    // leave decimal commas to the tests that run after it in the same process.
    void TearDown() override { SetNumberCulture(lt::SystemLanguage::English); }

    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    lt::HeadlessPlatform platform{Options()};
};

// The numbers follow the device's culture even where the game's texts fall back to English.
TEST_P(NumberCultureTest, TheBoardWritesTheDevicesDecimalSeparator) {
    GameSession session(content, platform.services(), {});
    session.scene().step();
    session.game().InitGame();
    const UpgradeItem& speed = *session.ui().gameView->mainBoard->attackItemList.at(2);
    const std::string next = speed.nextValueTxt->text;
    // The opposite mark must be absent as well: with ',' expected, a text such as 1,234.5 contains
    // the comma but still fails on the point.
    const char other = GetParam().separator == ',' ? '.' : ',';
    EXPECT_NE(next.find(GetParam().separator), std::string::npos) << next;
    EXPECT_EQ(next.find(other), std::string::npos) << next;
    // Italian is the case that separates the two settings: English texts, yet a decimal comma.
    EXPECT_EQ(platform.localization().language(), GetParam().gameLanguage);
}

INSTANTIATE_TEST_SUITE_P(Devices, NumberCultureTest,
                         testing::Values(CultureCase{lt::SystemLanguage::French, "French", ','},
                                         CultureCase{lt::SystemLanguage::German, "German", ','},
                                         CultureCase{lt::SystemLanguage::Italian, "English", ','},
                                         CultureCase{lt::SystemLanguage::English, "English", '.'},
                                         CultureCase{lt::SystemLanguage::Japanese, "Japanese", '.'}),
                         [](const testing::TestParamInfo<CultureCase>& info) {
                             return std::string(lt::systemLanguageName(info.param.systemLanguage));
                         });

} // namespace
