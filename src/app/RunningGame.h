#pragma once

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "platform/services/Services.h"

#include <optional>

// The game of one launch, across the restarts it asks for (an imported save): the old game
// ends without its quit hooks, so none of its state is written over the new save, the work
// between the two runs, and a new game starts on the same services as a launch would.
class RunningGame {
public:
    RunningGame(const GameContent& content, const lt::Services& services,
                const GameSession::Options& options);

    GameSession& session() { return *session_; }

    // Call after a frame. True when a restart was asked for and the new game now runs.
    bool RestartIfAsked();

private:
    const GameContent& content_;
    lt::Services services_;
    GameSession::Options options_;
    std::optional<GameSession> session_;
};
