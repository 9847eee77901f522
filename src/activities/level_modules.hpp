#pragma once
// The nine levels' modules, each written in its own folder
// (levelN/levelN_module.cpp); the program lists them in app/game_modules.cpp.

#include "level/level_module.hpp"

namespace activities {

const level::LevelModule& level1Module();
const level::LevelModule& level2Module();
const level::LevelModule& level3Module();
const level::LevelModule& level4Module();
const level::LevelModule& level5Module();
const level::LevelModule& level6Module();
const level::LevelModule& level7Module();
const level::LevelModule& level8Module();
const level::LevelModule& level9Module();

// Everything a level's code names in its art: its own lists, and the
// engine's top bar in every activity it plays.
platform::ArtExpectation moduleArt(const level::LevelModule& module);

}  // namespace activities
