#pragma once
// What every level folder's binder list (levelN/levelN_binders.hpp) is made
// of: the binders of the level's code, each taking the level's board, and the
// lists of what that code names in the level's art. The level's module
// (levelN/levelN_module.cpp) calls the binders after the level's frame.

#include "platform/art/art_check.hpp"

namespace platform {
class ClassSpace;
}
namespace level {
struct LevelBoard;
struct Level2Board;
struct Level3Board;
struct Level5Board;
struct Level6Board;
struct Level7Board;
struct Level8Board;
struct Level9Board;
}  // namespace level

namespace activities {

// Binds a part of a level's code (an activity, a group of its clips) into the
// run's class space. The board is the level's class-wide fields, through
// which the clips reach the level's sound catalogue and state.
template <class Board>
using BinderOf = void(platform::ClassSpace& space, Board& board);

// Every instance, label and frame some of the level's code names in its art.
using ArtList = platform::ArtExpectation();

}  // namespace activities
