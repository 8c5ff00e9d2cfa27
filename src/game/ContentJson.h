#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

// Reading a content file, shared by every loader. Each fault is a ContentError naming the file
// as `name`: "cannot be read", "is not valid JSON".
std::string ReadContentText(const std::filesystem::path& file, const std::string& name);
nlohmann::json ParseContentJson(const std::string& text, const std::string& name);
nlohmann::json ReadContentJson(const std::filesystem::path& file, const std::string& name);
// As ReadContentJson, the parser's account of where the text breaks added to the message, for
// the large hand-edited configuration files.
nlohmann::json ReadContentJsonExplained(const std::filesystem::path& file, const std::string& name);
