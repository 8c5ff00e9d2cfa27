/*
 * Keeps a table of callbacks by name and runs one on request. The name is looked up at each call,
 * so an operation added or replaced later also reaches controls that already exist.
 */
#include "views/ViewOperations.h"

#include "platform/base/Log.h"

void ViewOperations::add(const std::string& name, std::function<void()> operation) {
    operations_[name] = std::move(operation);
}

bool ViewOperations::contains(const std::string& name) const {
    return operations_.count(name) != 0;
}

bool ViewOperations::invoke(const std::string& name) const {
    auto it = operations_.find(name);
    if (it == operations_.end()) {
        lt::Log::warning("no view operation named " + name);
        return false;
    }
    // A copy: the operation may rebind operations while it runs.
    auto operation = it->second;
    operation();
    return true;
}
