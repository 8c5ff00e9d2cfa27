#pragma once

#include "game/SupportedLanguage.h"
#include <cstdint>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lt {
class Preferences;
class Scene;
} // namespace lt

// The one owner of saved progress: every key the game stores, the range each value may take,
// and the grouping of one player action into one transaction of the preferences store, so a
// crash leaves the state before the action or after it, never a part of it. The actions that
// are one transaction each: the first start, a factory level, a set unlock, the idle claim, the
// free gems, the lucky chest's payment with its prize and the prize's claim, a revive by gems,
// the result's opening (best wave, next world, the run's reward), the result's claim, the save
// of everything.
class SavedProgress {
public:
    struct Key {
        static constexpr std::string_view FirstData = "FirstData";
        static constexpr std::string_view RemainRetrive = "RemainRetrive";
        static constexpr std::string_view Gold = "Gold";
        static constexpr std::string_view Gem = "Gem";
        static constexpr std::string_view Crystal = "Crystal";
        static constexpr std::string_view TurretUnlockAtkLevel = "TurretUnlockAtkLevel";
        static constexpr std::string_view TurretUnlockHpLevel = "TurretUnlockHpLevel";
        static constexpr std::string_view TurretUnlockResourceLevel = "TurretUnlockResourceLevel";
        static constexpr std::string_view TurretUnlockAlliesLevel = "TurretUnlockAlliesLevel";
        static constexpr std::string_view World = "World";
        static constexpr std::string_view BestWave = "BestWave";
        static constexpr std::string_view ClaimTimer = "ClaimTimer";
        static constexpr std::string_view RewardTimer = "RewardTimer";
        static constexpr std::string_view ShowAds = "ShowAds";
        static constexpr std::string_view RemoveAds = "removeAds";
        // A lucky chest paid for and not yet claimed: its prize is paid at the next start.
        static constexpr std::string_view ChestGold = "ChestGold";
        static constexpr std::string_view ChestGems = "ChestGems";
        // The reward of a run whose result opened and was not claimed: paid at the next start.
        static constexpr std::string_view ResultGold = "ResultGold";
        static constexpr std::string_view ResultGems = "ResultGems";
        // 1 once the hint to add the game to the home screen has been shown.
        static constexpr std::string_view HomeScreenHintShown = "HomeScreenHint";
        // "Tut1" ... "Tut4".
        static std::string Tut(int step);
        // The player's own settings: volumes 0 to 1, switches 1 (on) or 0, the language as its
        // value. A missing one was never chosen: a switch is then on, the rest as the game starts.
        static constexpr std::string_view MusicVolume = "MusicVolume";
        static constexpr std::string_view SoundVolume = "SoundVolume";
        static constexpr std::string_view Vibration = "Vibration";
        static constexpr std::string_view Alarm = "Alarm";
        static constexpr std::string_view Language = "Language";
    };

    // The highest permanent level of an item and unlock level of a set category that a save may
    // hold; anything above it could never have been bought.
    static constexpr int32_t maxLevel = 100000;
    static constexpr int32_t maxRetrive = 5;

    explicit SavedProgress(lt::Preferences& prefs);
    // The progress of the scene's preferences store.
    static SavedProgress Of(const lt::Scene& scene);

    // Every value stored inside `action` is committed in one transaction. Actions nest.
    void Transaction(const std::function<void()>& action) const;

    int32_t Int(std::string_view key) const;
    float Float(std::string_view key) const;
    bool Has(std::string_view key) const;
    void StoreInt(std::string_view key, int32_t value) const;
    void StoreFloat(std::string_view key, float value) const;

    // A stored value brought into [low, high], with one log line when it was outside: a save the
    // game could never have written (edited, damaged) cannot make impossible progress.
    int32_t IntInRange(std::string_view key, int32_t low, int32_t high) const;
    float FloatInRange(std::string_view key, float low, float high) const;

    // An upgrade item's permanent level, stored under its name.
    int32_t ItemLevel(std::string_view nameID) const;
    void StoreItemLevel(std::string_view nameID, int32_t level) const;

    // A volume the player chose, within [0, 1]; empty when none was.
    std::optional<float> ChosenVolume(std::string_view key) const;
    // A switch as the player left it; on when never switched.
    bool SwitchOn(std::string_view key) const;
    void StoreSwitch(std::string_view key, bool on) const;
    // The language the player switched to; empty when the system language still decides.
    std::optional<SupportedLanguage> ChosenLanguage() const;
    void StoreChosenLanguage(SupportedLanguage language) const;

    // A reward the player has been shown and not yet claimed: the lucky chest's prize from its
    // payment to its claim, a run's reward from its result's opening to its claim. It is stored
    // with what earned it and cleared with its claim, so an app that ends in between pays it
    // at the next start, once.
    enum class Unclaimed { Chest, RunResult };
    struct Prize {
        int32_t gold = 0;
        int32_t gems = 0;
        bool pending() const { return gold > 0 || gems > 0; }
    };
    // The pending prize, each part within [0, most's].
    Prize PendingPrize(Unclaimed which, Prize most) const;
    void StorePendingPrize(Unclaimed which, Prize prize) const;

private:
    lt::Preferences* prefs_;
};
