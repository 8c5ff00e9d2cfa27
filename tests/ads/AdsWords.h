#pragma once

#include "ads/ADS_TYPE.h"
#include "ads/LocalAdBehaviour.h"
#include "support/CaseName.h"

#include <ostream>

// The words of the ads settings for the ad types and the local networks' behaviour, so case
// names and failures read "MEDIATION" or "skipped" rather than bytes.
inline const char* Name(ADS_TYPE type) {
    switch (type) {
    case ADS_TYPE::PRIMARY:
        return "PRIMARY";
    case ADS_TYPE::SECONDARY:
        return "SECONDARY";
    case ADS_TYPE::MEDIATION:
        return "MEDIATION";
    }
    return "?";
}

inline const char* Name(LocalAdBehaviour::SHOW show) {
    switch (show) {
    case LocalAdBehaviour::SHOW::COMPLETED:
        return "completed";
    case LocalAdBehaviour::SHOW::SKIPPED:
        return "skipped";
    case LocalAdBehaviour::SHOW::FAILED:
        return "failed";
    case LocalAdBehaviour::SHOW::PLAYER:
        return "player";
    }
    return "?";
}

inline const char* Name(LocalAdBehaviour::FILL fill) {
    switch (fill) {
    case LocalAdBehaviour::FILL::ALWAYS:
        return "always";
    case LocalAdBehaviour::FILL::NEVER:
        return "never";
    }
    return "?";
}

// Found by gtest through the enumerations' namespace.
inline void PrintTo(ADS_TYPE type, std::ostream* out) {
    *out << Name(type);
}
inline void PrintTo(LocalAdBehaviour::SHOW show, std::ostream* out) {
    *out << Name(show);
}
inline void PrintTo(LocalAdBehaviour::FILL fill, std::ostream* out) {
    *out << Name(fill);
}

// Names the cases of a suite over the ad types.
using AdsTypeNamed = NamedBy<static_cast<const char* (*)(ADS_TYPE)>(&Name)>;
