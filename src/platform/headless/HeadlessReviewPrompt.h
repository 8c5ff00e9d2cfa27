#pragma once

#include "platform/services/ReviewPrompt.h"

namespace lt {

// No store: review requests are only counted.
class HeadlessReviewPrompt : public ReviewPrompt {
public:
    void requestReview() override { ++requests_; }
    int requests() const { return requests_; }

private:
    int requests_ = 0;
};

} // namespace lt
