/*
 * Compares the names and frame numbers the code uses with the art's class models and gathers one
 * message for each mismatch. The overloads that take files build a name index and pass it as a
 * lookup to the main checkArt, which runs one Checker over the expected classes in turn. Label and
 * frame checks look at the class itself, while instance and text field paths are walked down
 * through child classes. Nothing stops at the first mismatch; messages collect in one shared list.
 */
#include "platform/art/art_check.hpp"

#include <algorithm>
#include <unordered_map>

namespace platform {
namespace {

std::string prefix(const ArtClassRef& ref) {
    return ref.module.empty() ? "art: " : "art: " + ref.module + ".json: ";
}

std::string q(const std::string& s) { return "\"" + s + "\""; }

// Returns at least one name, which resolve() relies on: "a/b" gives "a" and "b", while an empty
// path gives a single empty name.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        // With no slash left the count is huge, and substr cuts it off at the end of the path.
        out.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) return out;
        start = slash + 1;
    }
}

class Checker {
public:
    Checker(const ArtClassLookup& lookup, std::vector<std::string>& out) : lookup_(lookup), out_(out) {}

    void check(const ClassExpectation& e) {
        who_ = e.usedBy.empty() ? "the code" : e.usedBy;
        ArtClassRef ref = lookup_(e.className);
        // An undefined class gets this one message; its instances, labels and frames have nothing
        // to be compared with.
        if (!ref.art) {
            out_.push_back("art: class " + e.className + " is not defined in any module file (" + who_ +
                           " names it; define it under \"classes\" in its module's file)");
            return;
        }
        for (const auto& path : e.instances) resolve(ref, path, false);
        for (const auto& path : e.textFields) resolve(ref, path, true);
        for (const auto& label : e.labels)
            if (ref.art->frameOfLabel(label) == 0)
                out_.push_back(prefix(ref) + "class " + e.className + " has no label " + q(label) + " (" + who_ +
                               " names it; add it to \"labels\")");
        // Valid frames run from 1 to totalFrames: with 3 frames, 3 passes, 4 asks for at least 4,
        // and 0 is reported as a wrong number in the code.
        for (int frame : e.frames) {
            if (frame < 1)
                out_.push_back(prefix(ref) + "class " + e.className + ": " + who_ + " names frame " +
                               std::to_string(frame) + ", but frames count from 1 (fix the frame number in the code)");
            else if (frame > ref.art->totalFrames)
                out_.push_back(prefix(ref) + "class " + e.className + " has " + std::to_string(ref.art->totalFrames) +
                               (ref.art->totalFrames == 1 ? " frame" : " frames") + " but " + who_ +
                               " names frame " + std::to_string(frame) + " (raise \"frames\" to at least " +
                               std::to_string(frame) + ")");
        }
    }

private:
    // Walks the path through every class it could pass (an instance name may
    // be reused on other frames by another class), so one way through is
    // enough; the message tells of the first class where every way ends.
    void resolve(const ArtClassRef& start, const std::string& path, bool wantText) {
        const std::vector<std::string> names = split(path);
        const std::string reach = names.size() == 1 ? "reaches for it" : "reaches for " + q(path);
        std::vector<ArtClassRef> here{start};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            const bool last = i + 1 == names.size();
            std::vector<const ArtChild*> found;
            for (const auto& ref : here)
                for (const ArtChild& c : ref.art->children)
                    if (c.name == name) found.push_back(&c);
            // There is a front element here, since the list starts with one class and is replaced
            // only by a non-empty one.
            const ArtClassRef& first = here.front();
            const std::string cls = "class " + first.art->name;
            if (found.empty()) {
                std::string from = i == 0 ? "" : " from class " + start.art->name;
                out_.push_back(prefix(first) + cls + " has no instance " + q(name) + " (" + who_ + " " + reach + from +
                               "; add it to \"children\")");
                return;
            }
            if (last) {
                // One text field among the instances of this name is enough. When there is none,
                // the front one must be a clip, so its className can go in the message.
                bool isText = std::any_of(found.begin(), found.end(),
                                          [](const ArtChild* c) { return c->kind == ArtChildKind::Text; });
                if (wantText && !isText)
                    out_.push_back(prefix(first) + cls + ": instance " + q(name) + " is a clip of class " +
                                   found.front()->className + ", not a text field (" + who_ +
                                   " writes text into it; give it \"text\" in place of \"class\")");
                return;
            }
            std::vector<ArtClassRef> next;
            std::string undefined;
            for (const ArtChild* c : found) {
                if (c->kind != ArtChildKind::Clip) continue;
                // A class placed several times under this name is followed once, so repeated
                // placements don't multiply the work at the next level.
                if (std::any_of(next.begin(), next.end(),
                                [&](const ArtClassRef& r) { return r.art->name == c->className; }))
                    continue;
                ArtClassRef ref = lookup_(c->className);
                if (ref.art)
                    next.push_back(std::move(ref));
                else if (undefined.empty())
                    undefined = c->className;
            }
            // No way leads deeper: either a clip's class is undefined, or all the matches are text
            // fields. This is not the last name, so names[i + 1] exists.
            if (next.empty()) {
                if (!undefined.empty())
                    out_.push_back("art: class " + undefined + " is not defined in any module file (instance " +
                                   q(name) + " of " + cls + " is one, and " + who_ + " " + reach +
                                   " through it; define it under \"classes\")");
                else
                    out_.push_back(prefix(first) + cls + ": instance " + q(name) + " is a text field, so it holds no " +
                                   q(names[i + 1]) + " (" + who_ + " " + reach + "; make it a clip or fix the path)");
                return;
            }
            here = std::move(next);
        }
    }

    const ArtClassLookup& lookup_;
    std::vector<std::string>& out_;
    std::string who_;
};

}  // namespace

std::vector<std::string> checkArt(const ArtClassLookup& lookup, const ArtExpectation& expected) {
    std::vector<std::string> out;
    Checker checker(lookup, out);
    for (const auto& e : expected.classes) checker.check(e);
    return out;
}

std::vector<std::string> checkArt(std::span<const ArtFile> files, const ArtExpectation& expected) {
    std::unordered_map<std::string, ArtClassRef> byName;
    // emplace leaves an existing entry alone, which is how the first definition wins. The entries
    // point into `files`, which must stay unchanged during the check.
    for (const ArtFile& f : files)
        for (const ArtClass& c : f.classes) byName.emplace(c.name, ArtClassRef{&c, f.module});
    return checkArt(
        [&](const std::string& name) {
            auto it = byName.find(name);
            return it == byName.end() ? ArtClassRef{} : it->second;
        },
        expected);
}

std::vector<std::string> checkArt(const ArtFile& file, const ArtExpectation& expected) {
    return checkArt(std::span<const ArtFile>(&file, 1), expected);
}

}  // namespace platform
