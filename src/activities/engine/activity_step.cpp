// The step's life cycle, how it reaches its level and its press handler.

#include "activities/engine/activity_step.hpp"

#include <algorithm>
#include <stdexcept>

#include "audio/sound_catalogue.hpp"
#include "level/level_controller.hpp"
#include "level/level_frame.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace activities {

using platform::Clip;
using platform::EventType;
using platform::ListenerKey;

ActivityStep::ActivityStep(StepParams params) : params_(std::move(params)) {}

ActivityStep::~ActivityStep() = default;

void ActivityStep::constructed() { setScreen(); }

DemandChannel& ActivityStep::addChannel(ChannelSetup setup) {
    channels_.push_back(std::make_unique<DemandChannel>(std::move(setup)));
    return *channels_.back();
}

// --- reaching the level ------------------------------------------------------------

level::LevelBoard* ActivityStep::board() const {
    if (level::LevelController* c = controller()) return &c->board();
    // Not attached yet: the level's board is its module's class-wide field.
    platform::Runtime* rt = runtime();
    return rt ? level::moduleBoardOf(rt->classes(), className()) : nullptr;
}

shell::SWCClass* ActivityStep::host() const {
    level::LevelController* c = controller();
    return c ? c->host() : nullptr;
}

audio::SoundCatalogue* ActivityStep::sounds() const {
    level::LevelBoard* b = board();
    return b ? b->soundController.get() : nullptr;
}

void ActivityStep::playSound(int id) {
    if (auto* s = sounds(); s && id >= 0) s->playSound(id);
}

void ActivityStep::stopSound(int id) {
    if (auto* s = sounds(); s && id >= 0) s->stopSound(id);
}

double ActivityStep::chance() const {
    if (randomSource) return randomSource->uniform();
    if (shell::SWCClass* h = host()) return h->services().random.uniform();
    return 0;
}

platform::Point ActivityStep::pointer() const {
    platform::Runtime* rt = runtime();
    return rt ? rt->pointer().position() : platform::Point{};
}

// --- creation and start ---------------------------------------------------------------

void ActivityStep::init() {
    checkEngineCues();
    checkNames();
    addListeners();
    prepareTweens();
    // The coin counter shows the host's total from the start.
    updateScore();
    clipAt("diamondMc").gotoAndStop(2);
    for (const auto& name : params_.offAtStart) clipAt(name).mouseEnabled = false;
    for (const auto& name : params_.hiddenAtStart) clipAt(name).visible = false;
    for (const auto& name : params_.blankAtStart) clipAt(name).gotoAndStop("blank");
    setUpScene();
    // The first demand follows after the start delay; until its bubble goes
    // live the gate stays closed.
    canShow = true;
    unlockThing();
}

void ActivityStep::checkNames() const {
    platform::Runtime* rt = runtime();
    std::vector<std::string> missing;
    if (cueKeys_) missing = keysWithoutRows(*cueKeys_, cues_, className());
    // A step made without its module's art (a test's bare step) has nothing to hold its names against.
    if (names_ && rt && rt->classes().isKnown(className())) {
        std::vector<std::string> art = missingNames(*names_, rt->classes(), className());
        missing.insert(missing.end(), art.begin(), art.end());
    }
    if (missing.empty()) return;
    std::string message = missing.front();
    for (std::size_t i = 1; i < missing.size(); ++i) message += "; " + missing[i];
    throw std::logic_error(message);
}

void ActivityStep::addListeners() {
    // Each only once: a second init must not double the handlers.
    if (!hasEventListener(EventType::MouseDown)) addEventListener(EventType::MouseDown, this, &ActivityStep::onDown);
    platform::Runtime* rt = runtime();
    if (rt && !rt->hasEnterFrame(this, &ActivityStep::onEnter)) {
        rt->addEnterFrame(this, &ActivityStep::onEnter);
        listening_ = rt;
    }
    if (!hasEventListener(EventType::MouseMove))
        addEventListener(EventType::MouseMove, ListenerKey::of(this, &ActivityStep::onMove),
                         [this](platform::Event& e) { onMove(e); });
    if (!hasEventListener(EventType::MouseOut))
        addEventListener(EventType::MouseOut, ListenerKey::of(this, &ActivityStep::onOut),
                         [this](platform::Event& e) { onOut(e); });
    if (params_.tracesStrokes && !hasEventListener(EventType::MouseUp))
        addEventListener(EventType::MouseUp, ListenerKey::of(this, &ActivityStep::onUp),
                         [this](platform::Event& e) { onUp(e); });
}

