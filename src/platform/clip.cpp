#include "platform/clip.hpp"

#include <algorithm>
#include <exception>

#include "platform/class_space.hpp"
#include "platform/runtime.hpp"

namespace platform {


namespace {
// A clip that keeps jumping from its own scripts would hang the game; past
// this many chained jumps the chain is reported and cut.
constexpr int kMaxChainedJumps = 1000;
const std::string kNoClass;

// Where a clip stands, for messages: instance names from the stage down, an
// instance without a name (a screen made by code) shown by its class as
// `@Class`, the way driver scripts name it.
std::string readablePath(const Node& node) {
    std::vector<std::string> parts;
    for (const Node* n = &node; n && n->kind() != NodeKind::Stage; n = n->parent()) {
        if (!n->name.empty())
            parts.push_back(n->name);
        else if (auto* c = dynamic_cast<const Clip*>(n); c && !c->className().empty())
            parts.push_back("@" + c->className());
        else
            parts.push_back("@(code-made)");
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}
}  // namespace

Clip::Clip() : Node(NodeKind::Clip) {}
Clip::~Clip() = default;

const std::string& Clip::className() const { return art_ ? art_->name : kNoClass; }

std::string Clip::currentLabel() const {
    if (!art_) return {};
    const std::string* best = nullptr;
    for (const auto& l : art_->labels)
        if (l.frame <= frame_) best = &l.name;
    return best ? *best : std::string();
}

void Clip::play() {
    if (pendingJump_) pendingJump_->play = true;
    else playing_ = true;
}

void Clip::stop() {
    if (pendingJump_) pendingJump_->play = false;
    else playing_ = false;
}

int Clip::resolveLabel(const std::string& label) const {
    int f = frameOfLabel(label);
    if (f == 0) {
        if (Runtime* rt = runtime())
            rt->reportError("art: " + (space_ ? space_->moduleOf(className()) : std::string()) + ".json: class " +
                            className() + " has no label \"" + label + "\" (the instance at " +
                            readablePath(*this) + " was sent there; add the label)");
    }
    return f;
}

void Clip::gotoAndStop(int frame) { jump(frame, false); }
void Clip::gotoAndPlay(int frame) { jump(frame, true); }
void Clip::gotoAndStop(const std::string& label) {
    if (int f = resolveLabel(label)) jump(f, false);
}
void Clip::gotoAndPlay(const std::string& label) {
    if (int f = resolveLabel(label)) jump(f, true);
}
void Clip::nextFrame() { jump(std::min(frame_ + 1, totalFrames()), false); }
void Clip::prevFrame() { jump(std::max(frame_ - 1, 1), false); }

void Clip::stopAll() {
    stop();
    std::vector<Node*> stack;
    for (std::size_t i = 0; i < numChildren(); ++i) stack.push_back(childAt(i));
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (auto* c = dynamic_cast<Clip*>(n)) c->stop();
        for (std::size_t i = 0; i < n->numChildren(); ++i) stack.push_back(n->childAt(i));
    }
}

void Clip::jump(int frame, bool playAfter) {
    frame = std::clamp(frame, 1, totalFrames());
    if (scriptDepth_ > 0) {
        // A clip that jumps from inside its own script moves once the script
        // has returned; the last such jump wins.
        pendingJump_ = PendingJump{frame, playAfter};
        return;
    }
    playing_ = playAfter;
    if (frame == frame_) return;  // the frame already shown: nothing changes
    enterFrame(frame);
}

void Clip::enterFrame(int frame) {
    std::vector<NodeRef> built;
    int old = frame_;
    frame_ = frame;
    ++generation_;
    pendingInit_ = false;
    syncTimeline(old, frame, &built);
    NodeRef self = ref();
    runFrameScript(frame);
    if (self.alive()) runBuiltScripts(built);
}

bool Clip::advance(std::vector<NodeRef>& built) {
    if (!playing_ || totalFrames() <= 1) return false;
    int old = frame_;
    frame_ = frame_ >= totalFrames() ? 1 : frame_ + 1;
    ++generation_;
    syncTimeline(old, frame_, &built);
    return true;
}

bool Clip::runActions(int frame, const NodeRef& self) {
    if (!scripts_ || frame < 1 || static_cast<std::size_t>(frame) >= scripts_->byFrame.size()) return true;
    const auto& actions = scripts_->byFrame[static_cast<std::size_t>(frame)];
    if (actions.empty()) return true;
    // A removed clip runs no more scripts; a removed clip has no parent, so
    // the runtime is reached through the class space.
    if (removed()) {
        if (Runtime* rt = space_ ? space_->runtime() : nullptr) rt->noteScriptOnRemovedClip();
        return true;
    }
    InOwnScript inside(*this, self);
    for (const auto& a : actions) {
        a(*this);
        if (!self.alive()) return false;
    }
    return true;
}

// The count comes down however the script ends, a thrown art error included:
// a clip left counted as inside its script would hold every later jump as
// pending and never make it. A script that fails drops the jump it asked
// for, so the clip stays where the failure left it and obeys the next one.
Clip::InOwnScript::InOwnScript(Clip& clip, const NodeRef& self)
    : clip_(clip), self_(self), failingBefore_(std::uncaught_exceptions()) {
    ++clip_.scriptDepth_;
}

Clip::InOwnScript::~InOwnScript() {
    if (!self_.alive()) return;
    --clip_.scriptDepth_;
    if (std::uncaught_exceptions() > failingBefore_ && clip_.scriptDepth_ == 0) clip_.pendingJump_.reset();
}

void Clip::runFrameScript(int frame) {
    NodeRef self = ref();
    std::vector<NodeRef> built;  // children built by jumps the scripts made on this clip
    int chained = 0;
    int f = frame;
    while (true) {
        if (!runActions(f, self)) return;
        if (scriptDepth_ > 0 || !pendingJump_) break;
        // The script has returned: its jump on this clip takes effect now.
        PendingJump j = *pendingJump_;
        pendingJump_.reset();
        playing_ = j.play;
        if (j.frame == frame_) break;
        if (++chained > kMaxChainedJumps) {
            if (Runtime* rt = runtime())
                rt->reportError("clip " + readablePath(*this) + " (" + className() + ") jumped from its own scripts " +
                                std::to_string(kMaxChainedJumps) + " times in a row; the chain was cut");
            break;
        }
        int old = frame_;
        frame_ = j.frame;
        ++generation_;
        syncTimeline(old, frame_, &built);
        f = frame_;
    }
    runBuiltScripts(built);
}

void Clip::runBuiltScripts(const std::vector<NodeRef>& built) {
    for (const auto& r : built) {
        auto* c = r.as<Clip>();
        if (!c || c == this || !contains(c)) continue;
        if (c->frame_ != 1 || c->generation_ != 0) continue;
        c->pendingInit_ = false;
        c->runFrameScript(1);
    }
}

void Clip::syncTimeline(int oldFrame, int newFrame, std::vector<NodeRef>* built) {
    if (!art_) return;
    const auto& kids = art_->children;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const auto& k = kids[i];
        bool inOld = oldFrame >= k.firstFrame && oldFrame <= k.lastFrame;
        bool inNew = newFrame >= k.firstFrame && newFrame <= k.lastFrame;
        if (inOld && !inNew) {
            auto it = std::lower_bound(placements_.begin(), placements_.end(), i,
                                       [](const Placement& p, std::size_t at) { return p.index < at; });
            if (it != placements_.end() && it->index == i) {
                Node* n = it->node.get();
                placements_.erase(it);
                if (n && n->parent() == this) removeChild(n);
            }
        } else if (!inOld && inNew) {
            buildPlacement(i, built);
        }
    }
}

