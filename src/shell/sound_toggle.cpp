/*
 * Binds a module's toggle classes and carries out a tap on them. bindSoundToggles picks the class
 * from the module's table row, constructed() attaches the listener, and attachedToStage() copies
 * the host's switch into the frame. After that a tap goes through onClick to turn(), which updates
 * the frame, catalogue, mute flag and host in that order.
 */
#include "shell/sound_toggle.hpp"

#include <stdexcept>
#include <string>

#include "platform/runtime.hpp"
#include "shell/screen_module.hpp"
#include "shell/swc_class.hpp"

namespace shell {

namespace {

constexpr int kMusicOnVolume = 70;
// Effects come back at 80 here, not at the 100 a module sets on entry.
constexpr int kEffectsOnVolume = 80;

}  // namespace

SoundToggle::SoundToggle(audio::ToggleKind kind, const audio::ToggleRow& row, ToggleReach reach)
    : kind_(kind), row_(row), reach_(std::move(reach)) {}

void SoundToggle::constructed() {
    // It never plays on by itself.
    stop();
    // Press listens for the mouse going down and any other trigger for a click; Plain rows never
    // get here, as bindSoundToggles gives them PlainToggle.
    audio::ToggleTrigger trigger = kind_ == audio::ToggleKind::Music ? row_.music : row_.effects;
    addEventListener(trigger == audio::ToggleTrigger::Press ? platform::EventType::MouseDown : platform::EventType::Click, this,
                     &SoundToggle::onClick);
    buttonMode = true;
}

void SoundToggle::attachedToStage() {
    // Set before the host is looked up, so there is one attempt only: attaching again later does
    // not change the frame.
    if (shownSwitch_) return;
    shownSwitch_ = true;
    // The host is found a fixed number of parents up; off that chain the
    // toggle stays on, frame 1.
    auto* host = ancestorAs<SWCClass>(row_.hostDepth);
    if (!host) return;
    bool off = kind_ == audio::ToggleKind::Music ? host->MUSIC_OFF : host->SOUND_OFF;
    gotoAndStop(off ? audio::kToggleOffFrame : audio::kToggleOnFrame);
}

void SoundToggle::onClick(platform::Event& e) {
    const std::string& child = e.targetName;
    if (kind_ == audio::ToggleKind::Music) {
        // The argument means "off", so s1 passes true. A tap whose target has another name changes
        // nothing.
        if (child == "s1") turn(true);
        else if (child == "s2") turn(false);
    } else {
        if (child == "s3") turn(true);
        else if (child == "s4") turn(false);
    }
}

// For example, s4 on an effects toggle passes false: frame 1, effects volume 80, flag false, then
// setSoundF(false). Each later step is skipped by itself when its catalogue, flag or module is not
// there.
void SoundToggle::turn(bool off) {
    gotoAndStop(off ? audio::kToggleOffFrame : audio::kToggleOnFrame);
    platform::Runtime* rt = runtime();
    // Without a runtime there is no class space to reach, so only the frame changes.
    if (!rt) return;
    platform::ClassSpace& space = rt->classes();
    if (audio::SoundCatalogue* catalogue = reach_.catalogue ? reach_.catalogue(space) : nullptr) {
        if (kind_ == audio::ToggleKind::Music)
            catalogue->setMusicVolume(off ? 0 : kMusicOnVolume);
        else
            catalogue->setSoundVolume(off ? 0 : kEffectsOnVolume);
    }
    if (bool* flag = reach_.muteFlag ? reach_.muteFlag(space, kind_) : nullptr) *flag = off;
    // Only the toggle's own module may set the host's switch.
    auto* module = ancestorAs<ScreenModule>(row_.moduleDepth);
    // A toggle under another module's screen still changes the catalogue and flag it was bound
    // with, but leaves the host's switch alone.
    if (!module || module->className() != row_.module) return;
    if (kind_ == audio::ToggleKind::Music)
        module->setMusicF(off);
    else
        module->setSoundF(off);
}

void PlainToggle::constructed() {
    stop();
    buttonMode = true;
}

void bindPlainToggle(platform::ClassSpace& space, std::string_view className) {
    space.bindClass<PlainToggle>(std::string(className));
}

void bindSoundToggles(platform::ClassSpace& space, std::string_view module, ToggleReach reach) {
    const audio::ToggleRow* row = audio::toggleRowFor(module);
    if (!row) throw std::invalid_argument("toggles: no toggle row for module \"" + std::string(module) + "\"");
    if (row->music == audio::ToggleTrigger::Plain) {
        bindPlainToggle(space, row->musicClass);
        bindPlainToggle(space, row->effectsClass);
        return;
    }
    for (audio::ToggleKind kind : {audio::ToggleKind::Music, audio::ToggleKind::Effects}) {
        std::string cls(kind == audio::ToggleKind::Music ? row->musicClass : row->effectsClass);
        // Each toggle keeps a reference to the row, so the row must outlive every clip made here;
        // `reach` is copied into each one.
        space.bind(cls, {[kind, row, reach] { return std::unique_ptr<platform::Clip>(new SoundToggle(kind, *row, reach)); },
                         {}});
    }
}

}  // namespace shell
