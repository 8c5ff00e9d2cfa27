/*
 * Runs the game on a headless platform and checks that a save exported from one data folder can be
 * taken to another. Launched ties platform, game and pointer router together: it taps controls by
 * name and, after each step or tap, follows a restart by building a router on the new scene. The
 * import suite seeds one folder and exports from it, seeds a second, puts a case's version of the
 * file there, and then imports by button or by drop. A good file must replace the second folder's
 * progress and restart the game; a refused one must leave the run and the preferences as they
 * were. The last test checks which language the platform's save dialogs are worded in.
 */
#include "app/RunningGame.h"

#include "app/GameContent.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SaveArchive.h"
#include "game/TextId.h"
#include "platform/base/Crc32.h"
#include "platform/core/Entity.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/Localization.h"
#include "platform/services/Preferences.h"
#include "platform/services/TempDir.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiText.h"
#include "support/CaseName.h"
#include "views/NotifyView.h"
#include "views/UIManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Entry = lt::Preferences::Entry;

// Progress of every kind the save holds: currencies, permanent levels of each category, attribute
// sets, world, best wave, the tutorial's steps and the home screen's timer.
const std::vector<Entry> exportedProgress = {
    {"ATK", false, 14},
    {"BestWave", false, 37},
    {"ClaimTimer", true, 612.25},
    {"COIN_PER_50_KILL", false, 3},
    {"FirstData", false, 1},
    {"Gem", false, 321},
    {"Gold", false, 98765},
    {"HP", false, 9},
    {"RemainRetrive", false, 4},
    {"SATELLITE_STUN_TIME", false, 2},
    {"TurretUnlockAlliesLevel", false, 1},
    {"TurretUnlockAtkLevel", false, 3},
    {"TurretUnlockHpLevel", false, 2},
    {"TurretUnlockResourceLevel", false, 1},
    {"Tut1", false, 1},
    {"Tut2", false, 1},
    {"Tut3", false, 1},
    {"Tut4", false, 1},
    {"World", false, 3},
};

// The save of the machine the export is taken to: less of everything, two tutorial steps to go.
const std::vector<Entry> otherProgress = {
    {"ATK", false, 2},      {"FirstData", false, 1},     {"Gem", false, 5},  {"Gold", false, 40},
    {"OnlyHere", false, 1}, {"RemainRetrive", false, 5}, {"Tut1", false, 1}, {"Tut2", false, 1},
};

// Binary mode keeps the bytes exactly as written, which the checksum and byte edits below rely on.
// A file that cannot be opened gives an empty string, which the import test rejects before using
// it.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. Binary mode again, so that no line ending is translated on the way
// to disk.
void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// Call this before a game is launched on the folder: the preferences are closed again when the
// function returns. The ASSERT leaves only this helper on failure, not the calling test.
void Seed(const fs::path& data, const std::vector<Entry>& entries) {
    lt::Preferences prefs(data / "prefs.db");
    ASSERT_TRUE(prefs.replaceAll(entries));
}

