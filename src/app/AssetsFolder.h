#pragma once

#include <filesystem>

// Where the content data is when no --assets is given. The desktop build looks beside the
// program, where both the build tree and an installed prefix keep it, so a moved installation
// still finds its own content. A build whose files live elsewhere (the web page's virtual file
// system) names the folder at compile time with LT_ASSETS_FOLDER.
std::filesystem::path DefaultAssetsFolder();
