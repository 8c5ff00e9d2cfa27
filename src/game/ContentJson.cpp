/*
 * Reads content files whole and parses them, turning an unreadable file or broken JSON into a
 * ContentError. Both file readers go through ReadContentText and differ in how they parse.
 */
#include "game/ContentJson.h"

#include "game/ContentError.h"
#include "platform/base/JsonText.h"

#include <fstream>
#include <sstream>

std::string ReadContentText(const std::filesystem::path& file, const std::string& name) {
    // Binary mode keeps the bytes as they are, with no line-ending conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(name, "", "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json ParseContentJson(const std::string& text, const std::string& name) {
    // Bad text comes back marked as discarded instead of as an exception, so the mark must be
    // tested before the document is used.
    nlohmann::json document = lt::parseJsonOrDiscarded(text);
    if (document.is_discarded()) throw ContentError(name, "", "", "is not valid JSON");
    return document;
}

nlohmann::json ReadContentJson(const std::filesystem::path& file, const std::string& name) {
    return ParseContentJson(ReadContentText(file, name), name);
}

nlohmann::json ReadContentJsonExplained(const std::filesystem::path& file, const std::string& name) {
    const std::string text = ReadContentText(file, name);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) { // a syntax error, or a number too large for a double
        throw ContentError(name, "", "", std::string("is not valid JSON: ") + error.what());
    }
}
