/*
 * Drives a headless game by turning script commands into platform events and scene steps. Frames
 * run through Step or PressKey, which begin the input frame, release the key held from the frame
 * before, step the scene and then follow a restart. The router and the event channel are tied to
 * one scene, so Attach builds both anew whenever RunningGame has replaced its session. A
 * recording, when there is one, listens to the event channel, and Finish closes it with the game's
 * final state.
 */
#include "app/ScriptSession.h"

#include "app/ContentHash.h"
#include "app/GameStateDump.h"
#include "app/LaunchPlatform.h"
#include "platform/base/Log.h"
#include "platform/services/Key.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/VerticalList.h"
#include "views/UIManager.h"

#include <algorithm>
#include <cmath>
#include <future>

namespace {

using Event = lt::PlatformEvents::Event;
using TYPE = Event::TYPE;

// A list 500 high gets strokes of at most 400, so a finger centred on it keeps 50 away from either
// edge.
constexpr float strokeShare = 0.8f; // of the list's height, the longest stroke
constexpr int64_t strokeFrames = 12;
} // namespace

ScriptSession::ScriptSession(const LaunchOptions& options, const GameContent& content)
    : ScriptSession(MakeLaunchPlatform(options), options, content) {
    // The deferred launch computes the content hash only when somebody first waits on the future,
    // and on that waiter's thread.
    recording_ =
        SessionRecording::Start(options, *platform_, platform_->app(),
                                std::async(std::launch::deferred, ContentHash, content.assetsFolder).share());
    // The delegated constructor ran Attach while recording_ was still null, so the listener is set
    // here once; after a restart Attach sets it.
    if (recording_) events_->setListener(&recording_->recorder());
}

// The services come from platform_, not from the parameter, which has been moved from by then.
// This relies on platform_ being declared before game_ in the class.
ScriptSession::ScriptSession(std::unique_ptr<lt::HeadlessPlatform> platform, const LaunchOptions& options,
                             const GameContent& content)
    : options_(options), platform_(std::move(platform)),
      game_(content, platform_->services(), {options.debugKeys, options.adScreen}) {
    Attach();
}

// The router is replaced first because the new events are built on it. They start without a
// listener, so a running recording is hooked up again and goes on across the restart.
void ScriptSession::Attach() {
    router_.emplace(game().scene());
    events_.emplace(game().scene(), *router_);
    if (recording_) events_->setListener(&recording_->recorder());
}

void ScriptSession::FollowRestart() {
    if (game_.RestartIfAsked()) Attach();
}

void ScriptSession::Step() {
    platform_->input().beginFrame();
    // The release goes out after beginFrame and before the step, so this frame is the first to run
    // with the key up.
    if (keyToRelease_) events_->deliver({.type = TYPE::KEY_UP, .key = *keyToRelease_});
    keyToRelease_.reset();
    game().scene().step();
    FollowRestart();
}

// As on a phone, no frame runs once the game has asked to quit.
void ScriptSession::RunFrames(int64_t frames) {
    // The quit request is checked before each frame: if the third of ten frames asks to quit, the
    // other seven do not run. Zero or a negative count runs nothing.
    for (int64_t i = 0; i < frames && !QuitRequested(); ++i)
        Step();
}

std::optional<bool> ScriptSession::Tap(const std::string& operation) {
    lt::UiButton* button = game().ui().findControl(operation);
    if (!button) return std::nullopt;
    // A control the router has no tap point for gives false, and no event is sent.
    const std::optional<lt::Vec2> at = router_->tapPoint(button->entity());
    if (!at) return false;
    events_->deliver({.type = TYPE::POINTER_DOWN, .at = *at});
    events_->deliver({.type = TYPE::POINTER_UP, .at = *at});
    // The click may have asked for a restart. The button belongs to the old session and must not
    // be used after this.
    FollowRestart();
    return true;
}

// The key is down for exactly one frame, which this runs.
bool ScriptSession::PressKey(const std::string& key) {
    const std::optional<lt::Key> pressed = lt::keyNamed(key);
    if (!pressed) return false;
    platform_->input().beginFrame();
    // Two presses in a row share this frame: the earlier key goes up before the new one goes down,
    // so pressing the same key twice gives two separate presses.
    if (keyToRelease_) events_->deliver({.type = TYPE::KEY_UP, .key = *keyToRelease_});
    events_->deliver({.type = TYPE::KEY_DOWN, .key = *pressed});
    game().scene().step();
    keyToRelease_ = pressed;
    FollowRestart();
    return true;
}

