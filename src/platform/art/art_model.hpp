#pragma once
// What a module's art file says about its clip classes: frames, labels,
// timeline children and a placeholder box. Behaviour is bound to these
// classes by name elsewhere; this is data only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The placeholder drawing of a clip or text field, relative to its
// registration point. A box with no area draws nothing and takes no presses.
struct ArtBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::uint32_t color = 0x808080;  // 0xRRGGBB

    bool hasArea() const { return width > 0 && height > 0; }
};

enum class ArtChildKind { Clip, Text };

// One instance placed on a span of its parent's frames.
struct ArtChild {
    std::string name;       // instance name, may be empty
    ArtChildKind kind = ArtChildKind::Clip;
    std::string className;  // clip class (empty for a text field)
    int firstFrame = 1;     // inclusive span of the parent's frames
    int lastFrame = 1;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    std::optional<ArtBox> box;  // overrides the class's box
    std::optional<bool> mouseEnabled;
    std::optional<bool> mouseChildren;
    std::string text;           // initial text of a text field
};

struct ArtLabel {
    std::string name;
    int frame = 1;
};

struct ArtClass {
    std::string name;
    int totalFrames = 1;
    std::vector<ArtLabel> labels;     // sorted by frame
    std::vector<ArtChild> children;   // depth order, bottom first
    ArtBox box;
    std::optional<bool> mouseEnabled;
    std::optional<bool> mouseChildren;

    // Frame of a label, or 0 when the class has no such label.
    int frameOfLabel(const std::string& label) const {
        for (const auto& l : labels)
            if (l.name == label) return l.frame;
        return 0;
    }
};

// One module's file: the classes it defines, in file order.
struct ArtFile {
    std::string module;
    std::vector<ArtClass> classes;
};

}  // namespace platform
