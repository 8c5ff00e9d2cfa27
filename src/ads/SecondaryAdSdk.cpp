/*
 * Turns the network's error codes into fixed texts that callers need not free.
 */
#include "ads/SecondaryAdSdk.h"

const char* SecondaryAdSdk::ErrorName(INIT_ERROR error) {
    switch (error) {
    case INIT_ERROR::INTERNAL_ERROR:
        return "INTERNAL_ERROR";
    case INIT_ERROR::INVALID_ARGUMENT:
        return "INVALID_ARGUMENT";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Without a default
    // case, compilers can warn when a new enumerator is left out.
    return "UNKNOWN";
}

const char* SecondaryAdSdk::ErrorName(LOAD_ERROR error) {
    switch (error) {
    case LOAD_ERROR::NOT_INITIALIZED:
        return "NOT_INITIALIZED";
    case LOAD_ERROR::NO_FILL:
        return "NO_FILL";
    case LOAD_ERROR::INTERNAL_ERROR:
        return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

const char* SecondaryAdSdk::ErrorName(SHOW_ERROR error) {
    switch (error) {
    case SHOW_ERROR::NOT_INITIALIZED:
        return "NOT_INITIALIZED";
    case SHOW_ERROR::NOT_READY:
        return "NOT_READY";
    case SHOW_ERROR::PLAYER_ERROR:
        return "PLAYER_ERROR";
    }
    return "UNKNOWN";
}
