// Carrying: the pick, the end of a carry, the snap-back of a wrong drop and
// the cursor hand.

#include "activities/engine/activity_step.hpp"

#include "platform/runtime.hpp"

namespace activities {

using platform::Clip;

// Starts a carry from a tap case: the tapped child is remembered as the way back, carry() takes
// the proxy, and only then does the case's own code run, so that code already finds the proxy
// carried.
void ActivityStep::attachDragObject(const TapCase& pick) {
    if (carried() || endGame || !picksAllowed_) return;
    Clip& proxy = clipAt(pick.proxy);
    // Only the step's own children can take a prop back; a pick through a
    // hit area inside a figure leaves nowhere to return to.
    platform::Node* tapped = childByName(pressed_);
    takenFrom_ = tapped ? tapped->ref() : platform::NodeRef();
    carry(proxy);
    // Set after carry(), because holdOnFinger() puts the rule back to AsProxy and would wipe out
    // the case's choice.
    flyBack_ = pick.flyBack;
    flyBackTo_ = pick.flyBackTo;
    if (pick.then) pick.then();
    if (isProp(proxy.name) && !pick.silent) playEffects(params_.pickKey);
}

void ActivityStep::carry(Clip& proxy) {
    if (carried()) return;
    clipAt("bigHand").visible = false;
    holdOnFinger(proxy);
}

void ActivityStep::carryAtPointer(Clip& proxy) {
    holdOnFinger(proxy);
    placeAtPointer(proxy);
}

// A pick made straight from the story: it leaves nowhere to fly back to.
void ActivityStep::pickAtPointer(Named proxy) {
    returnNowhere();
    placeAtPointer(clipAt(proxy));
}

// The proxy is closed to the pointer because it sits right under it and would otherwise take the
// next press, the one meant for the drop area.
void ActivityStep::holdOnFinger(Clip& proxy) {
    proxy.mouseEnabled = false;
    proxy.mouseChildren = false;
    carried_ = proxy.ref();
    flyBack_ = FlyBack::AsProxy;
    if (platform::Runtime* rt = runtime()) rt->pointer().startDrag(proxy);
    bringToFront(&proxy);
}

void ActivityStep::placeAtPointer(Clip& thing) {
    if (platform::Runtime* rt = runtime()) {
        const platform::Point p = stageToLocal(rt->pointer().position());
        thing.x = p.x;
        thing.y = p.y;
    }
}

void ActivityStep::removeDragObject() {
    Clip* proxy = carried();
    if (!proxy) return;
    platform::Runtime* rt = runtime();
    // After a fly-back the drag has already been stopped, so it is ended here only if the pointer
    // still holds this proxy.
    if (rt && rt->pointer().dragged() == proxy) rt->pointer().stopDrag();
    pointHand(1);
    proxy->x = params_.parkedX;
    carried_ = platform::NodeRef();
    showHand = true;
    attachHand();
}

// AsProxy leaves the answer to isProp(); any other rule but Stays flies back whatever the proxy
// is. Without a takenFrom_ the answer is no, even for ToPoint.
bool ActivityStep::fliesBack() const {
    Clip* c = carried();
    if (!c || !takenFrom_) return false;
    return flyBack_ == FlyBack::AsProxy ? isProp(c->name) : flyBack_ != FlyBack::Stays;
}

// The proxy stays carried during the flight, so missedDrop() can still ask what was dropped.
void ActivityStep::setTweenValue() {
    if (!carried()) return;
    flyBackQuietly();
    playEffects(params_.wrongDropKey);
    missedDrop();
}

void ActivityStep::flyBackQuietly() {
    Clip* proxy = carried();
    if (!proxy) return;
    platform::Runtime* rt = runtime();
    if (rt && rt->pointer().dragged() == proxy) rt->pointer().stopDrag();
    platform::Node* home = takenFrom_.get();
    if (rt && home) {
        const platform::Point from = stageToLocal(pointer());
        proxy->x = from.x;
        proxy->y = from.y;
        // ToPoint changes only where the flight ends; the home instance is still needed, as
        // onMotionFinish() restores it.
        const platform::Point to = flyBack_ == FlyBack::ToPoint ? flyBackTo_ : platform::Point{home->x, home->y};
        // The landing goes through a node reference, so a step that has gone by then is not
        // called.
        fly(*proxy, to, params_.snapBackSeconds, [self = ref()] {
            if (auto* s = self.as<ActivityStep>()) s->onMotionFinish();
        });
    }
}

void ActivityStep::fly(Clip& thing, platform::Point to, double seconds, std::function<void()> landed) {
    platform::Runtime* rt = runtime();
    if (!rt) return;
    auto& tw = rt->tweens();
    // Ended flights are let go, so the list holds only the ones under way.
    std::erase_if(flights_, [&tw](int id) { return !tw.isRunning(id); });
    flights_.push_back(tw.to(thing, {{platform::TweenProp::X, to.x}}, seconds, platform::Ease::QuadOut,
                             [landed = std::move(landed)] {
                                 if (landed) landed();
                             }));
    flights_.push_back(tw.to(thing, {{platform::TweenProp::Y, to.y}}, seconds, platform::Ease::QuadOut));
}

void ActivityStep::wrongDropReaction() {
    // The first channel that waits reacts; the others are not considered.
    for (auto& chp : channels_) {
        DemandChannel& ch = *chp;
        Clip* figure = ch.figureClip();
        if (ch.waitsForNothing || !figure || !ch.setup.wrongDrop) continue;
        // A figure whose label has no step on the ladder plays nothing, yet its wait may still
        // restart and the search still ends with this channel.
        if (const MoodStep* step = findMoodStep(*ch.setup.wrongDrop, figure->currentLabel()))
            playEffects(takeMoodStep(*figure, *step, ch.figureName));
        if (ch.setup.wrongDropResetsWait) ch.waitingTime = 0;
        return;
    }
}

void ActivityStep::onMotionFinish() {
    platform::Node* home = takenFrom_.get();
    if (!home || !carried()) return;
    home->visible = true;
    home->mouseEnabled = true;
    home->mouseChildren = false;
    undoPick();
    // Cleared before the carry ends, so no later carry inherits this home.
    takenFrom_ = platform::NodeRef();
    removeDragObject();
    // Comes last because removeDragObject() points the guiding hand at frame 1, which would
    // overwrite what the story sets here.
    afterSnapBack();
}

void ActivityStep::attachHand() {
    if (!showHand) return;
    Clip* hand = clipAtIf("bigHand");
    if (!hand) return;
    const platform::Point p = stageToLocal(pointer());
    hand->x = p.x;
    hand->y = p.y;
    // The hand lies under the pointer, so it must let presses through to the scene.
    hand->mouseEnabled = false;
    hand->mouseChildren = false;
    hand->visible = true;
}

void ActivityStep::showMouse() {
    if (platform::Runtime* rt = runtime()) rt->stage().pointerShown = true;
}

}  // namespace activities
