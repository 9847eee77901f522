#include "app/sound_catalogues.hpp"

#include "app/game_modules.hpp"
#include "audio/sound_catalogue.hpp"
#include "menus/map/map_sounds.hpp"
#include "menus/title/title_sounds.hpp"
#include "platform/headless/recording_mixer.hpp"
#include "shell/host_sounds.hpp"

namespace app {

const std::vector<ModuleSounds>& soundCatalogues() {
    static const std::vector<ModuleSounds> kAll = [] {
        std::vector<ModuleSounds> all{
            {"host", &audio::HostSoundController::catalogue()},
            {"Welcome", &audio::SoundController_Welcome::catalogue()},
            {"Selection", &audio::SoundController_Selection::catalogue()},
        };
        // A level names its catalogue through its profile; its table outlives
        // the catalogue made here to read it.
        platform::RecordingMixer mixer;
        for (const level::LevelModule* m : levelModules())
            if (m->profile.makeCatalogue) all.push_back({m->mainClass(), &m->profile.makeCatalogue(mixer)->table()});
        return all;
    }();
    return kAll;
}

}  // namespace app
