// The configuration folder's loader: the first byte chooses which file of a copy of the shipped
// folder the rest of the input replaces. Only ContentError may come out.
#include "FuzzInput.h"
#include "game/ContentError.h"
#include "game/ContentLoader.h"

#include <array>

namespace {
constexpr std::array<const char*, 7> files = {
    "enemies.json",     "enemy_common.json", "enemy_templates.json", "turret.json",
    "turret_lock.json", "worlds.json",       "worlds/world1.json"};

std::filesystem::path ConfigCopy() {
    static const std::filesystem::path folder = [] {
        const auto copy = ScratchFolder() / "config";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(std::filesystem::path(LT_ASSETS_DIR) / "config", copy,
                              std::filesystem::copy_options::recursive);
        return copy;
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::filesystem::path folder = ConfigCopy();
    const std::filesystem::path file = folder / files[data[0] % files.size()];
    const std::string shipped = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    WriteFile(file, InputText(data + 1, size - 1));
    try {
        ContentLoader(folder).Load();
    } catch (const ContentError&) {
    }
    WriteFile(file, shipped);
    return 0;
}
