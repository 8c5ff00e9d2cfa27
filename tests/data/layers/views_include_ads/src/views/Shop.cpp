#include "ads/AdsControl.h"
#include "battle/Turret.h"
