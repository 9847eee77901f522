/*
 * Maps each main class to one binder: adding a name again replaces its binder, and an empty binder
 * makes bind return false.
 */
#include "shell/module_registry.hpp"

namespace shell {

void ModuleRegistry::add(const std::string& mainClass, ModuleBinder binder) {
    binders_[mainClass] = std::move(binder);
}

bool ModuleRegistry::bind(const std::string& mainClass, platform::ClassSpace& space) const {
    auto it = binders_.find(mainClass);
    if (it == binders_.end() || !it->second) return false;
    it->second(space);
    return true;
}

}  // namespace shell
