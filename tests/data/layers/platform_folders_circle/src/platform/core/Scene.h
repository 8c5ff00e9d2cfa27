#pragma once
#include "platform/physics/World.h"
