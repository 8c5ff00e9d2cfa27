#pragma once

#include "platform/core/Component.h"

#include <string>
#include <utility>
#include <vector>

// The boolean flags an animated sprite is driven by ("Walk", "Attack"). The renderer
// reads them to pick a pose; rules only set them.
class Animator : public lt::Cloneable<Animator> {
public:
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

private:
    std::vector<std::pair<std::string, bool>> flags_;
};
