/*
 * Records calls by name instead of drawing, in its own list and in the shared journal when set;
 * reading a tutorial flag leaves no entry.
 */
#include "game/NullScreens.h"

#include <algorithm>

void NullScreens::SetRetriveTimer(float seconds) {
    retriveTimer = seconds;
    note("SetRetriveTimer");
}

int NullScreens::FinishedTut(int step) const {
    return validStep(step) ? finishTut[step - 1] : 0;
}

void NullScreens::SetFinishedTut(int step, int value) {
    // Step 3 uses slot 2; a step outside 1..4 changes nothing but is still noted.
    if (validStep(step)) finishTut[step - 1] = value;
    note("SetFinishedTut" + std::to_string(step));
}

int NullScreens::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void NullScreens::note(const std::string& call) {
    calls.push_back(call);
    if (sharedJournal) sharedJournal->push_back(call);
}
