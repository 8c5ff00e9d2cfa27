/*
 * Folds the relative path and the bytes of each regular file into one running 64-bit hash. Each
 * step depends on the value before it, so the files are sorted first: directory iteration has no
 * defined order.
 */
#include "app/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr uint64_t fnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t fnvPrime = 0x100000001b3ULL;

// The cast to unsigned matters where char is signed: 0xFF would otherwise widen to all ones and
// change the upper bits too.
void Mix(uint64_t& hash, const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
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
    for (const auto& file : files) {
        // Relative and with forward slashes, so neither the install location nor the platform's
        // separator affects the result.
        const std::string name = file.lexically_relative(assetsFolder).generic_string();
        Mix(hash, name.c_str(), name.size() + 1); // the terminator keeps name and bytes apart
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Mix(hash, bytes.data(), bytes.size());
    }
    // Sixteen digits, zero-padded, and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
