/*
 * Answers a request with one info line in the log and nothing else.
 */
#include "platform/sdl/SdlReviewPrompt.h"

#include "platform/base/Log.h"

namespace lt {

void SdlReviewPrompt::requestReview() {
    Log::info("review prompt requested");
}

} // namespace lt
