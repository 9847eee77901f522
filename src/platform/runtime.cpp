#include "platform/runtime.hpp"

#include <algorithm>
#include <exception>
#include <iostream>

namespace platform {

Runtime::Runtime() : stage_(std::make_unique<Stage>(*this)), classes_(this), pointer_(*this) {
    tweens_.invoke = [this](const std::function<void()>& fn) { runHandler(fn); };
}

Runtime::~Runtime() {
    pendingInit_.clear();
    enterFrames_.clear();
    tweens_.clear();
    stage_.reset();
    flushDestroyed();
}

const char* phaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::BetweenTicks: return "between-ticks";
        case FramePhase::Advance: return "advance";
        case FramePhase::EnterFrame: return "enter-frame";
        case FramePhase::Tweens: return "tweens";
        case FramePhase::FrameScripts: return "frame-scripts";
        case FramePhase::TickEnd: return "tick-end";
        case FramePhase::SafePoint: return "safe-point";
        case FramePhase::Destroy: return "destroy";
    }
    return "?";
}

Runtime::Handler::~Handler() {
    if (--rt_.handlerDepth_ == 0 && rt_.phase_ != FramePhase::Destroy) rt_.runInitScripts();
}

void Runtime::runHandler(const std::function<void()>& fn) {
    Handler h(*this);
    SwitchScope scope(this);
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(e.what());
    }
}

// --- switches ---------------------------------------------------------------------------

Runtime::SwitchScope::SwitchScope(Runtime* rt) : rt_(rt), failingBefore_(std::uncaught_exceptions()) {
    if (rt_) ++rt_->switchDepth_;
}

Runtime::SwitchScope::~SwitchScope() {
    if (!rt_) return;
    --rt_->switchDepth_;
    if (std::uncaught_exceptions() > failingBefore_) return;
    if (!rt_->switches_.empty()) rt_->carryOutSwitches(rt_->switchDepth_);
}

void Runtime::requestSwitch(std::function<void()> change) {
    if (!change) return;
    switches_.push_back({switchDepth_, std::move(change)});
    if (switchDepth_ == 0) carryOutSwitches(-1);
}

void Runtime::carryOutSwitches(int depth) {
    std::vector<std::function<void()>> due;
    for (auto it = switches_.begin(); it != switches_.end();) {
        if (it->depth > depth) {
            due.push_back(std::move(it->change));
            it = switches_.erase(it);
        } else {
            ++it;
        }
    }
    // Each switch runs as a handler of its own: what it asks for follows it.
    for (auto& change : due) {
        SwitchScope scope(this);
        try {
            change();
        } catch (const std::exception& e) {
            reportError(e.what());
        }
    }
}

void Runtime::reportError(const std::string& message) {
    if (reported_.size() >= kMaxDistinctErrors) {
        if (droppedErrors_++ == 0 && !quietErrors)
            std::cerr << "(" << kMaxDistinctErrors << " distinct problems reported; further ones are not shown)\n";
        return;
    }
    if (!reported_.insert(message).second) return;
    if (!quietErrors) std::cerr << message << '\n';
    if (errors_.size() < kMaxKeptErrors)
        errors_.push_back(message);
    else
        ++droppedErrors_;
}

std::vector<std::string> Runtime::takeErrors() {
    auto out = std::move(errors_);
    errors_.clear();
    return out;
}

void Runtime::queueInitScripts(const std::vector<NodeRef>& clips) {
    for (auto& r : clips) {
        if (auto* c = r.as<Clip>()) {
            c->pendingInit_ = true;
            pendingInit_.push_back(r);
        }
    }
}

void Runtime::runInitScripts() {
    // A clip made by code runs its frame-1 script once it is on the stage and
    // the handler that made it has returned; one that was sent to another
    // frame first, or was removed, never runs it.
    for (int round = 0; round < 100 && !pendingInit_.empty(); ++round) {
        // Every handler ends here: while all that waits is still off the
        // stage, nothing is due, and the list stays as it is.
        bool due = false;
        for (auto& r : pendingInit_) {
            auto* c = r.as<Clip>();
            if (!c || !c->pendingInit_ || c->generation_ != 0 || c->onStage()) {
                due = true;
                break;
            }
        }
        if (!due) return;
        std::vector<NodeRef> ready;
        std::vector<NodeRef> waiting;
        for (auto& r : pendingInit_) {
            auto* c = r.as<Clip>();
            if (!c || !c->pendingInit_ || c->generation_ != 0) {
                if (c) c->pendingInit_ = false;
                continue;
            }
            (c->onStage() ? ready : waiting).push_back(r);
        }
        pendingInit_ = std::move(waiting);
        if (ready.empty()) return;
        for (auto& r : ready) {
            auto* c = r.as<Clip>();
            if (!c || !c->pendingInit_ || c->generation_ != 0 || !c->onStage()) continue;
            c->pendingInit_ = false;
            Handler h(*this);
            try {
                c->runFrameScript(1);
            } catch (const std::exception& e) {
                reportError(e.what());
            }
        }
    }
}

void Runtime::deferDestroy(std::unique_ptr<Node> node) {
    if (node) graveyard_.push_back(std::move(node));
}

void Runtime::flushDestroyed() {
    // Destroying a node never runs game code, but loop in case a destructor
    // hands further nodes over.
    while (!graveyard_.empty()) {
        auto batch = std::move(graveyard_);
        graveyard_.clear();
        batch.clear();
    }
}

