#pragma once
// The game's screen modules and the code that binds each of them.

#include "shell/module_registry.hpp"

namespace shell {

ModuleRegistry gameModules();

}  // namespace shell
