/*
 * Looks sound keys up in an activity's cue table, both to check them ahead of play and to carry
 * them out. The checks treat a missing row as an error, by exception or by message, while
 * playCueKey passes over it quietly.
 */
#include "activities/engine/sound_cues.hpp"

#include <set>
#include <stdexcept>

#include "audio/sound_catalogue.hpp"

namespace activities {

// The table's transparent comparator lets a string_view be looked up without building a string.
bool hasCueRow(const SoundCueTable& table, std::string_view key) { return table.find(key) != table.end(); }

void requireCueRow(const SoundCueTable& table, std::string_view key) {
    if (!hasCueRow(table, key))
        throw std::logic_error("the sound key \"" + std::string(key) +
                               "\" has no row in its activity's table (list it, silent if it plays nothing)");
}

// Messages follow the order of declaration, and an empty result means that the keys and the table
// agree.
std::vector<std::string> keysWithoutRows(const CueKeys& keys, const SoundCueTable& table,
                                         const std::string& activity) {
    std::vector<std::string> out;
    std::set<std::string, std::less<>> seen;
    for (const std::string& key : keys.keys()) {
        const std::string what = activity + ": the sound key \"" + key + "\" of its keys table ";
        // A repeat is reported only as a repeat: a rowless key declared twice gives one message
        // for the missing row, then one for the second declaration.
        if (!seen.insert(key).second)
            out.push_back(what + "is declared twice (keep one)");
        else if (!hasCueRow(table, key))
            out.push_back(what + "has no row in its cue table (mend the spelling, or list it, silent if it plays "
                                 "nothing)");
    }
    return out;
}

void playCueKey(const SoundCueTable& table, const std::string& key, audio::SoundCatalogue* sounds) {
    auto it = table.find(key);
    if (it == table.end() || !sounds) return;
    switch (it->second.action) {
        case SoundCue::Action::Play: sounds->playSound(it->second.id); break;
        case SoundCue::Action::Stop: sounds->stopSound(it->second.id); break;
        case SoundCue::Action::Nothing: break;
    }
}

}  // namespace activities
