#pragma once
// A flat, depth-ordered picture of a subtree: what each visible node draws,
// where, and how opaque. Renderers draw it; snapshots keep a frozen copy.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/art_model.hpp"
#include "platform/filters.hpp"
#include "platform/geometry.hpp"

namespace platform {

class Node;

struct DrawItem {
    enum class Kind { Box, Text, Snapshot } kind = Kind::Box;
    std::string path;       // instance path from the stage
    std::string name;
    std::string className;  // clip class, "" for other nodes
    int frame = 1;
    std::string label;
    Matrix toStage;         // local to stage
    ArtBox box;
    double alpha = 1;       // product along the chain, clamped to 0..1
    std::string text;
    bool takesPresses = false;
    bool glow = false;
    std::uint32_t glowColor = 0;
    std::shared_ptr<const std::vector<DrawItem>> snapshot;  // for Kind::Snapshot
    bool hasClip = false;   // clip rectangle in stage space
    Rect clipRect;
};

// Collects `root` and its visible descendants in drawing order.
std::vector<DrawItem> collectDrawList(const Node& root);

}  // namespace platform
