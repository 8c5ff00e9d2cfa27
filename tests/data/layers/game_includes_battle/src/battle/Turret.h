#pragma once
#include "game/Rule.h"
