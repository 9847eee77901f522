#pragma once
// Which drawing a clip shows: an ordered table of rules read from
// assets/drawings/looks.json. A rule matches on glob patterns ('*', '?') of
// the clip's class, instance name and label, and of its parent's class,
// label and name (a bubble's picture follows the bubble's label, a shop
// good's drawing its holder's name); a "hint" pattern
// matches any of the class, label and parent's label, in any case (what a
// pose does is told by either); the first rule that matches wins.
//
// A figure rule names a character by "who" patterns matched, in any case,
// against the clip's class, or for an instance named "pose" its parent's (a
// pose clip often carries only what it does in its name, its holder who
// does it). Its pose variant is
// the first of the table's "poses" whose hint matches: which groups of the
// figure show (arms up, a laughing face, mud) and how it moves. Many pose classes share one figure this way, each with the
// parts of the figure its pose shows.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/art/art_model.hpp"
#include "platform/sdl/motion.hpp"

namespace platform {

// How a matched clip is drawn.
struct Look {
    enum class Kind {
        Drawing,      // the drawing file over the clip's box
        Nothing,      // draws nothing: hit areas, blank poses, empty frames
        Placeholder,  // the plain box, as for a clip with no rule
    } kind = Kind::Placeholder;
    std::string drawing;            // file name in the drawings folder, without ".svg"
    std::vector<std::string> show;  // groups of the drawing switched on
    std::vector<std::string> hide;  // groups of the drawing switched off
    bool stretch = false;           // fill the box exactly instead of keeping the drawing's shape
    bool tinted = false;            // the drawing's FILL colour is the clip's box colour
    // The FILL colour instead of the box's: things of one kind that share a
    // clip class but must be told apart (six sponges on one shelf).
    std::optional<std::uint32_t> colour;
    // How opaque a plain box of this look is, times the clip's own opacity.
    double opacity = 1;
    std::string word;               // a word written large over the drawing
    // A small word under a picture button's picture (a child reads the
    // picture; a grown-up may read the word).
    std::string caption;
    // A picture button: a picture drawn over the button, in its own shape,
    // above the button's own text, which is written small as its caption.
    std::shared_ptr<const Look> icon;
    bool captionText = false;
    const Motion* motion = nullptr;
    // A motion that plays on the renderer's own clock rather than the clip's
    // frames: breathing or bobbing on a still screen where a child waits (a
    // greyed button that does not act yet stays still).
    const Motion* idle = nullptr;
    // The drawing is painted at least this many stage points across (its
    // longer side), grown about its feet, however small the clip's box: a
    // thing a child must find or touch. The clip and its hit area stay as
    // they are.
    double least = 0;
    // Where the drawing lies instead of the clip's own box: for a clip with
    // no box (a bubble's picture drawn by the bubble itself) or one too small
    // to read.
    std::optional<ArtBox> box;
    // Looks greyed out while the parent has not reached this frame (a button
    // that only acts from there on).
    int inactiveBeforeParentFrame = 0;
    // A screen laid over the level (the level-complete screen's dim): the
    // level's own top bar painted before it is left out, since the screen
    // brings its own counter and buttons where the level's would show
    // through or lie under them.
    bool hidesBarBelow = false;
    // With Nothing: the clip's children are left out too (a wish bubble's
    // picture while the bubble itself is put away).
    bool hidesChildren = false;
    // A mark of the finger (the touch ring): drawn while the finger is
    // down, fading out once it lifts, so no ring is left on the grass like
    // a target.
    bool fadesOnLift = false;

    // What tells two rasterisations of one drawing apart (without the size),
    // written onto the end of `key` (no new string on a lookup).
    void appendVariantKey(std::string& key) const;
};

// What a rule can look at.
struct LookQuery {
    std::string_view className;
    std::string_view name;
    std::string_view label;
    std::string_view parentClass;
    std::string_view parentLabel;
    std::string_view parentName = {};
};

bool globMatch(std::string_view pattern, std::string_view text);

class LookTable {
public:
    LookTable() = default;
    // Looks point into the table's own motions: moved, never copied.
    LookTable(LookTable&&) = default;
    LookTable& operator=(LookTable&&) = default;
    LookTable(const LookTable&) = delete;
    LookTable& operator=(const LookTable&) = delete;

    // Reads the table; on a fault `error` says where and the table stays empty.
    static LookTable parse(const std::string& json, std::string* error);
    // The most the file may hold: the game's is about 0.1 MB.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static LookTable load(const std::string& path, std::string* error);

    // The look for a clip, or null when no rule matches (the plain box).
    const Look* find(const LookQuery& q) const;
    bool empty() const { return rules_.empty(); }
    // Every drawing file a rule names, once each.
    std::vector<std::string> drawingNames() const;
    // Whether an instance of this name belongs to a level's top bar.
    bool isBarName(std::string_view name) const;

private:
    struct Rule {
        std::vector<std::string> className, name, label, parentClass, parentLabel, parentName, hint, who;
        Look look;
        bool figure = false;
    };
    struct Pose {
        std::vector<std::string> hint;
        std::vector<std::string> show, hide;
        const Motion* motion = nullptr;
    };
    const Look* figureLook(std::size_t rule, const std::string& cls, const std::string& label,
                           const std::string& parentLabel) const;

    std::vector<Rule> rules_;
    std::vector<Pose> poses_;
    std::vector<std::string> barNames_;
    mutable std::map<std::pair<std::size_t, std::size_t>, Look> figureLooks_;
    std::map<std::string, Motion> motions_;
    mutable std::unordered_map<std::string, const Look*> memo_;
};

}  // namespace platform
