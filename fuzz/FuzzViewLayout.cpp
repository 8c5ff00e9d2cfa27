// A view's layout file, with includes resolved against the shipped layout folder. Only
// ContentError may come out.
#include "FuzzInput.h"
#include "game/ContentError.h"
#include "views/SpriteNames.h"
#include "views/ViewLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const SpriteNames sprites =
        SpriteNames::Load(std::filesystem::path(LT_ASSETS_DIR) / "sprites" / "manifest.json");
    try {
        ViewLayout::Parse(InputText(data, size), "fuzz_view.json",
                          std::filesystem::path(LT_ASSETS_DIR) / "layout", sprites);
    } catch (const ContentError&) {
    }
    return 0;
}
