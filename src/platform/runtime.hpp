#pragma once
// One run of the timeline runtime: the stage, the class space, the tweens,
// the per-frame handlers and the pointer. Everything happens on one thread;
// the backend calls tick() at the stage's frame rate and hands pointer and
// key input over between ticks.
//
// Order within one frame tick (the classic timeline order), each step a
// phase of FramePhase that phase() tells while it runs:
//   1. Advance: every playing clip on the stage moves one frame on (wrapping),
//      parents before children, in depth order. Children of frame spans that
//      were entered are built at their frame 1 (and not advanced this tick),
//      those of spans that were left are removed. The list of clips is taken
//      before the step, so a clip made later in the tick keeps its frame
//      until the next one.
//   2. EnterFrame: per-frame handlers run in registration order (one added
//      during the tick first runs in the next; one removed during the tick is
//      skipped); then Tweens: tweens move by one frame time, their
//      completions in start order.
//   3. FrameScripts: the scripts of the frames entered in step 1 run, in step 1's order,
//      each followed by the frame-1 scripts of the children its step built.
//      A clip that a script already sent elsewhere skips its stale script.
//   4. TickEnd: between frames, the notices waiting for the end of the tick
//      (onTickEnd).
//   5. SafePoint: the switches still waiting and the frame-1 scripts of
//      clips made by code that are now on the stage; then Destroy: removed
//      nodes are destroyed.
// BetweenTicks, input and notices run in arrival order, each as a handler:
// a jump made there runs its scripts at once, and a clip made there runs its
// frame-1 script when the outermost handler returns.
//
// Switches (a module loaded, an activity replaced, a return to the map) are
// asked for, never made in place: each is carried out when the handler that
// asked for it returns, that is the event listener, frame script, per-frame
// handler or tween completion it was asked in. The rest of that handler
// still runs on the old screen; whatever runs after it (the next listener of
// the same event, the next handler of the tick) finds the new one.

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/class_space.hpp"
#include "platform/clip.hpp"
#include "platform/pointer_input.hpp"
#include "platform/stage.hpp"
#include "platform/tween.hpp"

namespace platform {

enum class FramePhase { BetweenTicks, Advance, EnterFrame, Tweens, FrameScripts, TickEnd, SafePoint, Destroy };

// "between-ticks", "advance", "enter-frame", ... "destroy".
const char* phaseName(FramePhase phase);

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Stage& stage() { return *stage_; }
    ClassSpace& classes() { return classes_; }
    Tweener& tweens() { return tweens_; }
    PointerInput& pointer() { return pointer_; }

    // --- the loop ---------------------------------------------------------------
    void tick();
    long ticks() const { return ticks_; }
    // The step of the tick that runs now (BetweenTicks outside a tick).
    FramePhase phase() const { return phase_; }
    // Runs queued frame-1 scripts and destroys removed nodes. The loop calls
    // it after every tick and every input; tests may call it directly.
    void safePoint();

    // Removed nodes wait here for the safe point: detached at once, destroyed
    // only when no handler of theirs can still be running. Each run keeps
    // its own, so two runs in one process never free each other's nodes.
    void deferDestroy(std::unique_ptr<Node> node);
    std::size_t pendingDestroyCount() const { return graveyard_.size(); }

    // Marks the extent of one handler: clips made inside it start their
    // frame-1 scripts when the outermost handler has returned.
    class Handler {
    public:
        explicit Handler(Runtime& rt) : rt_(rt) { ++rt_.handlerDepth_; }
        ~Handler();
        Handler(const Handler&) = delete;
        Handler& operator=(const Handler&) = delete;

    private:
        Runtime& rt_;
    };
    // Runs fn as one handler, reporting what escapes it instead of crashing.
    void runHandler(const std::function<void()>& fn);

    // --- switches --------------------------------------------------------------------
    // Carries `change` out once the handler running now has returned, after
    // the switches asked before it; outside any handler, at once. A switch
    // asked while one is carried out follows right after that one.
    void requestSwitch(std::function<void()> change);
    bool switchPending() const { return !switches_.empty(); }
    // Marks one handler for the switches it asks for: they are carried out
    // as it returns (not when it fails: the handler around it, which reports
    // the failure, carries them out). Null runtimes are allowed.
    class SwitchScope {
    public:
        explicit SwitchScope(Runtime* rt);
        ~SwitchScope();
        SwitchScope(const SwitchScope&) = delete;
        SwitchScope& operator=(const SwitchScope&) = delete;

