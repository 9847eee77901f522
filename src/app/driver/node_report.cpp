#include "app/driver/node_report.hpp"

#include "app/driver/number_format.hpp"
#include "platform/clip.hpp"
#include "platform/hit_snapshot.hpp"

namespace app {
namespace {

// What to call a node that is no clip of the art (or a clip without art).
std::string classOf(const platform::Node& n) {
    if (auto* clip = platform::asClip(&n)) return clip->className().empty() ? "Clip" : clip->className();
    switch (n.kind()) {
        case platform::NodeKind::Text: return "TextField";
        case platform::NodeKind::Bitmap: return "Bitmap";
        case platform::NodeKind::Stage: return "Stage";
        default: return "Container";
    }
}

// One word whatever the text holds, so tokens stay whole words.
std::string oneWord(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') c = '_';
    return out;
}

void appendTree(const platform::Node& n, const platform::HitSnapshot& hits, int depth, std::string& out) {
    for (std::size_t i = 0; i < n.numChildren(); ++i) {
        const platform::Node& c = *n.childAt(i);
        if (!out.empty()) out += '\n';
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + showLine(c, hits);
        appendTree(c, hits, depth + 1, out);
    }
}

}  // namespace

namespace {

// The words of a show line before pointer=, and those after it.
std::string lineBeforeReach(const platform::Node& node) {
    auto* clip = platform::asClip(&node);
    std::string label = clip ? clip->currentLabel() : "";
    std::string line = "name=" + (node.name.empty() ? std::string("-") : oneWord(node.name));
    line += " class=" + classOf(node);
    line += " frame=" + std::to_string(clip ? clip->currentFrame() : 1);
    line += " label=" + (label.empty() ? std::string("-") : oneWord(label));
    line += std::string(" playing=") + (clip && clip->isPlaying() ? "1" : "0");
    line += std::string(" visible=") + (node.visible ? "1" : "0");
    line += " x=" + formatNumber(node.x) + " y=" + formatNumber(node.y);
    // The size a finger meets: all it and its visible descendants draw, on the stage.
    platform::Rect bounds = node.stageBounds();
    line += " w=" + formatNumber(bounds.width) + " h=" + formatNumber(bounds.height);
    line += " alpha=" + formatNumber(node.alpha);
    return line;
}

std::string lineAfterReach(const platform::Node& node) {
    // Every text field is made with the text kind: a wait makes a line of
    // its instance every tick, so the kind tells without a cast.
    if (node.kind() == platform::NodeKind::Text)
        return " text=" + oneWord(static_cast<const platform::TextField&>(node).text);
    return {};
}

}  // namespace

std::string showLine(const platform::Node& node, const platform::HitSnapshot& hits) {
    return lineBeforeReach(node) + (hits.reachablePoint(node) ? " pointer=1" : " pointer=0") + lineAfterReach(node);
}

std::string showLineWithoutReach(const platform::Node& node) { return lineBeforeReach(node) + lineAfterReach(node); }

std::string treeText(const platform::Node& root, const platform::HitSnapshot& hits) {
    std::string out;
    appendTree(root, hits, 0, out);
    return out.empty() ? "none" : out;
}

}  // namespace app
