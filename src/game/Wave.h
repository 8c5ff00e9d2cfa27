/*
 * One wave as an ordered list of turns, compared in order.
 */
#pragma once

#include "game/Turn.h"

#include <vector>

struct Wave {
    std::vector<Turn> listEnemyTurn;

    bool operator==(const Wave&) const = default;
};
