#pragma once
// Where a clip's look lies on the stage: over the look's own box or the
// clip's, grown to the look's least size. The renderer paints there, and the
// check of what a child must touch measures there, so both see one size.

#include <optional>
#include <vector>

#include "platform/draw_list.hpp"
#include "platform/sdl/look_table.hpp"

namespace platform {

// The box the look is drawn over, in the clip's own points: the look's
// where it names one, else the clip's (none when that has no area).
std::optional<ArtBox> lookBox(const DrawItem& item, const Look* look);

// `toStage` with the look grown about the box's feet (its bottom middle)
// until the box is `look.least` stage points across its longer side.
Matrix grownToLeast(const Look& look, const Matrix& toStage, const ArtBox& box);

// What a clip shows on the stage, in stage points, for each item of a draw
// list that paints a drawing or a box (not hit areas or blank poses, not
// text, not what a snapshot holds).
struct DrawnPiece {
    const DrawItem* item;
    const Look* look;  // null for a plain box
    Rect stage;
};
std::vector<DrawnPiece> drawnPieces(const std::vector<DrawItem>& items, const LookTable& looks);

}  // namespace platform
