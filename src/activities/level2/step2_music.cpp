// The music panel on the hanging string and the disco. The panel opens from
// the string while Pomsy's hint shows the string; while it stands open
// ("opts") the level is in "musicOpt" and the step's frame work waits. A tune
// chosen closes it and, once it has closed, the ducks are to be carried to
// the dance floor; closed without a choice it rests again and the string
// opens it anew. The second pull on the string starts the disco: the level
// music stops, the chosen tune plays once as an effect, the lights dim and
// everybody dances; when the lights come back the level music starts again.

#include <string>

#include "activities/level2/step2_marshlet.hpp"
#include "activities/level2/level2_sounds.hpp"
#include "level/level_board.hpp"
#include "activities/level2/level2_controller.hpp"

namespace activities::level2 {

using platform::Clip;
using S = audio::SoundController_Level2;

namespace {

const char* const kTunes[] = {"m1", "m2", "m3", "m4", "m5", "m6"};
const char* const kLockTags[] = {"m2Lock", "m3Lock", "m4Lock", "m5Lock", "m6Lock"};

}  // namespace

// --- the panel ----------------------------------------------------------------------------

void Step2_Marshlet::openMusicPanel() {
    to(N.pomsy1, N.Expnormalduck);
    // Its frame 2 blanks the lock tags (unlockThing); it stops open at "opts".
    playFrom(N.MusicOptns, 2);
    // The logo on top, the coins under it, the panel under them, the hint
    // (still live) under the panel.
    for (const char* name : {"hint", "MusicOptns", "diamondMc", "circleLogo"})
        if (platform::Node* n = childByName(name)) bringToFront(n);
    Clip& body = part(N.MusicOptns_MusicOptns);
    body.clip("m1").gotoAndStop(1);
    for (int i = 1; i < 6; ++i) body.clip(kTunes[i]).gotoAndStop(kTunes[i]);
    pointHand(1);
    if (level::LevelBoard* b = board()) b->GameState = "musicOpt";
}

void Step2_Marshlet::unlockThing() {
    if (Clip* body = partIf(N.MusicOptns_MusicOptns))
        for (const char* tag : kLockTags)
            if (auto* lock = body->childAs<Clip>(tag)) lock->gotoAndStop("blank");
    callNoVideo();
}

void Step2_Marshlet::chooseMusic() {
    musicOpt = pressedName();
    if (level::LevelBoard* b = board()) b->GameState = statics().prevGameState;
    to(N.pomsy1, N.Expnormalduck);
    to(N.musicString_MusicIcon, pressedName());
    playFrom(N.MusicOptns, N.goBack);
    to(N.dustbin, N.dustbinLookAtShelf);
}

void Step2_Marshlet::removeMusicPopup() {
    Clip* panel = partIf(N.MusicOptns);
    if (!panel || panel->currentLabel() != N.opts) return;
    panel->gotoAndPlay("goBack");
    if (level::LevelBoard* b = board()) b->GameState = "game";
}

// The panel has closed after a choice: both ducks to the dance floor.
void Step2_Marshlet::hintForMusicAfterPanel() {
    P.wish(N.ducksDance);
    resetHint();
    showHint("h_ducks");
}

// --- the disco ------------------------------------------------------------------------------

void Step2_Marshlet::startDisco() {
    resetHint();
    if (auto* s = sounds()) s->stopMusic();
    playEffects("music" + musicOpt);
    to(N.musicString, 1);
    lightGetsDim();
}

void Step2_Marshlet::lightGetsDim() {
    playFrom(N.discoBG, 2);
    to(N.pomsy1, N.dance);
    playFrom(N.disco, 2);
}

void Step2_Marshlet::lightsAction() {
    to(N.MDuck1, N.mummaDance);
    to(N.duck1, N.babyDance);
}

void Step2_Marshlet::lightCome() {
    stopSound(S::SOUND_LAUGH);
    to(N.pomsy1, N.Expnormalduck);
    playFrom(N.disco, N.goBack);
    playFrom(N.discoBG, N.goBack);
    if (auto* s = sounds()) s->playMusic(S::MUSIC_INGAME1);
    // Whichever tune still sounds.
    for (int id = S::SOUND_MUSIC_1; id <= S::SOUND_MUSIC_6; ++id) stopSound(id);
    stopSound(S::SOUND_DANCE_BG);
}

}  // namespace activities::level2
