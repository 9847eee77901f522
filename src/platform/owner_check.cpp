#include "platform/owner_check.hpp"

#include <map>
#include <memory>
#include <set>

#include "platform/class_space.hpp"

namespace platform {
namespace {

class GuardChecker {
public:
    explicit GuardChecker(const ClassSpace& space) : space_(space) {
        for (const auto& name : space.classNames())
            for (const ArtChild& k : space.art(name)->children)
                if (k.kind == ArtChildKind::Clip) placedIn_[k.className].insert(name);
        for (const auto& [className, parents] : space.codePlacements())
            placedIn_[className].insert(parents.begin(), parents.end());
    }

    void check(const std::string& className, const FrameScript& script, std::vector<std::string>& out) {
        std::set<std::string> told;  // several actions of one frame may look for the same owner
        for (const ScriptAction& action : script.actions)
            for (const OwnerGuard& g : action.guards())
                if (!canMatch(className, g))
                    if (std::string m = message(className, script, g); told.insert(m).second) out.push_back(m);
    }

private:
    // The classes that may stand `depth` parents above a clip of the class;
    // `open` when code decides part of the chain.
    std::set<std::string> above(const std::string& className, int depth, bool& open) const {
        std::set<std::string> here{className};
        for (int i = 0; i < depth; ++i) {
            std::set<std::string> next;
            for (const auto& c : here) {
                auto it = placedIn_.find(c);
                if (it == placedIn_.end()) {
                    // A clip that only code places may stand anywhere; above
                    // a screen made by code there is nothing a clip's guard
                    // may count on.
                    if (i == 0) open = true;
                    continue;
                }
                next.insert(it->second.begin(), it->second.end());
            }
            here = std::move(next);
        }
        return here;
    }

    bool canMatch(const std::string& className, const OwnerGuard& g) {
        if (!g.matches) return true;
        bool open = false;
        for (const auto& c : above(className, g.depth, open))
            if (g.matches(sample(c))) return true;
        return open;
    }

    // A bare instance of the class as the game makes it, to test its C++ type.
    const Clip& sample(const std::string& className) {
        auto& slot = samples_[className];
        if (!slot) {
            const ClipBehaviour* b = space_.behaviour(className);
            slot = b && b->factory ? b->factory() : std::make_unique<Clip>();
        }
        return *slot;
    }

    std::string message(const std::string& className, const FrameScript& script, const OwnerGuard& g) const {
        std::string at = std::holds_alternative<int>(script.at) ? "frame " + std::to_string(std::get<int>(script.at))
                                                                : "label \"" + std::get<std::string>(script.at) + "\"";
        std::string module = space_.moduleOf(className);
        std::string prefix = "art: " + (module.empty() ? std::string() : module + ".json: ");
        if (g.depth == 0)
            return prefix + "class " + className + ", " + at + ": an action calls the clip itself as " + g.owner +
                   ", but the class is not bound to that C++ class (bind it, or fix the action)";
        bool open = false;
        std::string found;
        for (const auto& c : above(className, g.depth, open)) found += (found.empty() ? "" : ", ") + c;
        return prefix + "class " + className + ", " + at + ": an action looks for " + g.owner + " " +
               std::to_string(g.depth) + (g.depth == 1 ? " parent" : " parents") + " up, but the art puts " +
               (found.empty() ? std::string("nothing there (its chains end at screens the code makes)")
                              : "only " + found + " there") +
               ", so it can never run (place the clip where its owner is, or fix the depth)";
    }

    const ClassSpace& space_;
    std::map<std::string, std::set<std::string>> placedIn_;
    std::map<std::string, std::unique_ptr<Clip>> samples_;
};

}  // namespace

std::vector<std::string> checkOwnerGuards(const ClassSpace& space) {
    std::vector<std::string> out;
    GuardChecker checker(space);
    for (const auto& name : space.behaviourNames()) {
        if (!space.isKnown(name)) continue;  // code for art this run never read
        for (const FrameScript& script : space.behaviour(name)->scripts) checker.check(name, script, out);
    }
    return out;
}

}  // namespace platform
