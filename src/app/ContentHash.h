#pragma once

#include <filesystem>
#include <string>

// A fingerprint of the installed content: every file under the assets folder, by its path
// inside the folder and its bytes (FNV-1a, 64 bits, as 16 hex digits). A replay carries it, so
// a recording made with other content is known before it is played.
std::string ContentHash(const std::filesystem::path& assetsFolder);
