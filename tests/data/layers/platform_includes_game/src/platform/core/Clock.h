#pragma once
#include "game/GameManager.h"
#include "platform/services/Audio.h"
