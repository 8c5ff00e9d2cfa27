/*
 * Gives each dependency status a fixed name for log messages.
 */
#include "ads/AnalyticsSdk.h"

const char* AnalyticsSdk::StatusName(DEPENDENCY_STATUS status) {
    switch (status) {
    case DEPENDENCY_STATUS::AVAILABLE:
        return "AVAILABLE";
    case DEPENDENCY_STATUS::MISSING:
        return "MISSING";
    case DEPENDENCY_STATUS::OUT_OF_DATE:
        return "OUT_OF_DATE";
    case DEPENDENCY_STATUS::DISABLED:
        return "DISABLED";
    case DEPENDENCY_STATUS::UNKNOWN_ERROR:
        return "UNKNOWN_ERROR";
    }
    // Reached only by a value outside the enum's listed ones, and kept distinct from
    // "UNKNOWN_ERROR".
    return "UNKNOWN";
}
