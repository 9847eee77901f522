// The words the stories are told in: asking and serving demands, pointing
// the hand, posing and showing the scene's instances.

#include "activities/engine/activity_step.hpp"

#include "platform/runtime.hpp"

namespace activities {

using platform::Clip;

// Gives null both for a missing child and for a child that is no Clip, since the pointer cast
// fails quietly; callers must test the result. clipAt is the variant for a clip that has to be
// there.
Clip* ActivityStep::clipAtIf(const std::string& path) const {
    return dynamic_cast<Clip*>(path.find('/') == std::string::npos ? childByName(path) : findPath(path));
}

Clip& ActivityStep::clipAt(const std::string& path) const {
    if (path.find('/') == std::string::npos) return clip(path);
    if (Clip* c = clipAtIf(path)) return *c;
    // Walk down so the message names the clip that lacks the child.
    const Clip* at = this;
    std::string rest = path;
    // For "foodPanel/innerPanel" the walk takes foodPanel first; rest is then "innerPanel" with no
    // slash, and that clip is returned.
    while (true) {
        auto slash = rest.find('/');
        const Clip& next = at->clip(rest.substr(0, slash));
        if (slash == std::string::npos) return const_cast<Clip&>(next);
        at = &next;
        rest = rest.substr(slash + 1);
    }
}

// mouseChildren goes off so that the press belongs to the instance itself, not to a clip inside
// it. off() leaves that flag alone.
void ActivityStep::on(Named instance) {
    Clip& c = part(instance);
    c.mouseEnabled = true;
    c.mouseChildren = false;
}

void ActivityStep::off(Named instance) { part(instance).mouseEnabled = false; }
void ActivityStep::show(Named instance) { part(instance).visible = true; }
void ActivityStep::hide(Named instance) { part(instance).visible = false; }
void ActivityStep::to(Named instance, Named label) { part(instance).gotoAndStop(label); }
void ActivityStep::to(Named instance, int frame) { part(instance).gotoAndStop(frame); }
void ActivityStep::playFrom(Named instance, Named label) { part(instance).gotoAndPlay(label); }
void ActivityStep::playFrom(Named instance, int frame) { part(instance).gotoAndPlay(frame); }
std::string ActivityStep::labelOf(Named instance) const { return part(instance).currentLabel(); }

void ActivityStep::hand1Position(Named place) { clipAt("hand1").gotoAndStop(place); }

void ActivityStep::pointHand(int frame) {
    if (!params_.guidingHand.empty()) clipAt(params_.guidingHand).gotoAndStop(frame);
}

void ActivityStep::placeBubble(DemandChannel& ch, BubblePlace at) {
    Clip& b = clipAt(ch.setup.bubble);
    b.x = at.x;
    b.y = at.y;
    b.scaleX = at.mirrored ? -1 : 1;
    b.scaleY = 1;
}

void ActivityStep::ask(DemandChannel& ch, const std::string& demand, const AskOptions& options) {
    if (options.fromRest) clipAt(ch.setup.bubble).gotoAndStop(1);
    // placeBubble would also reset both scales, so keepScale moves the bubble by x and y alone and
    // leaves an earlier mirroring as it was.
    if (options.at.given && options.keepScale) {
        Clip& b = clipAt(ch.setup.bubble);
        b.x = options.at.place.x;
        b.y = options.at.place.y;
    } else if (options.at.given) {
        placeBubble(ch, options.at.place);
    }
    ch.nextAction = demand;
    ch.showBubble = true;
    // Calm until live: the bubble's live frame starts the impatience.
    ch.waitsForNothing = options.calmUntilLive;
    ch.waitingTime = 0;
    // A ladder given with the demand holds for this demand only; the next ask without one falls
    // back to the channel's own.
    ch.impatience = options.impatience ? options.impatience : ch.setup.impatience;
}

void ActivityStep::closeBubble(DemandChannel& ch, bool calm) {
    clipAt(ch.setup.bubble).gotoAndStop(1);
    ch.showBubble = false;
    if (calm) {
        ch.waitsForNothing = true;
        ch.waitingTime = 0;
    }
}

// Unlike a calm closeBubble, the channel goes on waiting here: waitsForNothing is false and the
// count starts again at 0.
void ActivityStep::pickedFrom(DemandChannel& ch) {
    clipAt(ch.setup.bubble).gotoAndStop(1);
    ch.showBubble = false;
    ch.waitsForNothing = false;
    ch.waitingTime = 0;
}

// A null figure clears the reference, while an empty name keeps the figureName set before, so the
// clip can change without being named again.
void ActivityStep::setFigure(DemandChannel& ch, Clip* figure, const std::string& name) {
    ch.figure = figure ? figure->ref() : platform::NodeRef();
    if (!name.empty()) ch.figureName = name;
}

void ActivityStep::setFigure(DemandChannel& ch, Named instance, const std::string& name) {
    setFigure(ch, &part(instance), name);
}

// An absent bubble counts as not live, so asking does not require the clip to exist as clipAt
// does.
bool ActivityStep::live(const DemandChannel& ch) const {
    Clip* b = clipAtIf(ch.setup.bubble);
    return b && b->currentLabel() == kLiveLabel;
}

}  // namespace activities
