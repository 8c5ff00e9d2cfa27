#include "platform/sdl/SoundDrivers.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

struct DriverCase {
    const char* name;
    std::string chosenDriver;
    bool pipewire, pulse, alsa, oss;
    std::vector<std::string> drivers;
};

void PrintTo(const DriverCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundDriversTest : public testing::TestWithParam<DriverCase> {};

// A machine with no server socket and no device tries no driver at all, so nothing prints
// its complaint and the game goes silent at once.
TEST_P(SoundDriversTest, OnlyDriversThatCanReachADeviceAreTried) {
    const DriverCase& c = GetParam();
    SoundDrivers::System system;
    system.chosenDriver = c.chosenDriver;
    system.pipewireSocket = c.pipewire;
    system.pulseSocket = c.pulse;
    system.alsaDevice = c.alsa;
    system.ossDevice = c.oss;
    EXPECT_EQ(SoundDrivers::Usable(system), c.drivers);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, SoundDriversTest,
    testing::Values(
        DriverCase{"NothingAtAll", "", false, false, false, false, {}},
        DriverCase{"OnlyAlsaCard", "", false, false, true, false, {"alsa"}},
        DriverCase{"PulseServerBeforeTheCard", "", false, true, true, false, {"pulseaudio", "alsa"}},
        DriverCase{"PipewireBeforePulse", "", true, true, false, false, {"pipewire", "pulseaudio"}},
        DriverCase{"OssDeviceLast", "", false, false, true, true, {"alsa", "dsp"}},
        DriverCase{"TheUsersChoiceAlone", "dummy", false, true, true, false, {"dummy"}}),
    [](const testing::TestParamInfo<DriverCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lt
