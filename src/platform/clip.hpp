#pragma once
// A timeline clip: numbered frames from 1, labels, children placed on spans
// of frames, and frame scripts that run each time the play head enters a
// frame (by playing into it, by wrapping, or by a jump).

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.hpp"

namespace platform {

class ClassSpace;
struct ResolvedScripts;

// Code and art disagree: the message names the module, the clip and what is
// missing.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Clip : public Node {
public:
    Clip();
    ~Clip() override;

    const ArtClass* art() const { return art_; }
    const std::string& className() const;
    int currentFrame() const { return frame_; }
    int totalFrames() const { return art_ ? art_->totalFrames : 1; }
    // The latest label at or before the current frame, "" when none.
    std::string currentLabel() const;
    bool hasLabel(const std::string& label) const { return frameOfLabel(label) > 0; }
    int frameOfLabel(const std::string& label) const { return art_ ? art_->frameOfLabel(label) : 0; }
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(const char* label) { gotoAndStop(std::string(label)); }
    void gotoAndPlay(const char* label) { gotoAndPlay(std::string(label)); }
    void nextFrame();
    void prevFrame();
    // Stops this clip and every clip below it.
    void stopAll();

    // A child the code relies on; throws ArtError naming what is missing.
    Node& need(std::string_view childName) const;
    template <class T>
    T& need(std::string_view childName) const {
        Node& n = need(childName);
        if (auto* t = dynamic_cast<T*>(&n)) return *t;
        throw ArtError(describeMissing(childName, "is not of the kind the code expects"));
    }
    Clip& clip(std::string_view childName) const { return need<Clip>(childName); }
    TextField& text(std::string_view childName) const { return need<TextField>(childName); }

    // True while this clip runs one of its own frame scripts.
    // Bumped on every change of frame; lets queued work notice a jump.
    unsigned generation() const { return generation_; }

protected:
    // Runs once after the art is attached and the frame-1 children exist.
    virtual void constructed() {}

private:
    friend class ClassSpace;
    friend class Runtime;

    struct Placement {
        std::size_t index;  // into art_->children
        NodeRef node;
    };
    struct PendingJump {
        int frame;
        bool play;
    };
    class InOwnScript {
    public:
        InOwnScript(Clip& clip, const NodeRef& self);
        ~InOwnScript();
        InOwnScript(const InOwnScript&) = delete;
        InOwnScript& operator=(const InOwnScript&) = delete;

    private:
        Clip& clip_;
        const NodeRef& self_;
        int failingBefore_;
    };

    void attachArt(const ArtClass* art, const ResolvedScripts* scripts, ClassSpace* space,
                   std::vector<NodeRef>* built);
    void jump(int frame, bool play);
    void enterFrame(int frame);
    // Tick step: moves one frame on; returns true when a frame was entered.
    bool advance(std::vector<NodeRef>& built);
    void syncTimeline(int oldFrame, int newFrame, std::vector<NodeRef>* built);
    void buildPlacement(std::size_t index, std::vector<NodeRef>* built);
    std::unique_ptr<Node> makePlaced(std::size_t index, std::vector<NodeRef>* built);
    void changeMany(const std::vector<std::uint32_t>& leaving, const std::vector<std::uint32_t>& entering,
                    std::vector<NodeRef>* built);
    void runFrameScript(int frame);
    bool runActions(int frame, const NodeRef& self);
    void runBuiltScripts(const std::vector<NodeRef>& built);
    std::string describeMissing(std::string_view childName, const char* what) const;
    int resolveLabel(const std::string& label) const;

    const ArtClass* art_ = nullptr;
    const ResolvedScripts* scripts_ = nullptr;
    ClassSpace* space_ = nullptr;
    int frame_ = 1;
    bool playing_ = true;
    unsigned generation_ = 0;
    int scriptDepth_ = 0;
    bool pendingInit_ = false;
    std::optional<PendingJump> pendingJump_;
    std::vector<Placement> placements_;
};

// The node as a clip, or null. Every clip is made with the clip kind, so the
// kind tells without a cast: the runtime and the driver ask it of every node
// a tick or a look passes.
inline Clip* asClip(Node* n) { return n && n->kind() == NodeKind::Clip ? static_cast<Clip*>(n) : nullptr; }
inline const Clip* asClip(const Node* n) {
    return n && n->kind() == NodeKind::Clip ? static_cast<const Clip*>(n) : nullptr;
}

template <>
inline Clip* NodeRef::as<Clip>() const {
    return asClip(get());
}

}  // namespace platform
