/*
 * Checks that battle sounds and the vibration switch are passed on to the current sound holder.
 * The adapter is never given a holder, so each test creates one in a scene and then reads the
 * result from the headless audio's last clip or from the switch. Without a holder the adapter must
 * stay silent and must not fail.
 */
#include "views/BattleAudio.h"

#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/CaseName.h"
#include "views/AudioManager.h"
#include "views/AudioSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

struct SoundCase {
    const char* name;
    BattleSounds::SFX sound;
    const char* clip; // of the holder's source for it, in the shipped set-up
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.name;
}

class BattleAudioTest : public testing::TestWithParam<SoundCase> {
protected:
    // The holder is configured but no frame is stepped, so a sound must already play before the
    // holder's first frame.
    BattleAudioTest() {
        const std::filesystem::path assets = LT_ASSETS_DIR;
        scene.createEntity("audio").addComponent<AudioManager>().Configure(
            AudioSetup::Load(assets / "layout" / "audio_manager.json", assets / "sounds"));
    }

    lt::HeadlessPlatform platform;
    lt::Scene scene{platform.services()};
    BattleAudio battle;
};

TEST_P(BattleAudioTest, EachBattleSoundPlaysItsOwnSourceOfTheHolder) {
    battle.Play(GetParam().sound);
    EXPECT_EQ(platform.audio().lastClip(), GetParam().clip);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, BattleAudioTest,
    testing::Values(SoundCase{"gameOver", BattleSounds::SFX::GAME_OVER, "game_over"},
                    SoundCase{"turretShot", BattleSounds::SFX::TURRET_SHOT, "turret_shot"},
                    SoundCase{"enemyDeath", BattleSounds::SFX::ENEMY_DEATH, "enemy_death"},
                    SoundCase{"swordAttack", BattleSounds::SFX::SWORD_ATK, "sword_attack"},
                    SoundCase{"enemyAppear", BattleSounds::SFX::ENEMY_APPEAR, "enemy_appear"}),
    CaseName());

TEST(BattleAudioVibrationTest, TheSwitchIsTheHolders) {
    lt::HeadlessPlatform platform;
    // Declared outside the inner block so that it outlives the scene and the holder in it.
    BattleAudio battle;
    {
        lt::Scene scene{platform.services()};
        AudioManager& audio = scene.createEntity("audio").addComponent<AudioManager>();
        EXPECT_TRUE(battle.isVibration());
        // The change shows at once, so the switch is read from the holder on each call and not
        // copied.
        audio.isVibration = false;
        EXPECT_FALSE(battle.isVibration());
    }
    EXPECT_FALSE(battle.isVibration()) << "without a holder nothing vibrates";
    battle.Play(BattleSounds::SFX::GAME_OVER);
    // Nothing was played earlier in this test, so an empty name means this call started no clip.
    EXPECT_EQ(platform.audio().lastClip(), "") << "and nothing plays";
}

} // namespace
