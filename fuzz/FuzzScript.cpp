// The play script's interpreter, over a game that does nothing: every line is parsed and
// checked, and a bad one ends the script with its message.
#include "FuzzInput.h"
#include "app/ScriptRunner.h"
#include "app/ScriptTarget.h"

#include <sstream>

namespace {
// Accepts one known name in Tap, PressKey, WidgetCentre and Scroll and refuses the rest, so a
// script can reach both the accepted and the refused outcome of those commands.
class IdleTarget : public ScriptTarget {
public:
    void RunFrames(int64_t) override {}
    std::optional<bool> Tap(const std::string& operation) override {
        if (operation == "HomeView.GoBattle") return true;
        return std::nullopt;
    }
    bool PressKey(const std::string& key) override { return key == "G"; }
    void SetAds(const std::string&, const std::string&) override {}
    void SendPause(bool) override {}
    void SendFocus(bool) override {}
    void SendQuit() override {}
    bool QuitRequested() const override { return false; }
    std::optional<lt::Vec2> WidgetCentre(const std::string& widget) override {
        if (widget == "SettingView.MusicSlider") return lt::Vec2{225, 400};
        return std::nullopt;
    }
    bool Drag(lt::Vec2, lt::Vec2, int64_t) override { return true; }
    std::optional<float> Scroll(const std::string& list, float by) override {
        if (list == "FactoryView.List") return by;
        return std::nullopt;
    }
    // A lone 0xFF byte is not valid UTF-8, and nlohmann's dump() throws on it under its default
    // error handler, so this key tests how the runner writes a dump out.
    nlohmann::json Dump() override { return {{"prefs", {{"\xff", 1}}}}; }
    bool Screenshot(const std::string&) override { return false; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Target, streams and runner are new for each input, so nothing carries over. There is no
    // catch: an exception that leaves Run ends the fuzz run.
    IdleTarget target;
    std::istringstream script(InputText(data, size));
    std::ostringstream out, errors;
    ScriptRunner(target, out, errors).Run(script);
    return 0;
}
