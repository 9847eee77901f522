/*
 * Turns a catalogue table into CustomSound slots indexed by id, and plays, stops and levels them
 * on the mixer. Effects and tracks have separate slots, and an id that is out of range or names an
 * empty slot plays nothing. Effects may overlap, while asking for another track stops the current
 * one. The current indices keep the last id asked for, even after a stop.
 */
#include "audio/sound_catalogue.hpp"

#include <algorithm>

#include "platform/sound/sound_mixer.hpp"

namespace audio {

namespace {

using Slots = std::vector<std::unique_ptr<CustomSound>>;

CustomSound* slotAt(const Slots& slots, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= slots.size()) return nullptr;
    return slots[static_cast<std::size_t>(id)].get();
}

// Fills slot `entry.slot`, growing the table when the slot lies past its end.
void store(Slots& slots, const SoundEntry& entry, platform::SoundMixer& mixer) {
    if (entry.slot < 0) return;
    auto sound = std::make_unique<CustomSound>(std::string(entry.asset), mixer);
    sound->setCustomVolume(entry.factor);
    if (entry.loops) sound->setLoop(true);
    auto index = static_cast<std::size_t>(entry.slot);
    // With 5 slots, an entry for slot 7 grows the table to 8 and leaves 5 and 6 null.
    if (index >= slots.size()) slots.resize(index + 1);
    slots[index] = std::move(sound);
}

}  // namespace

SoundCatalogue::SoundCatalogue(const CatalogueTable& table, platform::SoundMixer& mixer)
    : table_(table), mixer_(mixer) {
    sounds_.resize(static_cast<std::size_t>(std::max(0, table.initialEffectsLength)));
    if (table.hasTracks) {
        musics_.resize(table.tracks.size());
        for (const auto& entry : table.tracks) createMusicObject(entry);
    }
    for (const auto& entry : table.effects) createSoundObject(entry);
    std::vector<std::string> effects, tracks;
    for (const auto& entry : table.effects) effects.emplace_back(entry.asset);
    if (table.hasTracks)
        for (const auto& entry : table.tracks) tracks.emplace_back(entry.asset);
    mixer.expect(effects, tracks);
}

SoundCatalogue::~SoundCatalogue() = default;

void SoundCatalogue::createSoundObject(const SoundEntry& entry) { store(sounds_, entry, mixer_); }
void SoundCatalogue::createMusicObject(const SoundEntry& entry) { store(musics_, entry, mixer_); }

const CustomSound* SoundCatalogue::effect(int id) const { return slotAt(sounds_, id); }
const CustomSound* SoundCatalogue::track(int id) const { return slotAt(musics_, id); }

void SoundCatalogue::playSound(int id) {
    // Recorded even when the slot is empty, so stopCurrentSound then leaves the effect before it
    // running.
    currentSoundIndex = id;
    if (CustomSound* s = slotAt(sounds_, id)) s->playSound({soundMaster_, 0});
}

void SoundCatalogue::stopSound(int id) {
    if (CustomSound* s = slotAt(sounds_, id)) s->stopSound();
}

void SoundCatalogue::playMusic(int id) {
    if (currentMusicIndex != -1 && currentMusicIndex != id) {
        if (CustomSound* old = slotAt(musics_, currentMusicIndex)) old->stopSound();
    }
    CustomSound* track = slotAt(musics_, id);
    if (track && id != currentMusicIndex) track->playSound({musicMaster_, 0});
    // The current track that was stopped (here or by the platform), or that
    // found no free channel, starts again.
    if (track && !track->isSounding()) track->playSound({musicMaster_, 0});
    // Set last, because the tests above compare against the previous id.
    currentMusicIndex = id;
}

void SoundCatalogue::stopMusic(int /*id*/) {
    // Whatever id the caller names, the current track is the one that stops.
    if (currentMusicIndex == -1) return;
    // The index stays set; playMusic with the same id then finds the track silent and restarts it.
    if (CustomSound* s = slotAt(musics_, currentMusicIndex)) s->stopSound();
}

void SoundCatalogue::stopCurrentSound() {
    if (currentSoundIndex == -1) return;
    stopSound(currentSoundIndex);
}

void SoundCatalogue::stopCurrentMusic() { stopMusic(); }

void SoundCatalogue::stopAllSoundEffects() {
    for (auto& s : sounds_)
        if (s) s->stopSound();
}

void SoundCatalogue::stopAllMusics() {
    for (auto& s : musics_)
        if (s) s->stopSound();
}

// Effects have no upper limit: 150 makes the master 1.5, so an entry with factor 2 sounds at gain
// 3. Effects that hold no channel take the new master at their next play.
void SoundCatalogue::setSoundVolume(int percent) {
    percent = std::max(percent, 0);
    soundMaster_ = percent / 100.0;
    for (auto& s : sounds_)
        if (s && s->channel()) s->setVolume(percent);
}

void SoundCatalogue::setMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    musicMaster_ = percent / 100.0;
    // CustomSound divides by 100 itself, so it gets the percentage and not the master. Other
    // tracks pick up the new master when they are played.
    if (CustomSound* s = slotAt(musics_, currentMusicIndex)) s->setVolume(percent);
}

}  // namespace audio
