#pragma once

#include "game/TestAdScreen.h"

#include <deque>
#include <vector>

// A test-ad screen the test answers on, as the person at the machine would: it notes each ad
// it is given and closes the oldest open one when told.
class AnsweringScreen : public TestAdScreen {
public:
    struct Played {
        KIND kind;
        float countdownSeconds;
    };
    std::vector<Played> played;

    void PlayAd(KIND kind, float countdownSeconds, Answer answer) override {
        played.push_back({kind, countdownSeconds});
        open_.push_back(std::move(answer));
    }
    size_t OpenAds() const { return open_.size(); }
    void Close(bool completed) {
        const Answer answer = std::move(open_.front());
        open_.pop_front();
        answer(completed);
    }

private:
    std::deque<Answer> open_;
};
