/*
 * Ties a level's class names to what runs for them: factories for the controller and the three
 * screens, frame scripts for the clips. It also keeps a table, shared through the class space,
 * from module name to board, so that a clip's class name is enough to find its board. Factories
 * and table refer to the profile and board without owning them, so both must outlive that use.
 */
#include "level/level_frame.hpp"

#include <map>

#include "shell/sound_toggle.hpp"
#include "level/intro_screen.hpp"
#include "level/level_controller.hpp"
#include "level/level_up_clips.hpp"
#include "level/level_up_screen.hpp"
#include "level/pause_screen.hpp"
#include "links/circle_logo.hpp"
#include "platform/class_space.hpp"

namespace level {

namespace {

// The transparent std::less<> lets find() take a string_view without building a string for the
// key.
struct ModuleBoards {
    std::map<std::string, LevelBoard*, std::less<>> byModule;
};

template <class Screen>
void bindScreen(platform::ClassSpace& space, const std::string& className, const LevelProfile& profile,
                LevelBoard& board) {
    space.bind(className, {[&profile, &board] { return std::unique_ptr<platform::Clip>(new Screen(profile, board)); },
                           {}});
}

}  // namespace

void bindLevelFrame(platform::ClassSpace& space, const LevelProfile& profile, LevelBoard& board,
                    ControllerFactory makeController) {
    using platform::stop;
    space.bind(profile.mainClass, {[make = std::move(makeController)] { return std::unique_ptr<platform::Clip>(make()); },
                                   {}});

    bindScreen<IntroScreen>(space, profile.intro.className, profile, board);
    bindScreen<PauseScreen>(space, profile.pause.className, profile, board);
    bindScreen<LevelUpScreen>(space, profile.levelUp.className, profile, board);
    keepModuleBoard(space, profile.mainClass, board);
    bindLevelUpClips(space, profile);
    // The top bar's drop-down toggles play through the level's catalogue and
    // keep the level's own mute flags; the circle logo sits on every screen.
    shell::bindSoundToggles(space, profile.mainClass,
                            {[&board](platform::ClassSpace&) { return board.soundController.get(); },
                             [&board](platform::ClassSpace&, audio::ToggleKind k) {
                                 // The address of the board's own flag is handed out, not a copy,
                                 // so its holder works on the level's state itself.
                                 return k == audio::ToggleKind::Music ? &board.musicOff : &board.soundOff;
                             }});
    links::bindCircleLogo(space);

    // Art of these screens that rests where the code sends it.
    space.bindScripts(profile.art("CoinCounter"), {{1, {stop()}}});
    space.bindScripts(profile.art("LevelUpCounter"), {{1, {stop()}}});
    space.bindScripts(profile.art("PauseMusicToggle"), {{1, {stop()}}, {2, {stop()}}});
    space.bindScripts(profile.art("PauseSoundToggle"), {{1, {stop()}}, {2, {stop()}}});
    space.bindScripts(profile.art("HintHand"), {{1, {stop()}}, {"diamond", {stop()}}});
    space.bindScripts(profile.art("LevelUpPomsy"), {{1, {stop()}}});
    space.bindScripts(profile.art("CoinTray"), {{1, {stop()}}});
}

void keepModuleBoard(platform::ClassSpace& space, const std::string& module, LevelBoard& board) {
    // A repeated module name replaces the earlier board instead of adding a second entry.
    space.shared<ModuleBoards>().byModule[module] = &board;
}

LevelBoard* moduleBoardOf(platform::ClassSpace& space, const std::string& className) {
    const auto& boards = space.shared<ModuleBoards>().byModule;
    const std::string file = space.moduleOf(className);
    // Cuts the name at its first dot: Level1.json and Level1.part.json both give Level1. Without a
    // dot, find gives npos and the whole name is the key. The view points into file, which must
    // stay a named local.
    auto it = boards.find(std::string_view(file).substr(0, file.find('.')));
    return it == boards.end() ? nullptr : it->second;
}

}  // namespace level
