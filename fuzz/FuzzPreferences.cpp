// The save file: any bytes in place of prefs.db must open (or be moved aside) and be read
// without a fault.
#include "FuzzInput.h"
#include "platform/services/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = ScratchFolder() / "prefs";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteFile(folder / "prefs.db", InputText(data, size));
    lt::Preferences prefs(folder / "prefs.db");
    for (const lt::Preferences::Entry& entry : prefs.entries()) {
        prefs.getInt(entry.key);
        prefs.getFloat(entry.key);
    }
    prefs.setInt("Gold", 1);
    return 0;
}