void ActivityStep::removeListeners() {
    removeEventListener(EventType::MouseDown, this, &ActivityStep::onDown);
    removeEventListener(EventType::MouseMove, ListenerKey::of(this, &ActivityStep::onMove));
    removeEventListener(EventType::MouseOut, ListenerKey::of(this, &ActivityStep::onOut));
    removeEventListener(EventType::MouseUp, ListenerKey::of(this, &ActivityStep::onUp));
    platform::Runtime* rt = listening_ ? listening_ : runtime();
    if (rt) rt->removeEnterFrame(this, &ActivityStep::onEnter);
    listening_ = nullptr;
}

void ActivityStep::prepareTweens() {
    // The fly-back tweens exist only while a prop flies back.
    flights_.clear();
}

// --- the press handler ---------------------------------------------------------------------

bool ActivityStep::carrying(const std::string& proxy) const {
    Clip* c = carried();
    return c && c->name == proxy;
}

bool ActivityStep::isProp(const std::string& proxy) const {
    const auto& chars = params_.characterProxies;
    return std::find(chars.begin(), chars.end(), proxy) == chars.end();
}

bool ActivityStep::snappingBack() const {
    platform::Runtime* rt = runtime();
    if (!rt) return false;
    return std::any_of(flights_.begin(), flights_.end(), [rt](int id) { return rt->tweens().isRunning(id); });
}

void ActivityStep::onDown(platform::Event& e) {
    pressed_ = e.targetName;
    const std::string& str = pressed_;
    const bool holdsEverything = params_.gate == GateHolds::Everything;
    if (holdsEverything) {
        if (!picksAllowed_) return;
    } else {
        if (snappingBack()) return;
    }

    if (str == "BtnSetting") {
        settingsPressed();
    } else if (str == "BtnHome") {
        if (!carried()) {
            homePressed();
            return;
        }
    } else {
        panelButton(str);
    }

    closeDropDownUnlessOn(str);

    if (holdsEverything && snappingBack()) return;

    bool dropped = false;
    if (carried()) {
        beforeDropTests();
        dropped = runDropCases();
    }

    // A drop that keeps carrying took the press too.
    if (!dropped && fliesBack()) setTweenValue();

    // Also after a drop in this very press: a drop and a pick are tested in
    // one pass, and the story makes sure no pick follows its drops.
    if (!carried() && picksAllowed_) runTapCases();
}

bool ActivityStep::matches(const DemandTest& t) const {
    if (!t.channel) return true;
    if (!t.demands.empty() &&
        std::find(t.demands.begin(), t.demands.end(), t.channel->nextAction) == t.demands.end())
        return false;
    return !t.live || live(*t.channel);
}

bool ActivityStep::runTapCases() {
    for (const auto& c : tapCases) {
        if (c.on != pressed_ || !matches(c.demand) || (c.when && !c.when())) continue;
        if (c.proxy.empty()) {
            if (c.then) c.then();
        } else {
            attachDragObject(c);
        }
        return true;
    }
    return false;
}

bool ActivityStep::runDropCases() {
    Clip* proxy = carried();
    if (!proxy) return false;
    const std::string name = proxy->name;
    const platform::Point at = pointer();
    for (const auto& c : dropCases) {
        if (std::find(c.proxies.begin(), c.proxies.end(), name) == c.proxies.end()) continue;
        if (!c.pressedOn.empty() && c.pressedOn != pressed_) continue;
        if (!matches(c.demand) || (c.when && !c.when())) continue;
        // A point test against the place's box as it lies on the stage, not
        // against its drawn shape.
        auto takes = [&](const std::string& path) {
            Clip* place = clipAtIf(path);
            return place && (c.overlap ? proxy->hitTestObject(*place) : place->hitTestPoint(at)) &&
                   (!c.fits || c.fits(*place));
        };
        const std::vector<std::string> places = c.places();
        const auto took = std::find_if(places.begin(), places.end(), takes);
        if (took == places.end()) continue;
        droppedOn_ = *took;
        if (!c.keepsCarrying) removeDragObject();
        if (c.then) c.then();
        return true;
    }
    return false;
}

void ActivityStep::handOverTo(level::ActivityId id) {
    handOn();
    if (level::LevelController* level = controller()) level->requestActivity(id);
}

}  // namespace activities
