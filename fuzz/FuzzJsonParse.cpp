// The world file reader of the json-parse command. Only ContentError may come out.
#include "FuzzInput.h"
#include "game/ContentError.h"
#include "game/JsonParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = ScratchFolder() / "GameConfig.json";
    WriteFile(file, InputText(data, size));
    JsonParse parse;
    parse.fileName = file.string();
    parse.enemyList = {"Enemy0", "Enemy1", "Enemy2", "Enemy3", "Enemy4"};
    try {
        parse.Parse("World1", 1);
    } catch (const ContentError&) {
    }
    return 0;
}
