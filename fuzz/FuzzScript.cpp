// The play script's interpreter, over a game that does nothing: every line is parsed and
// checked, and a bad one ends the script with its message.
#include "FuzzInput.h"
#include "app/ScriptRunner.h"
#include "app/ScriptTarget.h"

#include <sstream>

namespace {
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
    nlohmann::json Dump() override { return {{"prefs", {{"\xff", 1}}}}; }
    bool Screenshot(const std::string&) override { return false; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IdleTarget target;
    std::istringstream script(InputText(data, size));
    std::ostringstream out, errors;
    ScriptRunner(target, out, errors).Run(script);
    return 0;
}
