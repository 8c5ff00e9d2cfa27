/*
 * Plays kept scripts through the whole game and checks the JSON lines they print: taps, drags,
 * scrolls and dumps of the game's state. A test plays one or more scripts, picks the dumps out by
 * order and compares their fields, often one dump against another so that no balance figure is
 * fixed here. Scripts played in the same test share a data folder but each get a new session, so a
 * later one acts as a restart of the game on what was saved.
 */
#include "app/GameContent.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSession.h"
#include "tests/scripts/KeptScriptOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Runs a kept script on a fresh or given data folder and returns its output lines as JSON.
class PlayScriptsTest : public ::testing::Test {
protected:
    // The folder carries the test's name, so tests of this suite running side by side don't share
    // saves. Clearing it first removes what an interrupted run may have left behind; a missing
    // folder is no error.
    void SetUp() override {
        data = std::filesystem::temp_directory_path() /
               ("lt-script-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    std::vector<nlohmann::json> play(const std::string& script) {
        const LaunchOptions options = KeptScriptOptions(data);
        std::ifstream file(std::string(LT_SCRIPTS_DIR) + "/" + script);
        std::ostringstream out, errors;
        ScriptSession session(options, content);
        // EXPECT and not ASSERT, since gtest's fatal checks can only be used in functions
        // returning void.
        EXPECT_EQ(ScriptRunner(session, out, errors).Run(file), 0) << errors.str();
        std::vector<nlohmann::json> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // The dumps among the output lines, in order.
    static std::vector<nlohmann::json> dumps(const std::vector<nlohmann::json>& lines) {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines)
            if (line.contains("state")) found.push_back(line);
        return found;
    }

    // Doesn't stop at the first miss, so a failure lists every tap that hit nothing, by its
    // target. Lines of other kinds are passed over.
    static void expectAllTapsClicked(const std::vector<nlohmann::json>& lines) {
        for (const auto& line : lines)
            if (line.contains("tap")) {
                EXPECT_TRUE(line["clicked"].get<bool>()) << line["tap"];
            }
    }

    std::filesystem::path data;
    // Loaded once per test, as each test has its own fixture, and shared by the sessions of that
    // test.
    GameContent content = GameContent::Load(LT_ASSETS_DIR);
};

TEST_F(PlayScriptsTest, AFirstLaunchPlaysItsFirstRunAndComesHome) {
    const auto lines = play("first_run.jsonl");
    expectAllTapsClicked(lines);
    const auto states = dumps(lines);
    // Fatal, because the indexes below would run past the end if the script printed fewer dumps.
    ASSERT_EQ(states.size(), 3u);

    const auto& fresh = states[0];
    EXPECT_EQ(fresh["state"], "HOME_MENU");
    EXPECT_EQ(fresh["remainRetrive"], 5);
    EXPECT_EQ(fresh["prefs"]["FirstData"], 1);
    EXPECT_EQ(fresh["views"]["tutView"]["alpha"], 1.0);
    EXPECT_EQ(fresh["views"]["homeTab"]["alpha"], 0.0);

    const auto& dead = states[1];
    EXPECT_EQ(dead["state"], "GAME_OVER");
    EXPECT_EQ(dead["turret"]["currentState"], "DEFEAT");
    EXPECT_GE(dead["currentWave"].get<int>(), 1) << "a first run gets past its first wave";
    EXPECT_EQ(dead["views"]["retriveView"]["interactable"], true);

    const auto& home = states[2];
    EXPECT_EQ(home["state"], "HOME_MENU");
    EXPECT_EQ(home["currentCoin"], 0);
    EXPECT_EQ(home["timeScale"], 1.0);
    EXPECT_GT(home["currentGold"].get<int>(), 0) << "the claim paid the run's gold";
    // The amount in memory and the saved one must agree, or the gold would change at the next
    // start.
    EXPECT_EQ(home["prefs"]["Gold"], home["currentGold"]);
    // Equal only because the data folder was empty: no earlier, better run can hold the record.
    EXPECT_EQ(home["bestWave"], dead["currentWave"]);
    for (const auto& item : home["upgrades"]["ATK"])
        EXPECT_EQ(item["inGameLevel"], 0);
}

TEST_F(PlayScriptsTest, ARunWithAReviveForGemsEndsWithAPlainClaim) {
    const auto lines = play("revive_for_gems.jsonl");
    expectAllTapsClicked(lines);
    const auto states = dumps(lines);
    ASSERT_EQ(states.size(), 4u);
    const auto& firstDeath = states[0];
    const auto& revived = states[1];
    const auto& secondDeath = states[2];
    const auto& home = states[3];

    EXPECT_EQ(firstDeath["state"], "GAME_OVER");
    EXPECT_EQ(revived["state"], "PLAYING");
    // The price is 5 gems and one of the remaining revives; the next check covers the second part.
    EXPECT_EQ(revived["currentGem"], firstDeath["currentGem"].get<int>() - 5);
    EXPECT_EQ(revived["remainRetrive"], firstDeath["remainRetrive"].get<int>() - 1);
    EXPECT_EQ(revived["currentWave"], firstDeath["currentWave"]) << "a revive keeps the wave";
    EXPECT_EQ(revived["turret"]["HP"], revived["turret"]["HPMax"]);
    EXPECT_EQ(secondDeath["state"], "GAME_OVER");
    EXPECT_EQ(home["state"], "HOME_MENU");
    EXPECT_EQ(home["prefs"]["Gem"], home["currentGem"]);
    EXPECT_EQ(home["prefs"]["RemainRetrive"], home["remainRetrive"]);
}

TEST_F(PlayScriptsTest, RewardedAdsPayOnlyWhenWatchedToTheEnd) {
    const auto lines = play("ads_rewards.jsonl");
    expectAllTapsClicked(lines);
    const auto states = dumps(lines);
    ASSERT_EQ(states.size(), 6u);
    const auto& dead = states[0];
    const auto& revived = states[3];
    const auto& results = states[4];
    const auto& home = states[5];

    // Neither attempt may use up a revive or close the offer, otherwise the paid attempt in the
    // third dump after the death could not follow.
    for (const auto& unpaid : {states[1], states[2]}) { // no ad to give, then an ad skipped
        EXPECT_EQ(unpaid["state"], "GAME_OVER");
        EXPECT_EQ(unpaid["remainRetrive"], dead["remainRetrive"]);
        EXPECT_EQ(unpaid["views"]["retriveView"]["alpha"], 1.0) << "the offer stays open";
    }
    EXPECT_EQ(revived["state"], "PLAYING");
    EXPECT_EQ(revived["remainRetrive"], dead["remainRetrive"].get<int>() - 1);
    EXPECT_EQ(revived["currentGem"], dead["currentGem"]) << "an ad revive costs no gems";

    EXPECT_EQ(results["views"]["resultView"]["alpha"], 1.0);
    EXPECT_GT(results["goldInGame"].get<int>(), 0);
    EXPECT_EQ(home["state"], "HOME_MENU");
    // The claim pays double: with 100 gold held and 30 earned in the run, home must show 100 + 2 *
    // 30 = 160. Gems follow the same rule.
    EXPECT_EQ(home["currentGold"], results["currentGold"].get<int>() + 2 * results["goldInGame"].get<int>());
    EXPECT_EQ(home["currentGem"], results["currentGem"].get<int>() + 2 * results["gemsInGame"].get<int>());
}

TEST_F(PlayScriptsTest, AFactoryPurchaseSurvivesARestart) {
    expectAllTapsClicked(play("battle_then_quit.jsonl")); // the first battle opens the home tabs
    const auto boughtLines = play("factory_purchase.jsonl");
    expectAllTapsClicked(boughtLines);
    const auto bought = dumps(boughtLines);
    ASSERT_EQ(bought.size(), 1u);
    const auto& attack = bought[0]["upgrades"]["ATK"][0];
    EXPECT_EQ(attack["baseLevel"], 1);
    EXPECT_EQ(bought[0]["prefs"]["ATK"], 1);

    // A new session on the same folder, so the level seen below can only come from the saved data.
    const auto restarted = dumps(play("after_restart.jsonl"));
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_EQ(restarted[0]["upgrades"]["ATK"][0]["baseLevel"], 1);
    EXPECT_EQ(restarted[0]["upgrades"]["ATK"][0]["currentValue"], attack["currentValue"]);
    // Compared with the saved gold of the earlier dump, not its gold in memory, as the save is
    // what a restart reads.
    EXPECT_EQ(restarted[0]["currentGold"], bought[0]["prefs"]["Gold"]);
}

// A finger scrolls the factory's list to its last row, which a tap reaches only then, and drags
// both volume sliders.
TEST_F(PlayScriptsTest, DragsAndScrollsReachTheLastFactoryRowAndTheVolumeSliders) {
    expectAllTapsClicked(play("battle_then_quit.jsonl")); // the first battle opens the home tabs
    const auto lines = play("drag_and_scroll.jsonl");
    // Gathered apart from the other taps because the first tap on this row is meant to miss, which
    // the usual check would report as a failure.
    std::vector<bool> lastRowTaps;
    for (const auto& line : lines) {
        if (line.contains("tap") && line["tap"] == "FactoryView.ATK.6") {
            lastRowTaps.push_back(line["clicked"].get<bool>());
        } else if (line.contains("tap")) {
            EXPECT_TRUE(line["clicked"].get<bool>()) << line["tap"];
        }
        if (line.contains("drag")) {
            EXPECT_TRUE(line["dragged"].get<bool>()) << line["drag"];
        }
        if (line.contains("scroll")) {
            EXPECT_GT(line["offset"].get<float>(), 0) << "the list moved";
        }
    }
    EXPECT_EQ(lastRowTaps, (std::vector<bool>{false, true}))
        << "below the list's edge, then scrolled into it";
    const auto states = dumps(lines);
    ASSERT_EQ(states.size(), 2u);
    // Index 6 is the row tapped above as FactoryView.ATK.6, so this ties the tap to the upgrade it
    // bought.
    const auto& bought = states[0]["upgrades"]["ATK"][6];
    EXPECT_EQ(bought["nameID"], "MULTI_SHOT_TARGET");
    EXPECT_EQ(bought["baseLevel"], 1);
    EXPECT_EQ(states[1]["audio"]["musicVolume"], 0.0) << "dragged past the slider's left end";
    // 0.5 has an exact binary form, so plain equality works here without a tolerance.
    EXPECT_EQ(states[1]["audio"]["soundVolume"], 0.5) << "dragged from the right end to the middle";

    // The script ends by switching vibration and the alarm off and the language on; all of it
    // holds at the next start, the English system notwithstanding.
    const auto restarted = dumps(play("settings_after_restart.jsonl"));
    ASSERT_EQ(restarted.size(), 1u);
    const auto& audio = restarted[0]["audio"];
    EXPECT_EQ(audio["musicVolume"], 0.0);
    EXPECT_EQ(audio["soundVolume"], 0.5);
    EXPECT_EQ(audio["isVibration"], false);
    EXPECT_EQ(audio["isAlarm"], false);
    EXPECT_EQ(restarted[0]["language"], "French");
    EXPECT_EQ(restarted[0]["views"]["settingView"]["texts"]["langTxt"], "French");
}

// The settings stay open over a run; once the turret is destroyed their quit button quits the game,
// and the script ends there as the application would.
TEST_F(PlayScriptsTest, QuittingFromTheSettingsAfterTheTurretsDeathEndsThePlay) {
    expectAllTapsClicked(play("battle_then_quit.jsonl")); // the first battle shows the settings button
    const auto lines = play("quit_after_death.jsonl");
    expectAllTapsClicked(lines);
    const auto states = dumps(lines);
    ASSERT_EQ(states.size(), 1u) << "nothing runs after the quit";
    EXPECT_EQ(states[0]["state"], "GAME_OVER");
    // Compares the whole object, so the quitting tap must be the very last line printed and carry
    // no other fields.
    EXPECT_EQ(lines.back(), (nlohmann::json{{"tap", "SettingView.QuitGame"}, {"clicked", true}}));
}

} // namespace
