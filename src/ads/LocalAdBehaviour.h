#pragma once

#include <optional>
#include <string_view>

// How the local ad networks answer: whether they have ads to give, how a shown ad ends and how
// long it stays on screen. Play scripts and tests set it to walk every road of the ad flow; on
// the desktop the person at the machine answers on the test-ad screen (PLAYER).
struct LocalAdBehaviour {
    enum class FILL { ALWAYS, NEVER };
    enum class SHOW { COMPLETED, SKIPPED, FAILED, PLAYER };

    FILL fill = FILL::ALWAYS;
    SHOW show = SHOW::COMPLETED;
    float showSeconds = 1;   // game seconds from opening to closing, when no one answers
    float screenSeconds = 5; // the test-ad screen's countdown, in real seconds

    // The words of play scripts and settings: "always" / "never"; "completed" / "skipped" /
    // "failed" / "player".
    static std::optional<FILL> ParseFill(std::string_view word);
    static std::optional<SHOW> ParseShow(std::string_view word);
};