// The game on a data folder, driven as a finger would, restarting when it asks to.
struct Launched {
    explicit Launched(const GameContent& content, const fs::path& data)
        : platform(Options(data)), game(content, platform.services(), {}) {
        // The first router can only be made here, since it needs the scene of a session that is
        // already built.
        router.emplace(game.session().scene());
    }
    static lt::HeadlessPlatform::Options Options(const fs::path& data) {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        options.dataFolder = data;
        return options;
    }
    // The scene is fetched anew on each pass, because a restart at the end of one frame puts
    // another session in place for the next.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform.input().beginFrame();
            game.session().scene().step();
            FollowRestart();
        }
    }
    // Gives false both when no control has this name and when the router's tap does not go
    // through. The result is stored before the restart is followed, as the button belongs to the
    // session that a restart replaces.
    bool Tap(const std::string& operation) {
        lt::UiButton* button = game.session().ui().findControl(operation);
        const bool clicked = button && router->tap(button->entity());
        FollowRestart();
        return clicked;
    }
    // The router was built on the scene of the session before the restart, so it has to be
    // replaced before the next tap. The count lets a test tell one restart from none or several.
    void FollowRestart() {
        if (!game.RestartIfAsked()) return;
        ++restarts;
        router.emplace(game.session().scene());
    }
    // From home into a run, and the settings open over it.
    void OpenSettings() {
        // Frames run between the taps so that each screen can open before a control on it is
        // looked up. A failed ASSERT here ends only OpenSettings; the calling test goes on.
        Frames(30);
        ASSERT_TRUE(Tap("HomeView.GoBattle"));
        Frames(30);
        ASSERT_TRUE(Tap("GameView.ShowSetting"));
        Frames(30);
    }
    // Falls back to an empty string when the view or its text is absent, so a missing notice fails
    // a comparison instead of crashing. It does not look at whether the view is shown.
    std::string Notice() {
        const NotifyView* notice = game.session().ui().notiView.get();
        return notice && notice->contentTxt ? notice->contentTxt->text : "";
    }
    // Looked up in the language set at the time of the call, so ask again after a language switch.
    std::string Text(TextId id) { return std::string(platform.localization().text(TextIdName(id))); }

    // The order of these members matters: game is built from platform's services and router from
    // game's scene, and they are destroyed in reverse.
    lt::HeadlessPlatform platform;
    RunningGame game;
    std::optional<lt::UiPointerRouter> router;
    int restarts = 0;
};

// Compares by position, so both lists must be in the same order. The size is asserted first, which
// keeps the index within both. Values are compared exactly: a timer of 612.25 must come back as
// 612.25.
void ExpectSameEntries(const std::vector<Entry>& actual, const std::vector<Entry>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].key, expected[i].key);
        EXPECT_EQ(actual[i].isFloat, expected[i].isFloat) << actual[i].key;
        EXPECT_EQ(actual[i].value, expected[i].value) << actual[i].key;
    }
}

// Searches the four upgrade lists in turn and takes the first match. An unknown name records a
// failure and gives -1, so the caller's comparison fails too.
int BaseLevel(const DataManager& data, const std::string& nameID) {
    for (const auto* list : {&data.turretAttackUpgradeData, &data.turretHpUpgradeData,
                             &data.turretCoinUpgradeData, &data.turretSatelliteUpgradeData})
        for (const UpgradeItemModel& item : *list)
            if (item.nameID == nameID) return item.baseLevel;
    ADD_FAILURE() << "no upgrade " << nameID;
    return -1;
}

// Builds a file that is intact but of version 2. The header is 13 characters of head, 8 of
// checksum and a colon, so the payload starts at 22. The checksum covers the new head and the
// payload; with a stale one, the file could be refused as damaged instead of as newer. The save
// must have at least 22 characters, or substr throws.
std::string NewerFormat(const std::string& save) {
    const std::string head = "LoneTurret:2:";
    const std::string payload = save.substr(22);
    // Eight hex digits, padded with zeros, and the terminating null.
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08x", lt::crc32(head + payload));
    return head + sum + ":" + payload;
}

// Swaps the middle byte for 'A', or for 'B' if it was 'A' already, so the text is sure to differ
// while its length stays the same. The save must not be empty.
std::string OneByteChanged(const std::string& save) {
    std::string changed = save;
    char& byte = changed[changed.size() / 2];
    byte = byte == 'A' ? 'B' : 'A';
    return changed;
}

// The file function receives the genuine export and returns what to put in the second folder. It
// is a plain function pointer, so the lambdas in the list below cannot capture anything.
struct ImportCase {
    const char* name;
    std::optional<std::string> (*file)(const std::string& exported); // nothing: no file at all
    bool dropped;                  // dropped on the window instead of the settings' button
    std::optional<TextId> refusal; // nothing: the import is taken
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const ImportCase& c, std::ostream* out) {
    *out << c.name;
}

