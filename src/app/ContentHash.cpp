/*
 * Reduces a folder tree to one hash by feeding each file's relative path and then its bytes into a
 * single running value. The order of the files changes the result and directory iteration promises
 * none, so the paths are collected and sorted before anything is hashed.
 */
#include "app/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr uint64_t fnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t fnvPrime = 0x100000001b3ULL;
constexpr size_t readSize = size_t{1} << 16; // bytes

void Mix(uint64_t& hash, const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        // Without the cast, a byte such as 0xE9 would be sign-extended where char is signed and
        // would flip the upper bits too.
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= fnvPrime;
    }
}

} // namespace

std::string ContentHash(const std::filesystem::path& assetsFolder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(assetsFolder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    uint64_t hash = fnvOffset;
    std::vector<char> buffer(readSize);
    for (const auto& file : files) {
        // Relative and with forward slashes, so neither the install location nor the system's
        // separator changes the hash.
        const std::string name = file.lexically_relative(assetsFolder).generic_string();
        Mix(hash, name.c_str(), name.size() + 1); // the terminator keeps name and bytes apart
        // Read in blocks: the content is read at every start, before the first frame.
        std::ifstream in(file, std::ios::binary);
        // A short last block makes read fail yet leaves a count, so it is still mixed in: 100000
        // bytes come as 65536 and then 34464.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            Mix(hash, buffer.data(), static_cast<size_t>(in.gcount()));
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
