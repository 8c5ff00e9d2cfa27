#include "platform/core/Log.h"
#include "tools/synth/Wave.h"
#include "views/AudioManager.h"
