/*
 * Keeps art classes by name together with the behaviours bound to them, and builds clips from the
 * two. A class's scripts are sorted by frame when first asked for and cached until a new behaviour
 * is bound. Building goes from create through instantiate to the clip's attachArt, which is handed
 * this space and the list of clips built so far. The chain of open classes and the clip count are
 * shared by nested calls, and bound the depth and size of one build.
 */
#include "platform/class_space.hpp"

#include "platform/runtime.hpp"

#include <utility>

namespace platform {

// Works on a copy, so the caller's file keeps its classes.
std::vector<std::string> ClassSpace::define(const ArtFile& file) { return define(ArtFile(file)); }

// The first definition of a name wins. The names returned are those already taken, whose newcomers
// were ignored; this includes a name given twice in one file.
std::vector<std::string> ClassSpace::define(ArtFile&& file) {
    std::vector<std::string> kept;
    for (auto& cls : file.classes) {
        if (art_.count(cls.name)) {
            kept.push_back(cls.name);
            continue;
        }
        // The module and the key both need the name, so they take it before the class is moved
        // away.
        moduleOf_.emplace(cls.name, file.module);
        std::string name = cls.name;
        art_.emplace(std::move(name), std::move(cls));
    }
    return kept;
}

const ArtClass* ClassSpace::art(const std::string& className) const {
    auto it = art_.find(className);
    return it == art_.end() ? nullptr : &it->second;
}

std::string ClassSpace::moduleOf(const std::string& className) const {
    auto it = moduleOf_.find(className);
    return it == moduleOf_.end() ? std::string() : it->second;
}

std::vector<std::string> ClassSpace::classNames() const {
    std::vector<std::string> out;
    for (auto& [name, _] : art_) out.push_back(name);
    return out;
}

const ClipBehaviour* ClassSpace::behaviour(const std::string& className) const {
    auto it = behaviours_.find(className);
    return it == behaviours_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClassSpace::behaviourNames() const {
    std::vector<std::string> out;
    for (auto& [name, _] : behaviours_) out.push_back(name);
    return out;
}

void ClassSpace::bind(const std::string& className, ClipBehaviour behaviour) {
    // The cached scripts were made from the old behaviour; without this the new one would go
    // unused once the class had been resolved.
    resolved_.erase(className);
    behaviours_[className] = std::move(behaviour);
}

// Because the result is cached, a wrong label or frame is reported at the first asking, not for
// each clip.
const ResolvedScripts* ClassSpace::scriptsFor(const ArtClass& art) {
    auto found = resolved_.find(art.name);
    if (found != resolved_.end()) return &found->second;
    ResolvedScripts r;
    // Frames count from 1, so slot 0 stays empty: a class of 3 frames gets 4 slots.
    r.byFrame.resize(static_cast<std::size_t>(art.totalFrames) + 1);
    auto b = behaviours_.find(art.name);
    if (b != behaviours_.end()) {
        for (const auto& fs : b->second.scripts) {
            int frame = 0;
            if (auto* n = std::get_if<int>(&fs.at)) {
                frame = *n;
            } else {
                const auto& label = std::get<std::string>(fs.at);
                frame = art.frameOfLabel(label);
                if (frame == 0 && runtime_)
                    runtime_->reportError("art: " + moduleOf(art.name) + ".json: class " + art.name +
                                          " has no label \"" + label +
                                          "\" (a frame script waits for it; add it to \"labels\")");
            }
            if (frame < 1 || frame > art.totalFrames) {
                // A frame of 0 passes in silence here, as a missing label has already had its own
                // report.
                if (frame != 0 && runtime_)
                    runtime_->reportError("art: " + moduleOf(art.name) + ".json: class " + art.name + " has " +
                                          std::to_string(art.totalFrames) + " frames but a frame script is set on frame " +
                                          std::to_string(frame) + " (raise \"frames\")");
                continue;
            }
            auto& slot = r.byFrame[static_cast<std::size_t>(frame)];
            // Appended, not replaced: a script set on frame 5 and one on a label at frame 5 both
            // land in slot 5, in the order they were listed.
            slot.insert(slot.end(), fs.actions.begin(), fs.actions.end());
        }
    }
    r.steps = TimelineSteps::of(art);
    return &resolved_.emplace(art.name, std::move(r)).first->second;
}

std::string ClassSpace::describeChain(const std::string& last) const {
    constexpr std::size_t kEnds = 3;  // classes shown at each end of a long chain
    std::string out;
    for (std::size_t i = 0; i < chain_.size(); ++i) {
        if (i == kEnds && chain_.size() > 2 * kEnds) {
            out += "... (" + std::to_string(chain_.size() - 2 * kEnds) + " more) -> ";
            // The loop's own increment follows: with 10 classes, 0 to 2 are shown, "4 more" is
            // written, i becomes 6, and 7 to 9 come next. Six or fewer are shown whole.
            i = chain_.size() - kEnds - 1;
            continue;
        }
        out += *chain_[i] + " -> ";
    }
    return out + last;
}

std::unique_ptr<Clip> ClassSpace::instantiate(const std::string& className, std::vector<NodeRef>* built) {
    const ArtClass* a = art(className);
    if (!a)
        throw ArtError("art: no loaded module file defines class " + className +
                       " (add it to the module's file under \"classes\")");
    // An empty chain means an outermost build, so the count restarts here and nested calls add to
    // it.
    if (chain_.empty()) clipsBuilt_ = 0;
    auto outer = [&]() -> const std::string& { return chain_.empty() ? className : *chain_.front(); };
    if (chain_.size() >= kMaxClipNesting)
        throw ArtError("art: " + moduleOf(outer()) + ".json: class " + outer() + " nests its children more than " +
                       std::to_string(kMaxClipNesting) + " deep: " + describeChain(className) +
                       " (no screen needs that; shorten the chain)");
    // Depth alone does not bound the work: a class placing ten of another, each placing ten more,
    // makes 1 + 10 + 100 = 111 clips only three deep.
    if (++clipsBuilt_ > kMaxClipsPerBuild)
        throw ArtError("art: " + moduleOf(outer()) + ".json: building class " + outer() + " makes more than " +
                       std::to_string(kMaxClipsPerBuild) + " clips (reached at " + describeChain(className) +
                       "; a class placing another several times over multiplies them)");
    chain_.push_back(&a->name);
    // Takes the class off the chain on return and on a throw alike; a name left behind would make
    // the next build look nested.
    struct Leave {
        std::vector<const std::string*>& chain;
        ~Leave() { chain.pop_back(); }
    } leave{chain_};
    auto b = behaviours_.find(className);
    // A behaviour may carry scripts alone, without a factory; the clip is then a plain one.
    std::unique_ptr<Clip> clip = (b != behaviours_.end() && b->second.factory) ? b->second.factory()
                                                                                : std::make_unique<Clip>();
    clip->setRuntime(runtime_);
    // Listed before its art is attached, so a clip precedes whatever attachArt adds to the list.
    if (built) built->push_back(clip->ref());
    clip->attachArt(a, scriptsFor(*a), this, built);
    return clip;
}

std::unique_ptr<Clip> ClassSpace::create(const std::string& className) {
    std::vector<NodeRef> built;
    auto clip = instantiate(className, &built);
    // Queued only once the whole tree stands; if building throws, nothing is queued.
    if (runtime_) runtime_->queueInitScripts(built);
    return clip;
}

}  // namespace platform
