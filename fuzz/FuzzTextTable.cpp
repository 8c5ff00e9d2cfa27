// The localisation table's import CSV, and a lookup in every language it holds.
#include "FuzzInput.h"
#include "platform/services/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lt::Localization table;
    table.loadText(InputText(data, size), "fuzz");
    for (const char* language : {"English", "ChineseSimplified", "Japanese", "Arabic"}) {
        table.setLanguage(language);
        table.text("HOME_BATTLE");
        table.text("");
    }
    return 0;
}
