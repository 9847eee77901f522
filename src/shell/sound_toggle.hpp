#pragma once
// The music and effects toggles of the settings drop-downs. A toggle is a
// two-frame clip (1 on, 2 off) with two child buttons: `s1` (music off) and
// `s2` (music on) in the music toggle, `s3` (effects off) and `s4` (effects
// on) in the effects toggle. The child decides, not the frame on show. Using
// one changes, in this order: the toggle's frame; the master volume of the
// module's catalogue (music 0 or 70, effects 0 or 80); the module's own mute
// flag; and, through the module's setMusicF/setSoundF, the host's switch,
// which carries the choice to every later module of the run. A volume of 0
// mutes without stopping anything.
//
// Each module binds its own pair of classes (SoundSymbol_<Module>,
// SoundSymbol1_<Module>) with bindSoundToggles, telling where its class-wide
// catalogue and mute flags live.

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "audio/sound_catalogue.hpp"
#include "audio/toggle_table.hpp"
#include "platform/class_space.hpp"
#include "platform/clip.hpp"

namespace shell {

// Where a toggle finds its module's class-wide fields.
struct ToggleReach {
    // The module's current catalogue (null before its Main made one).
    std::function<audio::SoundCatalogue*(platform::ClassSpace&)> catalogue;
    // The module's musicOff (Music) or soundOff (Effects).
    std::function<bool*(platform::ClassSpace&, audio::ToggleKind)> muteFlag;
};

template <class Holder>
audio::SoundCatalogue* catalogueIn(const Holder& h) {
    if constexpr (std::is_pointer_v<Holder>)
        return h;
    else
        return h.get();
}

// For a module whose class-wide fields are a struct with `soundController`
// (a pointer or smart pointer to its catalogue), `musicOff` and `soundOff`.
template <class Statics>
ToggleReach reachStatics() {
    return {
        [](platform::ClassSpace& s) -> audio::SoundCatalogue* { return catalogueIn(s.shared<Statics>().soundController); },
        [](platform::ClassSpace& s, audio::ToggleKind k) -> bool* {
            auto& st = s.shared<Statics>();
            return k == audio::ToggleKind::Music ? &st.musicOff : &st.soundOff;
        },
    };
}

class SoundToggle : public platform::Clip {
public:
    SoundToggle(audio::ToggleKind kind, const audio::ToggleRow& row, ToggleReach reach);

    audio::ToggleKind kind() const { return kind_; }
    void onClick(platform::Event& e);

protected:
    void constructed() override;
    // Made under a drop-down that is on the stage: shows the host's switch.
    void attachedToStage() override;

private:
    void turn(bool off);

    audio::ToggleKind kind_;
    const audio::ToggleRow& row_;
    ToggleReach reach_;
    bool shownSwitch_ = false;
};

// A toggle clip without a handler (level 6's drop-down, the pause screens):
// it rests on the frame it was last sent to, and the screen holding it
// handles the taps on its children.
class PlainToggle : public platform::Clip {
protected:
    void constructed() override;
};

// Binds the module's two toggle classes as its row of the toggle table says.
// Throws std::invalid_argument for a module the table does not know.
void bindSoundToggles(platform::ClassSpace& space, std::string_view module, ToggleReach reach);
void bindPlainToggle(platform::ClassSpace& space, std::string_view className);

}  // namespace shell
