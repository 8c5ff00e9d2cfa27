#pragma once

#include <stdexcept>
#include <string>

// A content file that cannot be used: names the file, the record and the field, so that
// one line tells the author what to mend. Thrown only while loading, never during play.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string record, std::string field, const std::string& problem);

    const std::string& file() const { return file_; }
    const std::string& record() const { return record_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string record_;
    std::string field_;
};
