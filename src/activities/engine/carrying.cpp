// Carrying: the pick, the end of a carry, the snap-back of a wrong drop and
// the cursor hand.

#include "activities/engine/activity_step.hpp"

#include "platform/runtime.hpp"

namespace activities {

using platform::Clip;

void ActivityStep::attachDragObject(const TapCase& pick) {
    if (carried() || endGame || !canPick) return;
    Clip& proxy = part(pick.proxy);
    // Only the step's own children can take a prop back; a pick through a
    // hit area inside a figure leaves nowhere to return to.
    platform::Node* tapped = childByName(str);
    targetObject = tapped ? tapped->ref() : platform::NodeRef();
    carry(proxy);
    if (pick.then) pick.then();
    if (isProp(proxy.name) && !pick.silent) playEffects(params_.pickKey);
}

void ActivityStep::carry(Clip& proxy) {
    if (carried()) return;
    hide("bigHand");
    proxy.mouseEnabled = false;
    proxy.mouseChildren = false;
    dragObject = proxy.ref();
    if (platform::Runtime* rt = runtime()) rt->pointer().startDrag(proxy);
    bringToFront(&proxy);
}

void ActivityStep::removeDragObject() {
    Clip* proxy = carried();
    if (!proxy) return;
    platform::Runtime* rt = runtime();
    if (rt && rt->pointer().dragged() == proxy) rt->pointer().stopDrag();
    pointHand(1);
    proxy->x = params_.parkedX;
    dragObject = platform::NodeRef();
    showHand = true;
    attachHand();
}

void ActivityStep::setTweenValue() {
    Clip* proxy = carried();
    if (!proxy) return;
    platform::Runtime* rt = runtime();
    if (rt && rt->pointer().dragged() == proxy) rt->pointer().stopDrag();
    platform::Node* home = targetObject.get();
    if (rt && home) {
        const platform::Point from = stageToLocal(pointer());
        proxy->x = from.x;
        proxy->y = from.y;
        auto& tw = rt->tweens();
        t1 = tw.to(*proxy, {{platform::TweenProp::X, home->x}}, params_.snapBackSeconds, platform::Ease::QuadOut,
                   [self = ref()] {
                       if (auto* s = self.as<ActivityStep>()) s->onMotionFinish();
                   });
        t2 = tw.to(*proxy, {{platform::TweenProp::Y, home->y}}, params_.snapBackSeconds, platform::Ease::QuadOut);
    }
    playEffects(params_.wrongDropKey);
    wrongDropReaction();
}

void ActivityStep::wrongDropReaction() {
    // The first channel that waits reacts; the others are not considered.
    for (auto& chp : channels_) {
        DemandChannel& ch = *chp;
        Clip* figure = ch.figureClip();
        if (ch.isWaiting || !figure || !ch.setup.wrongDrop) continue;
        if (const MoodStep* step = findMoodStep(*ch.setup.wrongDrop, figure->currentLabel()))
            playEffects(takeMoodStep(*figure, *step, ch.figureName));
        if (ch.setup.wrongDropResetsWait) ch.waitingTime = 0;
        return;
    }
}

void ActivityStep::onMotionFinish() {
    platform::Node* home = targetObject.get();
    if (!home || !carried()) return;
    home->visible = true;
    home->mouseEnabled = true;
    home->mouseChildren = false;
    undoPick();
    targetObject = platform::NodeRef();
    removeDragObject();
    afterSnapBack();
}

void ActivityStep::attachHand() {
    if (!showHand) return;
    Clip* hand = partIf("bigHand");
    if (!hand) return;
    const platform::Point p = stageToLocal(pointer());
    hand->x = p.x;
    hand->y = p.y;
    hand->mouseEnabled = false;
    hand->mouseChildren = false;
    hand->visible = true;
}

void ActivityStep::showMouse() {
    if (platform::Runtime* rt = runtime()) rt->stage().pointerShown = true;
}

}  // namespace activities
