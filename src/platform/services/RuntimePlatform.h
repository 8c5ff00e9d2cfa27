#pragma once

#include <string_view>

namespace lt {

// What the game runs on, for the few choices that depend on it.
enum class RuntimePlatform { Headless, Linux, Windows, MacOS, Android, IPhone, Web };

constexpr std::string_view runtimePlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Headless:
        return "Headless";
    case RuntimePlatform::Linux:
        return "Linux";
    case RuntimePlatform::Windows:
        return "Windows";
    case RuntimePlatform::MacOS:
        return "MacOS";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhone:
        return "IPhone";
    case RuntimePlatform::Web:
        return "Web";
    }
    return "Unknown";
}

} // namespace lt
