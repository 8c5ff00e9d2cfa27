#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

// One JSON object of a content file being read (a layout, the audio set-up): typed reads of its fields, each
// problem thrown as ContentError naming the file, the record (the widget) and the field. Fields it was never
// asked for are refused, so a misspelt field does not pass unseen.
class ContentFields {
public:
    ContentFields(const nlohmann::json& value, std::string file, std::string record, std::string prefix = {});

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    bool Has(const char* field) const;
    const nlohmann::json& At(const char* field);
    ContentFields Object(const char* field);

    std::string Text(const char* field, const std::string& fallback);
    std::string Name(const char* field); // required, not empty
    bool Flag(const char* field, bool fallback);
    float Number(const char* field, float fallback);
    float Fraction(const char* field, float fallback); // 0..1
    float Positive(const char* field, float fallback);
    lt::Vec2 Pair(const char* field, lt::Vec2 fallback);
    std::vector<float> Numbers(const char* field, size_t count);
    lt::Color Colour(const char* field, lt::Color fallback);
    // One of the given words; returns its position in the list.
    size_t Choice(const char* field, const std::vector<std::string>& words, size_t fallback);

    // Throws for the first field that was never read.
    void RejectUnknown() const;

private:
    std::string FieldName(const std::string& field) const {
        return prefix_.empty() ? field : prefix_ + "." + field;
    }
    float ToNumber(const nlohmann::json& value, const char* field) const;

    const nlohmann::json& value_;
    std::string file_;
    std::string record_;
    std::string prefix_; // the path of a nested object, such as "text"
    std::set<std::string> read_;
};
