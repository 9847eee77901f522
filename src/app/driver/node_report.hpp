#pragma once
// The `show` and `tree` answers: one line per instance,
//   name=<n> class=<c> frame=<f> label=<l|-> playing=<0|1> visible=<0|1>
//   x=<x> y=<y> w=<w> h=<h> alpha=<a> pointer=<0|1> [text=<text, spaces as _>]
// x and y in the parent's coordinates; w and h the size on the stage of all
// it and its visible descendants draw (its hit area); frame 1 and label -
// for what is no clip; pointer=1 when a tap could reach it.

#include <string>

namespace platform {
class HitSnapshot;
class Node;
}

namespace app {

// `hits` is the stage held still, which answers pointer= (see reach_probe.hpp).
std::string showLine(const platform::Node& node, const platform::HitSnapshot& hits);
// The same line without its pointer= word, which alone needs the stage held
// still: what a wait checks first, every tick.
std::string showLineWithoutReach(const platform::Node& node);

// Everything below `root`, one show line each, two spaces of indent a level;
// "none" when nothing is below it.
std::string treeText(const platform::Node& root, const platform::HitSnapshot& hits);

}  // namespace app
