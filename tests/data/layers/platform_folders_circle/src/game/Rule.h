#pragma once
#include "platform/core/Scene.h"
