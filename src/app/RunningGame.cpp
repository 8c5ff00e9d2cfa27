/*
 * Owns the running session and replaces it when the game has left restart work with the app
 * service.
 */
#include "app/RunningGame.h"

#include "platform/services/AppInfo.h"

RunningGame::RunningGame(const GameContent& content, const lt::Services& services,
                         const GameSession::Options& options)
    : content_(content), services_(services), options_(options) {
    session_.emplace(content_, services_, options_);
}

bool RunningGame::RestartIfAsked() {
    std::function<void()> between = services_.app->takeRestart();
    if (!between) return false;
    // The old session must be gone before the work runs.
    session_.reset();
    between();
    session_.emplace(content_, services_, options_);
    return true;
}
