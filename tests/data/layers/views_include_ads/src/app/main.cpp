#include "ads/AdsControl.h"
#include "platform/sdl/SdlApp.h"
#include "views/Shop.h"
