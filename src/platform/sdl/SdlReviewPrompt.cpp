#include "platform/sdl/SdlReviewPrompt.h"

#include "platform/core/Log.h"

namespace lt {

void SdlReviewPrompt::requestReview() {
    Log::info("review prompt requested");
}

} // namespace lt
