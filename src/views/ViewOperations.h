#pragma once

#include <functional>
#include <map>
#include <string>

// The operations that layout controls are bound to, by "View.Operation" name
// ("HomeView.GoBattle"). Views add theirs when they bind; a button or slider of a layout
// invokes its operation by name when it is used.
class ViewOperations {
public:
    // A second operation under a name already taken replaces the first.
    void add(const std::string& name, std::function<void()> operation);
    bool contains(const std::string& name) const;
    // Runs the operation; an unknown name is logged and does nothing (false).
    bool invoke(const std::string& name) const;

private:
    std::map<std::string, std::function<void()>> operations_;
};
