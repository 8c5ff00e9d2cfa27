/*
 * Builds the one-line message of a content fault and keeps its file, record and field for separate
 * reading.
 */
#include "game/ContentError.h"

namespace {
std::string Describe(const std::string& file, const std::string& record, const std::string& field,
                     const std::string& problem) {
    std::string where = record;
    if (!field.empty()) where += where.empty() ? field : "." + field;
    if (where.empty()) return file + ": " + problem;
    return file + ": " + where + ": " + problem;
}
} // namespace

// The base class is initialised first, so Describe reads the three strings before they are moved
// into the members.
ContentError::ContentError(std::string file, std::string record, std::string field,
                           const std::string& problem)
    : std::runtime_error(Describe(file, record, field, problem)), file_(std::move(file)),
      record_(std::move(record)), field_(std::move(field)) {}