void ScriptSession::SetAds(const std::string& fill, const std::string& show) {
    game().ads().SetBehaviour(fill, show);
    // The ads' behaviour does not pass through the events, so the recorder is told directly, with
    // the frame at which it changed.
    if (recording_) recording_->recorder().AdsChanged(game().scene().time().frameCount, {fill, show});
}

void ScriptSession::SendPause(bool paused) {
    events_->deliver({.type = TYPE::PAUSE, .on = paused});
}

void ScriptSession::SendFocus(bool focused) {
    events_->deliver({.type = TYPE::FOCUS, .on = focused});
}

void ScriptSession::SendQuit() {
    events_->deliver({.type = TYPE::QUIT});
    game().scene().sendQuit();
    // Kept for Finish, which writes into the recording whether the quit was run.
    quitRan_ = true;
}

void ScriptSession::Finish() {
    if (recording_) recording_->Finish(game(), quitRan_);
}

bool ScriptSession::QuitRequested() const {
    return platform_->app().quitRequested();
}

std::optional<lt::Vec2> ScriptSession::WidgetCentre(const std::string& widget) {
    const lt::Entity* found = game().ui().findWidget(widget);
    if (!found) return std::nullopt;
    const std::optional<lt::CanvasRect> bounds = router_->boundsOf(*found);
    if (!bounds) return std::nullopt;
    return bounds->centre();
}

// One move of the finger a frame, as a touch screen reports it.
bool ScriptSession::Drag(lt::Vec2 from, lt::Vec2 to, int64_t frames) {
    events_->deliver({.type = TYPE::POINTER_DOWN, .at = from});
    // Four frames give moves at 0.25, 0.5, 0.75 and 1 of the way. Zero frames still give one move,
    // straight to the end, but no frame is run for it.
    const int64_t moves = std::max<int64_t>(frames, 1);
    for (int64_t i = 1; i <= moves; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(moves);
        events_->deliver({.type = TYPE::POINTER_MOVE, .at = from + (to - from) * along});
        if (i <= frames) Step();
    }
    // Asked while the finger is still down, before the release is delivered.
    const bool followed = router_->dragging();
    events_->deliver({.type = TYPE::POINTER_UP, .at = to});
    return followed;
}

std::optional<float> ScriptSession::Scroll(const std::string& list, float by) {
    const lt::Entity* found = game().ui().findWidget(list);
    const auto* scrolled = found ? found->getComponent<lt::VerticalList>() : nullptr;
    const std::optional<lt::CanvasRect> bounds = scrolled ? router_->boundsOf(*found) : std::nullopt;
    if (!bounds) return std::nullopt;
    // Strokes stay inside the list, as a thumb does; each moves the content by at most this much.
    const float stroke = bounds->h * strokeShare;
    // With strokes of at most 400, a scroll by 1000 takes 400, 400 and 200 if the content follows
    // fully. A rest of half a pixel or less counts as done.
    for (float left = by; std::fabs(left) > 0.5f;) {
        const float step = std::clamp(left, -stroke, stroke);
        const float before = scrolled->scrollOffset();
        const lt::Vec2 centre = bounds->centre();
        // The stroke is centred on the list; a positive step takes the finger from the larger y to
        // the smaller.
        Drag({centre.x, centre.y + step / 2}, {centre.x, centre.y - step / 2}, strokeFrames);
        if (scrolled->scrollOffset() == before) break; // at the end of the list
        // What the content really moved is subtracted, not the stroke's length, so a stroke that
        // falls short is made up by the next one.
        left -= scrolled->scrollOffset() - before;
    }
    return scrolled->scrollOffset();
}

nlohmann::json ScriptSession::Dump() {
    return DumpGameState(game());
}

bool ScriptSession::Screenshot(const std::string& file) {
    std::string error;
    // The camera is opened at the first screenshot and then kept. A failed opening leaves it null,
    // so the next screenshot tries again.
    if (!camera_ && !(camera_ = OffscreenCamera::open(options_.assetsFolder, error))) {
        lt::Log::error("screenshots need SDL's offscreen driver: " + error);
        return false;
    }
    if (camera_->capture(game().scene(), file, error)) return true;
    lt::Log::error("screenshot failed: " + error);
    return false;
}
