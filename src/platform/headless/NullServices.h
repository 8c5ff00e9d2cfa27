#pragma once

#include "platform/services/Services.h"

namespace lt {

// Silent stand-ins shared by every caller, for scenes that need no service of their own
// (in-memory preferences, an empty table, a fixed seed).
Services nullServices();

} // namespace lt
