/*
 * Turns each declared name into a table entry plus a StepName, and later holds the table against
 * the loaded art. missingNames first pools labels and placed instance names from the art's classes
 * into two sets, then goes through the entries in declaration order and writes one finished
 * message per fault. As the sets are pooled, a name passes when any class has it, whichever clip
 * the story uses it on.
 */
#include "activities/engine/step_names.hpp"

#include <algorithm>
#include <set>

#include "platform/class_space.hpp"

namespace activities {

StepName StepNames::declare(NameKind kind, std::string text) {
    // The entry takes a copy before the next line moves text away; in the other order the table
    // could list an empty name.
    entries_.push_back({kind, text});
    return StepName(std::move(text));
}

namespace {

const char* kindWord(NameKind kind) {
    switch (kind) {
        case NameKind::Demand: return "demand";
        case NameKind::Wish: return "wish";
        case NameKind::Label: return "label";
        case NameKind::AbsentLabel: return "absent label";
        case NameKind::Instance: return "instance";
        case NameKind::Path: return "path";
        case NameKind::Scene: return "scene";
    }
    return "name";
}

}  // namespace

std::vector<std::string> missingNames(const StepNames& names, const platform::ClassSpace& art,
                                      const std::string& activity) {
    std::set<std::string, std::less<>> labels;
    std::set<std::string, std::less<>> instances;
    for (const std::string& className : art.classNames()) {
        const platform::ArtClass* cls = art.art(className);
        if (!cls) continue;
        for (const auto& l : cls->labels) labels.insert(l.name);
        for (const auto& c : cls->children)
            if (!c.name.empty()) instances.insert(c.name);
    }
    std::vector<std::string> out;
    std::set<std::pair<NameKind, std::string>> seen;
    for (const auto& e : names.entries()) {
        const std::string what = activity + ": the " + kindWord(e.kind) + " \"" + e.text + "\" of its names table ";
        // Kind and text count together: "wash" may be both a label and an instance, but not a
        // label twice. The repeat skips the art check, which the first entry has already had.
        if (!seen.insert({e.kind, e.text}).second) {
            out.push_back(what + "is declared twice (keep one)");
            continue;
        }
        switch (e.kind) {
            case NameKind::Demand:
            case NameKind::Label:
                if (!labels.count(e.text))
                    out.push_back(what + "is no label of any loaded clip class (mend the spelling, or add the label "
                                         "to the art)");
                break;
            case NameKind::AbsentLabel:
                if (labels.count(e.text))
                    out.push_back(what + "is a label of the loaded art after all (declare it a label)");
                break;
            case NameKind::Instance:
                if (!instances.count(e.text))
                    out.push_back(what + "is placed by no loaded clip class (mend the spelling, or add the instance "
                                         "to the art)");
                break;
            case NameKind::Path:
                // For "trolly/mc1" the first round takes "trolly" (slash 6, next from 7) and the
                // second "mc1" up to the size, 10; from then becomes 11 and the loop ends. A
                // trailing slash leaves an empty last step, which is reported.
                for (std::size_t from = 0; from <= e.text.size();) {
                    const std::size_t slash = std::min(e.text.find('/', from), e.text.size());
                    const std::string step = e.text.substr(from, slash - from);
                    if (!instances.count(step)) {
                        out.push_back(what + "passes \"" + step +
                                      "\", which no loaded clip class places (mend the spelling, or add the "
                                      "instance to the art)");
                        // Leaves the loop, not the switch: only the first unknown step of a path
                        // is reported.
                        break;
                    }
                    from = slash + 1;
                }
                break;
            case NameKind::Wish:
            case NameKind::Scene: break;  // the story's own: the compiler checks its spelling
        }
    }
    return out;
}

}  // namespace activities
