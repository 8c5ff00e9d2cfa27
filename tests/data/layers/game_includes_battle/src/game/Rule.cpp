#include "game/Rule.h"
#include "battle/Turret.h"
#include "platform/core/Entity.h"
#include <vector>
