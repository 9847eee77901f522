#pragma once
// A sound catalogue as data: which asset each effect id and track id plays,
// at what factor of its master volume, and whether it loops. One table per
// module; the player (SoundCatalogue) is the same for all of them.

#include <string_view>
#include <vector>

namespace audio {

// What one slot number of a catalogue plays.
struct SoundEntry {
    int slot;                // the id's number: its index in the table
    std::string_view asset;  // the asset name; one name is one sound everywhere
    double factor;           // multiplies the master volume, no upper limit
    bool loops;              // plays 9999 passes (until stopped)
};

struct CatalogueTable {
    std::string_view className;    // "SoundController_Level3"
    int initialEffectsLength = 0;  // the effects table grows past it when needed
    bool hasTracks = true;         // the host's catalogue has effects only
    std::vector<SoundEntry> tracks;   // made first, in this order
    std::vector<SoundEntry> effects;  // then these, in this order
    // Ids the module's code names that have no sound: they are ids all the
    // same and play nothing (kept for the tests that check every id).
    std::vector<int> silentEffects;
    std::vector<int> silentTracks;
};

}  // namespace audio
