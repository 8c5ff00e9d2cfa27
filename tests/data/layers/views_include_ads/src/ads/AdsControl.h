#pragma once
#include "battle/Turret.h"
