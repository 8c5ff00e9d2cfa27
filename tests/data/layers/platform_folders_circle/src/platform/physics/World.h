#pragma once
#include "platform/core/Vec.h"
