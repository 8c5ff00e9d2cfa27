#pragma once

#include "platform/services/ReviewPrompt.h"

namespace lt {

// A desktop build has no store dialog: the request is logged.
class SdlReviewPrompt : public ReviewPrompt {
public:
    void requestReview() override;
};

} // namespace lt