class RunningGameImportTest : public testing::TestWithParam<ImportCase> {
protected:
    // The export as the settings' button writes it, from a game with exportedProgress.
    std::string Export() {
        Seed(from.path(), exportedProgress);
        Launched game(content, from.path());
        game.OpenSettings();
        EXPECT_TRUE(game.Tap("SettingView.ExportSave"));
        EXPECT_EQ(game.Notice(), game.Text(TextId::SAVE_EXPORTED));
        // No frame runs between the tap and this read, so the export has to be on disk by the time
        // the tap returns.
        return ReadFile(from / "loneturret-save.txt");
    }

    GameContent content = GameContent::Load(LT_ASSETS_DIR);
    lt::TempDir from, to;
};

TEST_P(RunningGameImportTest, AnImportRestartsOnAGoodSaveWholeAndARefusedOneChangesNothing) {
    const ImportCase& c = GetParam();
    const std::string exported = Export();
    ASSERT_FALSE(exported.empty());
    Seed(to.path(), otherProgress);
    const std::optional<std::string> file = c.file(exported);
    if (file) WriteFile(to / "loneturret-save.txt", *file);

    Launched game(content, to.path());
    game.OpenSettings();
    // Taken after the launch and the start of the run, so anything those wrote is not mistaken for
    // a change made by the import.
    const std::vector<Entry> before = game.platform.prefs().entries();
    if (c.dropped) {
        game.platform.saves().handFile(to / "loneturret-save.txt");
        game.Frames(1);
    } else {
        ASSERT_TRUE(game.Tap("SettingView.ImportSave"));
    }
    // Frames looks for a restart after each step, so an import that asks for one a little later is
    // still followed.
    game.Frames(2);

    if (c.refusal) {
        EXPECT_EQ(game.restarts, 0);
        EXPECT_EQ(game.game.session().game().currentState, GameManager::GAME_STATE::PLAYING)
            << "the run goes on";
        EXPECT_EQ(game.Notice(), game.Text(*c.refusal));
        ExpectSameEntries(game.platform.prefs().entries(), before);
        return;
    }
    EXPECT_EQ(game.restarts, 1);
    // Compared with what the export holds rather than with exportedProgress, because the first
    // game ran for a while before it exported.
    ExpectSameEntries(game.platform.prefs().entries(), SaveArchive::Read(exported).entries);
    // Bound only now, since the restart replaced the session that was running before the import.
    const GameManager& loaded = game.game.session().game();
    EXPECT_EQ(loaded.currentState, GameManager::GAME_STATE::HOME_MENU);
    EXPECT_EQ(loaded.currentGold, 98765);
    EXPECT_EQ(loaded.currentGem, 321);
    EXPECT_EQ(loaded.currentWorld, 3);
    EXPECT_EQ(loaded.bestWave, 37);
    EXPECT_EQ(loaded.remainRetrive, 4);
    EXPECT_EQ(loaded.turretUnlockAtkLevel, 3);
    EXPECT_EQ(loaded.turretUnlockHpLevel, 2);
    EXPECT_EQ(loaded.turretUnlockResourceLevel, 1);
    EXPECT_EQ(loaded.turretUnlockAlliesLevel, 1);
    const struct {
        const char* nameID;
        int level;
    } levels[] = {{"ATK", 14}, {"HP", 9}, {"COIN_PER_50_KILL", 3}, {"SATELLITE_STUN_TIME", 2}};
    // The other save has ATK at 2 and no entry for the remaining three, so these levels can only
    // come from the import.
    for (const auto& item : levels)
        EXPECT_EQ(BaseLevel(*loaded.dataManager, item.nameID), item.level) << item.nameID;
    // Steps 3 and 4 are missing from the other save and must arrive with the import.
    for (int step = 1; step <= 4; ++step)
        EXPECT_EQ(game.game.session().ui().FinishedTut(step), 1) << "tutorial step " << step;
    // This key was only in the other save. Its absence shows that an import replaces the entries
    // rather than merging them.
    EXPECT_FALSE(game.platform.prefs().hasKey("OnlyHere"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunningGameImportTest,
    testing::Values(
        ImportCase{"RoundTrip", [](const std::string& s) -> std::optional<std::string> { return s; }, false,
                   std::nullopt},
        ImportCase{"DroppedOnTheWindow", [](const std::string& s) -> std::optional<std::string> { return s; },
                   true, std::nullopt},
        ImportCase{"OneByteChanged",
                   [](const std::string& s) -> std::optional<std::string> { return OneByteChanged(s); },
                   false, TextId::SAVE_IMPORT_DAMAGED},
        ImportCase{"AnotherProgramsFile",
                   [](const std::string&) -> std::optional<std::string> {
                       // Readable text without the game's header, so it must be called foreign and
                       // not damaged.
                       return std::string("[General]\nvolume=0.8\nlastLevel=12\n");
                   },
                   false, TextId::SAVE_IMPORT_FOREIGN},
        ImportCase{"NewerFormat",
                   [](const std::string& s) -> std::optional<std::string> { return NewerFormat(s); }, false,
                   TextId::SAVE_IMPORT_NEWER},
        ImportCase{"DroppedAndDamaged",
                   [](const std::string& s) -> std::optional<std::string> { return OneByteChanged(s); }, true,
                   TextId::SAVE_IMPORT_DAMAGED},
        ImportCase{"NoFile", [](const std::string&) -> std::optional<std::string> { return std::nullopt; },
                   false, TextId::SAVE_IMPORT_NONE}),
    CaseName());

// A browser shows the export and the import in dialogs of its own: their words come with each,
// in the language the game shows at that moment.
TEST(RunningGameTest, ThePlatformsSaveDialogsAreWordedInTheLanguageShown) {
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    lt::TempDir data;
    Seed(data.path(), exportedProgress);
    Launched game(content, data.path());
    game.OpenSettings();
    ASSERT_TRUE(game.Tap("SettingView.SwitchLang"));
    ASSERT_NE(game.platform.localization().language(), "English");
    ASSERT_TRUE(game.Tap("SettingView.ExportSave"));
    // A reference, so the checks after the second switch read the wording set by then.
    const lt::SaveExchange::Wording& words = game.platform.saves().wording();
    EXPECT_EQ(words.exportTitle, game.Text(TextId::SETTING_EXPORT_SAVE));
    EXPECT_EQ(words.exportHint, game.Text(TextId::SAVE_EXPORT_TEXT_HINT));
    EXPECT_EQ(words.copy, game.Text(TextId::SAVE_COPY));
    EXPECT_EQ(words.copied, game.Text(TextId::SAVE_COPIED));
    EXPECT_EQ(words.done, game.Text(TextId::CONFIRM_POPUP_OK));
    // Guards against both sides of the comparisons above being English.
    EXPECT_NE(words.copy, "Copy");
    // Must be a copy: words.copy itself changes with the import below.
    const std::string copyBefore = words.copy;

    ASSERT_TRUE(game.Tap("SettingView.SwitchLang"));
    ASSERT_TRUE(game.Tap("SettingView.ImportSave"));
    EXPECT_EQ(words.importTitle, game.Text(TextId::SETTING_IMPORT_SAVE));
    EXPECT_EQ(words.chooseFile, game.Text(TextId::SAVE_CHOOSE_FILE));
    EXPECT_EQ(words.pasteHint, game.Text(TextId::SAVE_PASTE_HINT));
    EXPECT_EQ(words.importPasted, game.Text(TextId::SAVE_IMPORT_PASTED));
    EXPECT_EQ(words.cancel, game.Text(TextId::CONFIRM_POPUP_CANCEL));
    EXPECT_EQ(words.copy, game.Text(TextId::SAVE_COPY));
    EXPECT_NE(words.copy, copyBefore) << "still the words of the language shown before";
}

} // namespace
