#pragma once

#include <nlohmann/json.hpp>

class UIManager;

// What a script sees of the screens: every assembled view in field order with its fade
// group's state and its texts by field name, and the operations of its buttons.
//   [{"field": "homeView", "view": "HomeView", "alpha": 1, "interactable": true,
//     "blocksTouches": true, "isShow": true, "texts": {"battleTxt": "Battle", ...},
//     "buttons": ["HomeView.GoBattle", ...]}, ...]
class ViewsDump {
public:
    static nlohmann::json Of(const UIManager& ui);
};
