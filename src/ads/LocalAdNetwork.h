#pragma once

#include "ads/LocalAdBehaviour.h"
#include "game/TestAdScreen.h"
#include "platform/core/Behaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the two local ad networks share: their behaviour, and a schedule on the game clock
// through which every answer arrives later, never inside the call that asked for it, as it
// would from a network far away.
class LocalAdNetwork : public lt::Behaviour {
public:
    LocalAdBehaviour behaviour;
    // What was asked of the network, one line a request ("load <unit>", "show <unit>"), oldest first;
    // the newest lt::recentEntriesKept only.
    std::vector<std::string> requests;
    // Where ads play while the show outcome is "player"; without one they play out as completed.
    TestAdScreen* screen = nullptr;

    // Changes fill and show outcome from their words; false, changing nothing, on an unknown word.
    // While fill is "never" the network has no ad to give: loads fail and ads loaded earlier are
    // held back, until fill is "always" again.
    bool SetBehaviour(std::string_view fill, std::string_view show);

    // Moves the network's clock on and answers everything that has come due, in the order asked.
    void Advance(float seconds);
    bool Idle() const { return pending_.empty(); }

    // Every frame: the network's clock follows the game clock.
    void onUpdate() override;

protected:
    // Answers after a number of game seconds; 0 is the next Advance.
    void After(float seconds, std::function<void()> answer);
    bool HasFill() const { return behaviour.fill == LocalAdBehaviour::FILL::ALWAYS; }
    void NoteRequest(std::string_view what, std::string_view unitId);
    // Whether an ad starting now plays on the test-ad screen, for the person to answer.
    bool PlaysOnScreen() const { return behaviour.show == LocalAdBehaviour::SHOW::PLAYER && screen; }
    // Opens the test-ad screen; `finish` hears at the next Advance after the close whether
    // the ad completed.
    void PlayOnScreen(TestAdScreen::KIND kind, std::function<void(bool completed)> finish);
    // How an ad that ends by itself ends: by the outcome set when it ends, so a script may skip
    // an ad on screen.
    bool EndsCompleted() const;

private:
    struct Pending {
        double due;
        uint64_t order;
        std::function<void()> answer;
    };
    std::vector<Pending> pending_;
    double clock_ = 0;
    uint64_t nextOrder_ = 0;
};
