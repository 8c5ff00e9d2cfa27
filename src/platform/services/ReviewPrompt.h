#pragma once

namespace lt {

// The store's rating dialog. The platform decides whether it actually appears.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    virtual void requestReview() = 0;
};

} // namespace lt
