#include "platform/services/SaveExchange.h"

#include "platform/base/Log.h"

#include <fstream>
#include <utility>

namespace lt {

std::optional<SaveExchange::Handed> SaveExchange::takeHanded() {
    return std::exchange(handed_, std::nullopt);
}

void SaveExchange::hand(std::string text) {
    handed_ = Handed{true, std::move(text)};
}

void SaveExchange::handNothing() {
    handed_ = Handed{};
}

void SaveExchange::handFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::warning("Save import: cannot read " + file.string());
        handNothing();
        return;
    }
    std::string text(maxSaveBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // Too long to be a save: handed on as it is, for the import to refuse, without reading on.
    hand(std::move(text));
}

} // namespace lt
