#include "app/AssetsFolder.h"

#include <system_error>

namespace fs = std::filesystem;

#ifdef LT_ASSETS_FOLDER

fs::path DefaultAssetsFolder() {
    return LT_ASSETS_FOLDER;
}

#else

namespace {

fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : program.parent_path();
}

} // namespace

// An installed prefix keeps the program in bin/ and the content in share/loneturret/; the
// build tree links the source's assets/ beside the program.
fs::path DefaultAssetsFolder() {
    const fs::path folder = ProgramFolder();
    const fs::path installed = folder / LT_ASSETS_FROM_PROGRAM;
    if (fs::is_directory(installed / "config")) return installed.lexically_normal();
    return folder / "assets";
}

#endif