void Clip::buildPlacement(std::size_t index, std::vector<NodeRef>* built) {
    const ArtChild& k = art_->children[index];
    std::unique_ptr<Node> node;
    if (k.kind == ArtChildKind::Text) {
        auto t = std::make_unique<TextField>();
        t->text = k.text;
        node = std::move(t);
    } else {
        if (!space_) return;
        if (space_->building()) {
            node = space_->instantiate(k.className, built);
        } else {
            // A frame change builds its children itself: art that cannot be
            // built leaves this child out and says why, and the game goes on.
            try {
                node = space_->instantiate(k.className, built);
            } catch (const ArtError& e) {
                if (Runtime* rt = runtime()) rt->reportError(e.what());
                return;
            }
        }
    }
    node->name = k.name;
    node->x = k.x;
    node->y = k.y;
    node->scaleX = k.scaleX;
    node->scaleY = k.scaleY;
    node->rotation = k.rotation;
    node->alpha = k.alpha;
    node->visible = k.visible;
    if (k.box) node->box = *k.box;
    if (k.mouseEnabled) node->mouseEnabled = *k.mouseEnabled;
    if (k.mouseChildren) node->mouseChildren = *k.mouseChildren;

    // Timeline children keep the art's depth order among themselves and stay
    // below children that code added on top. Placements are kept in art
    // order, so the new child goes just below the next one placed, or just
    // above the previous one; building a frame's children in art order
    // appends each at the top, which keeps a class of many children linear.
    auto next = std::lower_bound(placements_.begin(), placements_.end(), index,
                                 [](const Placement& p, std::size_t at) { return p.index < at; });
    auto shownAt = [this](const Placement& p) { return childIndex(p.node.get()); };
    std::size_t at = 0;
    int found = -1;
    for (auto it = next; it != placements_.end() && found < 0; ++it) found = shownAt(*it);
    if (found >= 0) {
        at = static_cast<std::size_t>(found);
    } else {
        for (auto it = next; it != placements_.begin() && found < 0;) {
            --it;
            Node* prev = it->node.get();
            if (prev && numChildren() > 0 && childAt(numChildren() - 1) == prev) found = static_cast<int>(numChildren() - 1);
            else found = shownAt(*it);
        }
        at = found >= 0 ? static_cast<std::size_t>(found) + 1 : 0;
    }
    NodeRef r = node->ref();
    placements_.insert(next, {index, r});
    addChildAt(std::move(node), at);
}

void Clip::attachArt(const ArtClass* art, const ResolvedScripts* scripts, ClassSpace* space,
                     std::vector<NodeRef>* built) {
    art_ = art;
    scripts_ = scripts;
    space_ = space;
    box = art->box;
    if (art->mouseEnabled) mouseEnabled = *art->mouseEnabled;
    if (art->mouseChildren) mouseChildren = *art->mouseChildren;
    frame_ = 1;
    syncTimeline(0, 1, built);
    constructed();
}

Node& Clip::need(std::string_view childName) const {
    if (Node* n = childByName(childName)) return *n;
    throw ArtError(describeMissing(childName, "is missing"));
}

std::string Clip::describeMissing(std::string_view childName, const char* what) const {
    std::string module = space_ ? space_->moduleOf(className()) : std::string();
    return "art: " + (module.empty() ? std::string("?") : module) + ".json: class " +
           (className().empty() ? std::string("(code-made)") : className()) + ": instance \"" +
           std::string(childName) + "\" " + what + " at frame " + std::to_string(frame_) + " (path " + readablePath(*this) +
           "; the code reaches for it here, so place it on this frame)";
}

}  // namespace platform
