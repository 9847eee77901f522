#pragma once
// A bitmap node holding a snapshot of a subtree (the frozen activity under
// the pause panel). It keeps the picture as a draw list, which the window
// renderer paints and tests can read as text.

#include <memory>
#include <string>
#include <vector>

#include "platform/draw_list.hpp"
#include "platform/node.hpp"

namespace platform {

class Bitmap : public Node {
public:
    Bitmap(double width = 800, double height = 480) : Node(NodeKind::Bitmap) {
        box = {0, 0, width, height, 0xFFFFFF};
        mouseEnabled = false;
        mouseChildren = false;
    }

    // Draws what `source` shows now, as seen on the stage. Drawing a tree
    // that holds this bitmap works: the old picture is part of the new one.
    void draw(const Node& source);
    const std::vector<DrawItem>& picture() const { return *picture_; }
    std::shared_ptr<const std::vector<DrawItem>> sharedPicture() const { return picture_; }
    // One line per visible clip in the picture: path, frame and label.
    std::vector<std::string> describe() const;

private:
    std::shared_ptr<const std::vector<DrawItem>> picture_ = std::make_shared<std::vector<DrawItem>>();
};

}  // namespace platform
