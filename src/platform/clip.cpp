#include "platform/clip.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <list>
#include <unordered_map>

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
    // A switch the script asks for is made as it returns.
    Runtime::SwitchScope scope(space_ ? space_->runtime() : runtime());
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

namespace {

// Past this many children changing at once, a frame change plans the whole
// new order and sets it in one pass instead of moving the children one by one.
constexpr std::size_t kOneByOneChanges = 16;

}  // namespace

void Clip::syncTimeline(int oldFrame, int newFrame, std::vector<NodeRef>* built) {
    if (!art_) return;
    const auto& kids = art_->children;
    std::vector<std::uint32_t> leavingFound, enteringFound;
    const std::vector<std::uint32_t>* leaving = &leavingFound;
    const std::vector<std::uint32_t>* entering = &enteringFound;
    const TimelineSteps* steps = scripts_ ? &scripts_->steps : nullptr;
    const int total = totalFrames();
    if (steps && newFrame == oldFrame + 1 && newFrame >= 2 && static_cast<std::size_t>(newFrame) < steps->entering.size()) {
        leaving = &steps->leaving[static_cast<std::size_t>(newFrame)];
        entering = &steps->entering[static_cast<std::size_t>(newFrame)];
    } else if (steps && total >= 2 && oldFrame == total && newFrame == 1 && !steps->entering.empty()) {
        leaving = &steps->wrapLeaving;
        entering = &steps->wrapEntering;
    } else {
        // A jump: every child is looked at.
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const auto& k = kids[i];
            bool inOld = oldFrame >= k.firstFrame && oldFrame <= k.lastFrame;
            bool inNew = newFrame >= k.firstFrame && newFrame <= k.lastFrame;
            if (inOld != inNew) (inOld ? leavingFound : enteringFound).push_back(static_cast<std::uint32_t>(i));
        }
    }
    if (leaving->size() + entering->size() > kOneByOneChanges && space_ && !space_->building()) {
        changeMany(*leaving, *entering, built);
        return;
    }
    // One by one, in art order.
    auto l = leaving->begin(), e = entering->begin();
    while (l != leaving->end() || e != entering->end()) {
        if (e == entering->end() || (l != leaving->end() && *l < *e)) {
            const std::size_t i = *l++;
            auto it = std::lower_bound(placements_.begin(), placements_.end(), i,
                                       [](const Placement& p, std::size_t at) { return p.index < at; });
            if (it != placements_.end() && it->index == i) {
                Node* n = it->node.get();
                placements_.erase(it);
                if (n && n->parent() == this) removeChild(n);
            }
        } else {
            buildPlacement(*e++, built);
        }
    }
}

std::unique_ptr<Node> Clip::makePlaced(std::size_t index, std::vector<NodeRef>* built) {
    const ArtChild& k = art_->children[index];
    std::unique_ptr<Node> node;
    if (k.kind == ArtChildKind::Text) {
        auto t = std::make_unique<TextField>();
        t->text = k.text;
        node = std::move(t);
    } else {
        if (!space_) return nullptr;
        if (space_->building()) {
            node = space_->instantiate(k.className, built);
        } else {
            // A frame change builds its children itself: art that cannot be
            // built leaves this child out and says why, and the game goes on.
            try {
                node = space_->instantiate(k.className, built);
            } catch (const ArtError& e) {
                if (Runtime* rt = runtime()) rt->reportError(e.what());
                return nullptr;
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
    return node;
}

void Clip::buildPlacement(std::size_t index, std::vector<NodeRef>* built) {
    std::unique_ptr<Node> node = makePlaced(index, built);
    if (!node) return;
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

// The same changes as one by one, each child going where buildPlacement would
// put it, planned on a list of the children and set in one pass: the cost
// grows with the children, not with their square.
void Clip::changeMany(const std::vector<std::uint32_t>& leaving, const std::vector<std::uint32_t>& entering,
                      std::vector<NodeRef>* built) {
    std::list<Node*> order;
    std::unordered_map<const Node*, std::list<Node*>::iterator> where;
    where.reserve(numChildren() + entering.size());
    for (std::size_t i = 0; i < numChildren(); ++i) where.emplace(childAt(i), order.insert(order.end(), childAt(i)));
    auto shown = [&](const Placement& p) {
        auto it = where.find(p.node.get());
        return it == where.end() ? nullptr : &it->second;
    };

    std::vector<Placement> kept;
    kept.reserve(placements_.size() + entering.size());
    std::vector<std::unique_ptr<Node>> arriving;
    arriving.reserve(entering.size());
    std::size_t rest = 0;  // the old placements not yet passed
    auto passUpTo = [&](std::size_t index) {
        while (rest < placements_.size() && placements_[rest].index < index) kept.push_back(placements_[rest++]);
    };
    auto l = leaving.begin(), e = entering.begin();
    while (l != leaving.end() || e != entering.end()) {
        const bool leaves = e == entering.end() || (l != leaving.end() && *l < *e);
        const std::size_t index = leaves ? *l++ : *e++;
        passUpTo(index);
        if (leaves) {
            if (rest < placements_.size() && placements_[rest].index == index) {
                if (auto* at = shown(placements_[rest])) {
                    order.erase(*at);
                    where.erase(placements_[rest].node.get());
                }
                ++rest;
            }
            continue;
        }
        std::unique_ptr<Node> node = makePlaced(index, built);
        if (!node) continue;
        // Just below the next one placed, else just above the previous one.
        std::list<Node*>::iterator at = order.begin();
        bool found = false;
        for (std::size_t j = rest; j < placements_.size() && !found; ++j)
            if (auto* w = shown(placements_[j])) at = *w, found = true;
        for (std::size_t j = kept.size(); j-- > 0 && !found;)
            if (auto* w = shown(kept[j])) at = std::next(*w), found = true;
        where.emplace(node.get(), order.insert(at, node.get()));
        kept.push_back({index, node->ref()});
        arriving.push_back(std::move(node));
    }
    passUpTo(std::numeric_limits<std::size_t>::max());
    placements_ = std::move(kept);
    setChildren(std::vector<Node*>(order.begin(), order.end()), std::move(arriving));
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
