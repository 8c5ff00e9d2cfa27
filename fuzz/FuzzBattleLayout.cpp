// The battle scene's layout file. Only ContentError may come out.
#include "FuzzInput.h"
#include "battle/BattleLayoutReader.h"
#include "game/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = ScratchFolder() / "battle.json";
    WriteFile(file, InputText(data, size));
    try {
        BattleLayoutReader::ReadFile(file);
    } catch (const ContentError&) {
    }
    return 0;
}
