#pragma once

#include "app/ScriptTarget.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

// Runs a play script: one JSON object a line, each a command to the game. Results
// (taps, dumps) are printed one JSON line each. A line that is not valid JSON, an
// unknown command or an unknown tap target stops the script with a message naming the
// line, and the run ends with exit code 2. The run ends with 0 after the script's last line, after
// a quit command, or as soon as the game quits itself.
class ScriptRunner {
public:
    static constexpr int badScript = 2;

    ScriptRunner(ScriptTarget& target, std::ostream& out, std::ostream& errors)
        : target_(target), out_(out), errors_(errors) {}

    int Run(std::istream& script);

private:
    // Runs one command; returns an error message, empty when it went well.
    std::string Execute(const nlohmann::json& command, bool& quit);
    std::string ExecuteTap(const nlohmann::json& value);
    std::string ExecuteAds(const nlohmann::json& value);
    std::string ExecuteDrag(const nlohmann::json& value);
    std::string ExecuteScroll(const nlohmann::json& value);
    // A point of a drag: a widget's name, or canvas coordinates [x, y].
    std::string PointOf(const nlohmann::json& value, lt::Vec2& point);

    ScriptTarget& target_;
    std::ostream& out_;
    std::ostream& errors_;
};
