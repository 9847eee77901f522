#pragma once
// The class space of one run: the clip classes every module file defined (the
// first definition of a name wins), the behaviour the game binds to class
// names, and the class-wide fields of modules, which live as long as the run.

#include <any>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/art/art_model.hpp"
#include "platform/clip.hpp"
#include "platform/frame_script.hpp"
#include "platform/timeline_steps.hpp"

namespace platform {

class Runtime;

// What every clip of a class reads per frame, found once for the class.
struct ResolvedScripts {
    std::vector<std::vector<ScriptAction>> byFrame;  // index = frame number
    TimelineSteps steps;
};

struct ClipBehaviour {
    std::function<std::unique_ptr<Clip>()> factory;  // null: a plain clip
    FrameScripts scripts;
};

class ClassSpace {
public:
    explicit ClassSpace(Runtime* runtime = nullptr) : runtime_(runtime) {}

    // --- art --------------------------------------------------------------------
    // Registers the file's classes; returns the names that were already known
    // and therefore kept their first definition.
    std::vector<std::string> define(const ArtFile& file);
    // The same, taking the classes over instead of copying them.
    std::vector<std::string> define(ArtFile&& file);
    bool isKnown(const std::string& className) const { return art_.count(className) > 0; }
    const ArtClass* art(const std::string& className) const;
    // The module file that defined the class ("" when unknown).
    std::string moduleOf(const std::string& className) const;
    std::vector<std::string> classNames() const;

    // --- behaviour ----------------------------------------------------------------
    void bind(const std::string& className, ClipBehaviour behaviour);
    template <class T>
    void bindClass(const std::string& className, FrameScripts scripts = {}) {
        bind(className, {[] { return std::unique_ptr<Clip>(new T()); }, std::move(scripts)});
    }
    void bindScripts(const std::string& className, FrameScripts scripts) {
        bind(className, {nullptr, std::move(scripts)});
    }
    const ClipBehaviour* behaviour(const std::string& className) const;
    std::vector<std::string> behaviourNames() const;
    // A screen that code makes and adds inside a clip of another class (a
    // popup inside its activity): the owner check then knows what lies above
    // it, as it knows it for what the art places.
    void placesByCode(const std::string& className, const std::string& parentClass) {
        codePlacements_[className].insert(parentClass);
    }
    const std::map<std::string, std::set<std::string>>& codePlacements() const { return codePlacements_; }

    // Creates a clip of the class at its frame 1 with its frame-1 children.
    // Its frame-1 script waits for the next safe point at which it is on the
    // stage. Throws ArtError when no loaded file defines the class.
    std::unique_ptr<Clip> create(const std::string& className);
    template <class T>
    std::unique_ptr<T> create(const std::string& className) {
        auto c = create(className);
        if (!dynamic_cast<T*>(c.get()))
            throw ArtError("class " + className + " is not bound to the C++ type the code creates");
        return std::unique_ptr<T>(static_cast<T*>(c.release()));
    }
    // Builds a timeline child: collects it and its own timeline children in
    // depth-first order into `built`. Art that would nest deeper than
    // kMaxClipNesting or make more than kMaxClipsPerBuild clips in one build
    // throws ArtError naming the classes, before it can exhaust the stack or
    // the memory.
    std::unique_ptr<Clip> instantiate(const std::string& className, std::vector<NodeRef>* built);
    // Whether an instantiation is under way (a clip's children are being built).
    bool building() const { return !chain_.empty(); }
    // The clips the last build made (up to the one past the bound, when refused).
    std::size_t clipsOfLastBuild() const { return clipsBuilt_; }

    static constexpr std::size_t kMaxClipNesting = 100;
    static constexpr std::size_t kMaxClipsPerBuild = 50000;

    // --- class-wide fields of the run -----------------------------------------------
    template <class T>
    T& shared() {
        auto& slot = shared_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    Runtime* runtime() const { return runtime_; }

private:
    const ResolvedScripts* scriptsFor(const ArtClass& art);
    std::string describeChain(const std::string& last) const;

    Runtime* runtime_;
    std::map<std::string, ArtClass> art_;
    std::map<std::string, std::string> moduleOf_;
    std::map<std::string, ClipBehaviour> behaviours_;
    std::map<std::string, std::set<std::string>> codePlacements_;
    // Asked at every clip made, so hashed; entries stay put as it grows.
    std::unordered_map<std::string, ResolvedScripts> resolved_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
    // The classes being built, outermost first, and the clips the outermost
    // build has made so far.
    std::vector<const std::string*> chain_;
    std::size_t clipsBuilt_ = 0;
};

}  // namespace platform
