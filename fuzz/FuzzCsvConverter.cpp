// The translators' CSV converter: read, then written as the import CSV.
#include "FuzzInput.h"
#include "views/ProcessCSVFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProcessCSVFile converter;
    converter.LoadData(InputText(data, size));
    converter.SaveFile((ScratchFolder() / "csv").string());
    return 0;
}
