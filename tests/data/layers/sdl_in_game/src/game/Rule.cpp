#include "platform/core/Entity.h"
#include <SDL2/SDL.h>
