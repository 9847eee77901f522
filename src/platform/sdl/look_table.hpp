#pragma once
// Which drawing a clip shows: an ordered table of rules read from
// assets/drawings/looks.json. A rule matches on glob patterns ('*', '?') of
// the clip's class, instance name and label, and of its parent's class and
// label (a bubble's picture follows the bubble's label); the first rule that
// matches wins. Many pose classes share one figure this way, each with the
// parts of the figure its pose shows.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
    std::string word;               // a word written large over the drawing
    const Motion* motion = nullptr;
    // Looks greyed out while the parent has not reached this frame (a button
    // that only acts from there on).
    int inactiveBeforeParentFrame = 0;

    // What tells two rasterisations of one drawing apart (without the size).
    std::string variantKey() const;
};

// What a rule can look at.
struct LookQuery {
    std::string_view className;
    std::string_view name;
    std::string_view label;
    std::string_view parentClass;
    std::string_view parentLabel;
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
    static LookTable load(const std::string& path, std::string* error);

    // The look for a clip, or null when no rule matches (the plain box).
    const Look* find(const LookQuery& q) const;
    bool empty() const { return rules_.empty(); }
    // Every drawing file a rule names, once each.
    std::vector<std::string> drawingNames() const;

private:
    struct Rule {
        std::vector<std::string> className, name, label, parentClass, parentLabel;
        Look look;
    };
    std::vector<Rule> rules_;
    std::map<std::string, Motion> motions_;
    mutable std::unordered_map<std::string, const Look*> memo_;
};

}  // namespace platform
