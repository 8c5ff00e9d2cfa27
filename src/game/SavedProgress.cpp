/*
 * Reads and writes saved values through one Preferences store, to which a SavedProgress holds only
 * a pointer, so copies share the same state and the store must outlive them. Ranged reads pass
 * through IntInRange or FloatInRange, which correct the returned value and log a warning but leave
 * the stored one as it was. Writes take the value as given, so a limit takes effect only when the
 * value is read back through a ranged read.
 */
#include "game/SavedProgress.h"

#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"

#include <algorithm>
#include <cmath>

namespace {
void ReportOutOfRange(std::string_view key, const std::string& stored, const std::string& kept) {
    lt::Log::warning("Saved progress: '" + std::string(key) + "' held " + stored +
                     ", outside what the game " + "writes; using " + kept);
}
} // namespace

std::string SavedProgress::Key::Tut(int step) {
    return "Tut" + std::to_string(step);
}

SavedProgress::SavedProgress(lt::Preferences& prefs) : prefs_(&prefs) {}

std::optional<float> SavedProgress::ChosenVolume(std::string_view key) const {
    // Checked first so that a volume never chosen stays distinct from a chosen 0, which is
    // silence.
    if (!Has(key)) return std::nullopt;
    return FloatInRange(key, 0, 1);
}

bool SavedProgress::SwitchOn(std::string_view key) const {
    // Clamping comes before the test: a stored 7 reads as 1 and is on, a stored -3 reads as 0 and
    // is off.
    return !Has(key) || IntInRange(key, 0, 1) != 0;
}

void SavedProgress::StoreSwitch(std::string_view key, bool on) const {
    StoreInt(key, on ? 1 : 0);
}

// A value that names no language of the table (an edited save) leaves the choice to the system.
std::optional<SupportedLanguage> SavedProgress::ChosenLanguage() const {
    if (!Has(Key::Language)) return std::nullopt;
    // Read without a range, since clamping would turn an unknown value into some real language
    // instead of leaving the choice to the system.
    const std::optional<SupportedLanguage> chosen = SupportedLanguageFromValue(Int(Key::Language));
    if (!chosen) lt::Log::warning("The saved language is none the game has; the system's is used");
    return chosen;
}

void SavedProgress::StoreChosenLanguage(SupportedLanguage language) const {
    StoreInt(Key::Language, static_cast<int32_t>(language));
}

SavedProgress SavedProgress::Of(const lt::Scene& scene) {
    return SavedProgress(*scene.services().prefs);
}

void SavedProgress::Transaction(const std::function<void()>& action) const {
    prefs_->transaction(action);
}

int32_t SavedProgress::Int(std::string_view key) const {
    return prefs_->getInt(key);
}

float SavedProgress::Float(std::string_view key) const {
    return prefs_->getFloat(key);
}

bool SavedProgress::Has(std::string_view key) const {
    return prefs_->hasKey(key);
}

void SavedProgress::StoreInt(std::string_view key, int32_t value) const {
    prefs_->setInt(key, value);
}

void SavedProgress::StoreFloat(std::string_view key, float value) const {
    prefs_->setFloat(key, value);
}

int32_t SavedProgress::IntInRange(std::string_view key, int32_t low, int32_t high) const {
    const int32_t stored = Int(key);
    // Needs low <= high, or std::clamp is undefined.
    const int32_t kept = std::clamp(stored, low, high);
    if (kept != stored) ReportOutOfRange(key, std::to_string(stored), std::to_string(kept));
    return kept;
}

float SavedProgress::FloatInRange(std::string_view key, float low, float high) const {
    const float stored = Float(key);
    // NaN would pass through std::clamp unchanged, so it becomes low; so does either infinity,
    // even the positive one.
    const float kept = std::isfinite(stored) ? std::clamp(stored, low, high) : low;
    // NaN differs from everything, so it is reported here too.
    if (kept != stored) ReportOutOfRange(key, std::to_string(stored), std::to_string(kept));
    return kept;
}

int32_t SavedProgress::ItemLevel(std::string_view nameID) const {
    // A stored 250000 reads as 100000.
    return IntInRange(nameID, 0, maxLevel);
}

void SavedProgress::StoreItemLevel(std::string_view nameID, int32_t level) const {
    StoreInt(nameID, level);
}

namespace {
struct PrizeKeys {
    std::string_view gold, gems;
};

PrizeKeys KeysOf(SavedProgress::Unclaimed which) {
    using Key = SavedProgress::Key;
    if (which == SavedProgress::Unclaimed::Chest) return {Key::ChestGold, Key::ChestGems};
    return {Key::ResultGold, Key::ResultGems};
}
} // namespace

SavedProgress::Prize SavedProgress::PendingPrize(Unclaimed which, Prize most) const {
    const PrizeKeys keys = KeysOf(which);
    return {IntInRange(keys.gold, 0, most.gold), IntInRange(keys.gems, 0, most.gems)};
}

void SavedProgress::StorePendingPrize(Unclaimed which, Prize prize) const {
    const PrizeKeys keys = KeysOf(which);
    // Both parts commit together, so a crash cannot pair new gold with old gems. Storing zeros for
    // both leaves nothing pending.
    Transaction([&] {
        StoreInt(keys.gold, prize.gold);
        StoreInt(keys.gems, prize.gems);
    });
}