    private:
        Runtime* rt_;
        int failingBefore_;
    };

    // --- creating clips ----------------------------------------------------------
    std::unique_ptr<Clip> create(const std::string& className) { return classes_.create(className); }
    template <class T>
    std::unique_ptr<T> create(const std::string& className) {
        return classes_.create<T>(className);
    }
    void queueInitScripts(const std::vector<NodeRef>& clips);

    // --- per-frame handlers ----------------------------------------------------------
    void addEnterFrame(Node& owner, ListenerKey key, std::function<void()> fn);
    template <class T>
    void addEnterFrame(T* owner, void (T::*fn)()) {
        addEnterFrame(*owner, ListenerKey::of(owner, fn), [owner, fn] { (owner->*fn)(); });
    }
    void removeEnterFrame(ListenerKey key);
    template <class T>
    void removeEnterFrame(T* owner, void (T::*fn)()) {
        removeEnterFrame(ListenerKey::of(owner, fn));
    }
    bool hasEnterFrame(ListenerKey key) const;
    template <class T>
    bool hasEnterFrame(T* owner, void (T::*fn)()) const {
        return hasEnterFrame(ListenerKey::of(owner, fn));
    }

    // --- keys ----------------------------------------------------------------------
    // The device back key: goes to the stage's listeners; unless one prevents
    // the default, onBackDefault runs (the platform's own action: leave).
    void backKey();
    std::function<void()> onBackDefault;

    // --- time for others -------------------------------------------------------------
    // Told how much time passed at each tick (the sound mixer's clock).
    std::function<void(double ms)> onTimePassed;
    // Runs at the end of every tick, after its frame scripts and before its
    // safe point: notices that arrive between two frames (a module file that
    // finished reading) are delivered here.
    std::function<void()> onTickEnd;

    // --- errors ------------------------------------------------------------------------
    // Art and code that disagree are reported on standard error and kept for
    // tests and the driver; the game goes on. A problem is reported once per
    // run however often the game runs into it (a jump to a missing label on
    // every loop), and the kept list has a fixed size, so a long run cannot
    // fill memory with the same complaint.
    static constexpr std::size_t kMaxKeptErrors = 100;
    static constexpr std::size_t kMaxDistinctErrors = 1000;
    void reportError(const std::string& message);
    std::vector<std::string> takeErrors();
    // Reports that came after the kept list was full, or after so many
    // distinct problems that new ones are no longer told apart.
    long droppedErrors() const { return droppedErrors_; }
    bool quietErrors = false;

    // Frame scripts that code asked of a removed clip (a jump on a screen
    // that its own tap had just left). They do not run; robustness tests
    // count them, since such a call is a fault of the calling code.
    long scriptsOnRemovedClips() const { return scriptsOnRemoved_; }
    void noteScriptOnRemovedClip() { ++scriptsOnRemoved_; }

private:
    struct EnterFrameEntry {
        NodeRef owner;
        ListenerKey key;
        std::shared_ptr<std::function<void()>> fn;
        long addedOnTick;
    };
    struct Entered {
        NodeRef clip;
        unsigned generation;
        int frame;
        std::vector<NodeRef> built;
    };
    void advanceClips(std::vector<Entered>& entered);
    void runEnterFrames();
    void runEnteredScripts(const std::vector<Entered>& entered);
    void runInitScripts();
    void flushDestroyed();
    // Carries out the switches asked deeper than `depth`, in the order asked.
    void carryOutSwitches(int depth);

    std::unique_ptr<Stage> stage_;
    ClassSpace classes_;
    Tweener tweens_;
    PointerInput pointer_;
    std::vector<EnterFrameEntry> enterFrames_;
    std::vector<NodeRef> pendingInit_;
    std::vector<std::string> errors_;
    std::unordered_set<std::string> reported_;
    long droppedErrors_ = 0;
    std::vector<std::unique_ptr<Node>> graveyard_;
    // The room of the last tick's walk through the tree, kept for the next.
    std::vector<NodeRef> spareOrder_;
    std::vector<Node*> spareStack_;
    std::vector<Entered> spareEntered_;
    std::vector<EnterFrameEntry> spareEnterFrames_;
    long ticks_ = 0;
    int handlerDepth_ = 0;
    struct PendingSwitch {
        int depth;
        std::function<void()> change;
    };
    std::vector<PendingSwitch> switches_;
    int switchDepth_ = 0;
    FramePhase phase_ = FramePhase::BetweenTicks;
    long scriptsOnRemoved_ = 0;
};

}  // namespace platform
