/*
 * Matches words exactly, capitals included; an unknown or empty word gives nullopt, which the
 * caller has to check before it uses the value.
 */
#include "ads/LocalAdBehaviour.h"

std::optional<LocalAdBehaviour::FILL> LocalAdBehaviour::ParseFill(std::string_view word) {
    if (word == "always") return FILL::ALWAYS;
    if (word == "never") return FILL::NEVER;
    return std::nullopt;
}

std::optional<LocalAdBehaviour::SHOW> LocalAdBehaviour::ParseShow(std::string_view word) {
    if (word == "completed") return SHOW::COMPLETED;
    if (word == "skipped") return SHOW::SKIPPED;
    if (word == "failed") return SHOW::FAILED;
    if (word == "player") return SHOW::PLAYER;
    return std::nullopt;
}
