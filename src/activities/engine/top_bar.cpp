// The step's top bar (settings drop-down, Home, coin counter), its sound
// keys and the hand-off to the level-complete screen.

#include <string>

#include "activities/engine/activity_step.hpp"
#include "shell/settings_drop_down.hpp"
#include "audio/sound_catalogue.hpp"
#include "level/level_controller.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace activities {

using platform::Clip;

void ActivityStep::settingsPressed() {
    Clip& settings = clipAt("BtnSetting");
    // While something is carried a closed drop-down stays shut.
    if (!carried() || shell::settingsOpen(settings)) shell::toggleSettings(settings, host());
    playSound(params_.selectionSound);
}

void ActivityStep::closeDropDownUnlessOn(const std::string& name) {
    shell::closeSettingsUnlessOn(clipAtIf("BtnSetting"), name);
}

void ActivityStep::homePressed() {
    beforeHome();
    level::LevelController* level = controller();
    if (!level) return;
    mouseEnabled = false;
    mouseChildren = false;
    // Leaving tears this step down and starts the title menu; the click
    // then sounds through the level's catalogue, which outlives the level.
    level->requestModule("welcome", level::soundOf(level->board(), params_.selectionSound));
}

void ActivityStep::updateScore() {
    shell::SWCClass* h = host();
    Clip* counter = clipAtIf("diamondMc");
    if (!h || !counter) return;
    counter->text("txtDiamonds").text = std::to_string(h->gameData.TotalDiamonds);
}

void ActivityStep::callNoVideo() {
    if (!host()) return;
    if (Clip* counter = clipAtIf("diamondMc")) counter->gotoAndStop(2);
    if (Clip* popup = clipAtIf("taskUp"); popup && popup->currentFrame() >= 2)
        if (Clip* its = popup->childAs<Clip>("diamondMc")) its->gotoAndStop(2);
}

void ActivityStep::playEffects(Cue cue) {
    const std::string& key = cue.str();
    // "" names no sound (a mood step or an engine key left empty).
    if (key.empty()) return;
    if (!hasCueRow(cues_, key)) {
        reportMissingCue(key);
        return;
    }
    playCueKey(cues_, key, sounds());
}

void ActivityStep::reportMissingCue(const std::string& key) const {
    if (platform::Runtime* rt = runtime())
        rt->reportError(className() + ": the sound key \"" + key + "\" has no row in its table");
}

void ActivityStep::checkEngineCues() const {
    std::vector<std::string> keys{params_.pickKey, params_.wrongDropKey};
    for (const auto& ch : channels_)
        for (const MoodLadder* ladder : {ch->setup.impatience, ch->setup.wrongDrop})
            if (ladder)
                for (const MoodStep& step : *ladder)
                    if (!step.keyTakesName) keys.push_back(step.key);
    for (const auto& key : keys)
        if (!key.empty() && !hasCueRow(cues_, key)) reportMissingCue(key);
}

void ActivityStep::showLevelUp() {
    for (int id : params_.levelUpStopsFirst) stopSound(id);
    showHand = false;
    if (Clip* hand = clipAtIf("bigHand")) hand->x = params_.parkedX;
    showMouse();
    endGame = true;
    if (Clip* counter = clipAtIf("diamondMc"); counter && params_.levelUpScore == LevelUpScore::CounterOnTop) {
        bringToFront(counter);
        counter->gotoAndStop(2);
    }
    // The music plays on under the level-complete screen.
    audio::SoundCatalogue* catalogue = sounds();
    if (catalogue && params_.levelUpStopsEffects) catalogue->stopAllSoundEffects();
    level::LevelController* level = controller();
    if (!level) return;
    if (params_.levelUpSaves) level->updateSharedObject();
    level->board().isLevelUp = true;
    if (params_.levelUpScore == LevelUpScore::LevelCounter) level->updateScore();
    // The controller takes this step down here; only the catalogue is used after.
    level->createLevelUp();
    if (catalogue && params_.levelUpSound >= 0) catalogue->playSound(params_.levelUpSound);
}

}  // namespace activities