void Runtime::safePoint() {
    if (handlerDepth_ > 0 || phase_ == FramePhase::Destroy) return;
    const FramePhase before = phase_;
    phase_ = FramePhase::SafePoint;
    if (switchDepth_ == 0) carryOutSwitches(-1);
    runInitScripts();
    phase_ = FramePhase::Destroy;
    flushDestroyed();
    std::erase_if(enterFrames_, [](const EnterFrameEntry& e) { return !e.owner.alive(); });
    phase_ = before;
}

// --- per-frame handlers -------------------------------------------------------

void Runtime::addEnterFrame(Node& owner, ListenerKey key, std::function<void()> fn) {
    if (hasEnterFrame(key)) return;
    enterFrames_.push_back({owner.ref(), key, std::make_shared<std::function<void()>>(std::move(fn)), ticks_});
}

void Runtime::removeEnterFrame(ListenerKey key) {
    std::erase_if(enterFrames_, [&](const EnterFrameEntry& e) { return e.key == key; });
}

bool Runtime::hasEnterFrame(ListenerKey key) const {
    for (auto& e : enterFrames_)
        if (e.key == key && e.owner.alive()) return true;
    return false;
}

void Runtime::runEnterFrames() {
    // The snapshot keeps handlers added during this step for the next tick.
    // Its room is kept from tick to tick; taken, not borrowed, as a handler
    // may tick the runtime itself.
    std::vector<EnterFrameEntry> snapshot = std::move(spareEnterFrames_);
    snapshot.assign(enterFrames_.begin(), enterFrames_.end());
    for (auto& e : snapshot) {
        Node* owner = e.owner.get();
        // Removed during this tick, or its owner is gone or off the stage.
        if (!owner || !owner->onStage() || !hasEnterFrame(e.key)) continue;
        runHandler(*e.fn);
    }
    snapshot.clear();
    spareEnterFrames_ = std::move(snapshot);
}

// --- the tick ---------------------------------------------------------------------

void Runtime::advanceClips(std::vector<Entered>& entered) {
    // Taken, not borrowed: a tick inside a tick would find them empty.
    std::vector<NodeRef> order = std::move(spareOrder_);
    std::vector<Node*> stack = std::move(spareStack_);
    order.clear();
    stack.assign(1, stage_.get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // A clip of one frame never moves (its class is fixed when it is
        // made), so it is not gathered: the handles cost more than the walk.
        if (const Clip* c = asClip(n); c && c->totalFrames() > 1) order.push_back(n->ref());
        for (std::size_t i = n->numChildren(); i-- > 0;) stack.push_back(n->childAt(i));
    }
    for (auto& r : order) {
        // Only clips were gathered, so no cast needs checking.
        auto* c = static_cast<Clip*>(r.get());
        // A stopped clip stays where it is: asked first, since finding the
        // stage climbs the whole tree and most clips stand still.
        if (!c || !c->isPlaying() || !c->onStage()) continue;
        Entered e;
        if (!c->advance(e.built)) continue;
        e.clip = r;
        e.generation = c->generation_;
        e.frame = c->frame_;
        entered.push_back(std::move(e));
    }
    order.clear();
    spareOrder_ = std::move(order);
    spareStack_ = std::move(stack);
}

void Runtime::runEnteredScripts(const std::vector<Entered>& entered) {
    for (auto& e : entered) {
        auto* c = e.clip.as<Clip>();
        if (!c || !c->onStage()) continue;
        if (c->generation_ == e.generation) {
            Handler h(*this);
            try {
                c->runFrameScript(e.frame);
                if (e.clip.alive()) c->runBuiltScripts(e.built);
            } catch (const std::exception& ex) {
                reportError(ex.what());
            }
        } else {
            Handler h(*this);
            try {
                c->runBuiltScripts(e.built);
            } catch (const std::exception& ex) {
                reportError(ex.what());
            }
        }
    }
}

void Runtime::tick() {
    ++ticks_;
    tweens_.setFrameRate(stage_->frameRate);
    std::vector<Entered> entered = std::move(spareEntered_);
    entered.clear();
    phase_ = FramePhase::Advance;
    advanceClips(entered);
    phase_ = FramePhase::EnterFrame;
    runEnterFrames();
    phase_ = FramePhase::Tweens;
    tweens_.advance();
    phase_ = FramePhase::FrameScripts;
    runEnteredScripts(entered);
    entered.clear();
    spareEntered_ = std::move(entered);
    phase_ = FramePhase::TickEnd;
    if (onTimePassed) onTimePassed(stage_->frameMs());
    if (onTickEnd) runHandler(onTickEnd);
    phase_ = FramePhase::SafePoint;
    safePoint();
    phase_ = FramePhase::BetweenTicks;
}

// --- keys ---------------------------------------------------------------------------

void Runtime::backKey() {
    Handler h(*this);
    SwitchScope scope(this);
    Event e;
    e.type = EventType::KeyBack;
    e.target = stage_.get();
    try {
        stage_->deliver(e);
        if (!e.defaultPrevented && onBackDefault) onBackDefault();
    } catch (const std::exception& ex) {
        reportError(ex.what());
    }
}

bool Stage::requestOrientation(const std::string& after) {
    Event e;
    e.type = EventType::OrientationChanging;
    e.target = this;
    e.afterOrientation = after;
    deliver(e);
    if (e.defaultPrevented) return false;
    orientation = after;
    return true;
}

}  // namespace platform
