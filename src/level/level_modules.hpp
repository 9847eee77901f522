#pragma once
// The nine level modules, for the host's module registry.

namespace shell {
class ModuleRegistry;
}

namespace level {

struct LevelProfile;

// Adds "Level1" .. "Level9" with their binders.
void addLevelModules(shell::ModuleRegistry& modules);

// Level n's profile, n from 1 to 9.
const LevelProfile& levelProfile(int n);

}  // namespace level
