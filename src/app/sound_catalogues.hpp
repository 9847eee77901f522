#pragma once
// Every sound catalogue of the game, module by module: the host's, the title
// menu's, the map's and the nine levels'. The sound book must name each of
// their assets; the sound bench loads them module by module.

#include <string>
#include <vector>

#include "audio/catalogue_table.hpp"

namespace app {

struct ModuleSounds {
    std::string module;  // "host", "Welcome", "Selection", "Level1" ...
    const audio::CatalogueTable* table = nullptr;
};

const std::vector<ModuleSounds>& soundCatalogues();

}  // namespace app
