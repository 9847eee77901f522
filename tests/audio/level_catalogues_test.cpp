// The nine level catalogues: every id plays its own asset at its own factor
// and loop flag, or nothing; the same name means something else in another
// level; one asset under several ids is several sounds.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "activities/level1/level1_sounds.hpp"
#include "activities/level2/level2_sounds.hpp"
#include "activities/level3/level3_sounds.hpp"
#include "activities/level4/level4_sounds.hpp"
#include "activities/level5/level5_sounds.hpp"
#include "activities/level6/level6_sounds.hpp"
#include "activities/level7/level7_sounds.hpp"
#include "activities/level8/level8_sounds.hpp"
#include "activities/level9/level9_sounds.hpp"
#include "audio/level_catalogue_rows.hpp"
#include "platform/headless/recording_mixer.hpp"

namespace audio {
namespace {

using platform::RecordingMixer;
using Events = std::vector<std::string>;

using L1 = SoundController_Level1;
using L2 = SoundController_Level2;
using L3 = SoundController_Level3;
using L4 = SoundController_Level4;
using L5 = SoundController_Level5;
using L6 = SoundController_Level6;
using L7 = SoundController_Level7;
using L8 = SoundController_Level8;
using L9 = SoundController_Level9;

// What each level's tables hold as a whole: effects made at first.
struct Level {
    int number;
    // A function pointer, so building kLevels reads no catalogue table; each table is fetched when
    // a test asks for it.
    const CatalogueTable& (*table)();
    // Builds the level's catalogue on the given mixer. The tests declare the mixer first, so it
    // outlives the catalogue that plays on it.
    std::unique_ptr<SoundCatalogue> (*make)(platform::SoundMixer&);
    // Compared with the table's own initialEffectsLength, and the upper bound for effect slots
    // where slotsFitInitialLength is true.
    int initialEffectsLength;
    // False leaves the upper bound of the effect slots unchecked, since such a level may use slots
    // past the initial length.
    bool slotsFitInitialLength;  // the level never grows its effects table
};

// Gives all nine catalogue classes one signature that returns the base type, so that a Level row
// can hold any of them as a plain function pointer.
template <class Catalogue>
std::unique_ptr<SoundCatalogue> make(platform::SoundMixer& mixer) {
    return std::make_unique<Catalogue>(mixer);
}

// Must stay in level order without gaps, because level() finds a row by its position.
const Level kLevels[] = {
    {1, &L1::table, &make<L1>, 200, false},
    {2, &L2::table, &make<L2>, 200, false},
    {3, &L3::table, &make<L3>, 200, false},
    {4, &L4::table, &make<L4>, 200, false},
    {5, &L5::table, &make<L5>, 200, false},
    {6, &L6::table, &make<L6>, 200, true},
    {7, &L7::table, &make<L7>, 200, true},
    {8, &L8::table, &make<L8>, 200, true},
    {9, &L9::table, &make<L9>, 100, true},
};

// Takes 1 to 9 and does no range check: level(4) reads kLevels[3].
const Level& level(int number) { return kLevels[number - 1]; }

// The ids a level's rows in one of the written-out lists name.
template <class Rows>
std::multiset<int> idsOf(const Rows& rows, int levelNumber) {
    // A multiset keeps repeats, so an id listed twice differs from a table that holds it once.
    // Rows may be any type with a level and an id, which lets one template serve tracks, effects
    // and silent effects.
    std::multiset<int> ids;
    for (const auto& row : rows)
        if (row.level == levelNumber) ids.insert(row.id);
    return ids;
}

// The table's side of the comparison with idsOf. It keeps repeats too, so a doubled slot shows up
// as a difference.
std::multiset<int> slotsOf(const std::vector<SoundEntry>& entries) {
    std::multiset<int> slots;
    for (const SoundEntry& e : entries) slots.insert(e.slot);
    return slots;
}

// Spells a level change as the recording mixer logs it, with two decimals: a factor of 1.5 on
// ClickSound reads "volume:ClickSound=1.50". Factors that round to the same two decimals cannot be
// told apart here.
std::string volumeEvent(std::string_view asset, double volume) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", volume);
    return "volume:" + std::string(asset) + "=" + buf;
}

// A start as takeEvents() reports it, without the level; startsAt() is the form that carries one.
std::string play(std::string_view asset) { return "play:" + std::string(asset); }
std::string stop(std::string_view asset) { return "stop:" + std::string(asset); }

// Checks each level's static table first, against the written-out rows and for sound values, and
// then the catalogue object built from it. An id added to a level has to be added to the rows as
// well, or the set comparisons fail.
TEST(LevelCatalogues, EveryIdHasAnAssetOrIsSilent) {
    for (const Level& lv : kLevels) {
        SCOPED_TRACE("level " + std::to_string(lv.number));
        const CatalogueTable& t = lv.table();
        EXPECT_EQ(t.className, "SoundController_Level" + std::to_string(lv.number));
        EXPECT_EQ(t.initialEffectsLength, lv.initialEffectsLength);
        EXPECT_TRUE(t.hasTracks);
        // The table holds the ids the written-out lists name, each once.
        EXPECT_EQ(slotsOf(t.tracks), idsOf(catalogue_rows::kTracks, lv.number));
        EXPECT_EQ(slotsOf(t.effects), idsOf(catalogue_rows::kEffects, lv.number));
        EXPECT_EQ(std::multiset<int>(t.silentEffects.begin(), t.silentEffects.end()),
                  idsOf(catalogue_rows::kSilentEffects, lv.number));
        // Silence is allowed for effects alone; in all nine levels every track must have an asset.
        EXPECT_TRUE(t.silentTracks.empty());

        std::set<int> trackSlots;
        for (const SoundEntry& e : t.tracks) {
            EXPECT_FALSE(e.asset.empty()) << "track " << e.slot;
            EXPECT_GT(e.factor, 0) << "track " << e.slot;
            EXPECT_TRUE(e.loops) << "track " << e.slot << " must loop";
            EXPECT_TRUE(trackSlots.insert(e.slot).second) << "track slot " << e.slot << " twice";
            EXPECT_GE(e.slot, 0);
            // Together with the checks for repeats and negative slots, this leaves no gaps: a
            // level with two tracks must use exactly slots 0 and 1.
            EXPECT_LT(e.slot, static_cast<int>(t.tracks.size()));
        }
        // No level has two names on one slot, so every number is one id.
        std::set<int> effectSlots;
        for (const SoundEntry& e : t.effects) {
            EXPECT_FALSE(e.asset.empty()) << "effect " << e.slot;
            EXPECT_GT(e.factor, 0) << "effect " << e.slot;
            EXPECT_TRUE(effectSlots.insert(e.slot).second) << "effect slot " << e.slot << " twice";
            EXPECT_GE(e.slot, 0);
            // Levels 1 to 5 may number effects past the initial length, so the bound holds only
            // for levels 6 to 9: below 200 for 6 to 8, and below 100 for level 9.
            if (lv.slotsFitInitialLength) {
                EXPECT_LT(e.slot, t.initialEffectsLength);
            }
        }
        // Silent ids go into the same set as the sounding effects, so a number that is both silent
        // and sounding fails here, as does a silent id listed twice.
        for (int id : t.silentEffects) {
            EXPECT_TRUE(effectSlots.insert(id).second)
                << "silent id " << id << " shares its number with another id";
            EXPECT_GE(id, 0);
        }

        RecordingMixer mixer;
        auto catalogue = lv.make(mixer);
        // Compares addresses: the catalogue must refer to the level's one table, not to a copy of
        // it.
        EXPECT_EQ(&catalogue->table(), &t);
        EXPECT_TRUE(mixer.takeEvents().empty()) << "making a catalogue sounds nothing";
        for (const SoundEntry& e : t.tracks) EXPECT_NE(catalogue->track(e.slot), nullptr);
        for (const SoundEntry& e : t.effects) EXPECT_NE(catalogue->effect(e.slot), nullptr);
        // A silent id yields a null effect, so code that calls effect() directly has to allow for
        // null.
        for (int id : t.silentEffects) EXPECT_EQ(catalogue->effect(id), nullptr) << id;
    }
}

// Takes each silent id through play, stop-current and stop-by-id. The log is read once after all
// three calls, so an event from any of them fails the test.
TEST(LevelCatalogues, SilentIdsPlayAndStopNothing) {
    for (const Level& lv : kLevels) {
        SCOPED_TRACE("level " + std::to_string(lv.number));
        RecordingMixer mixer;
        auto catalogue = lv.make(mixer);
        for (int id : lv.table().silentEffects) {
            catalogue->playSound(id);
            // A silent id still becomes the current sound. stopCurrentSound below therefore has to
            // cope with a current id that has no sound behind it.
            EXPECT_EQ(catalogue->currentSoundIndex, id);
            catalogue->stopCurrentSound();
            catalogue->stopSound(id);
            EXPECT_EQ(mixer.takeEvents(), Events{}) << "silent id " << id;
        }
    }
}

constexpr std::string_view kSilent = "";
constexpr bool kLoops = true;
constexpr bool kOnce = false;

// The rows where the levels differ or the data is easy to get wrong: one name
// with another asset, factor or loop flag elsewhere, names and assets kept as
// the game spells them, the largest factors, ids with no sound.
struct Row {
    int level;
    const char* name;
    int id;
    std::string_view asset;  // kSilent: the id plays nothing
    // Silent rows leave the factor and the loop flag at these defaults; the test moves on to the
    // next row before it reads either.
    double factor = 0;
    bool loops = false;
};

// Fills the first three fields of a row from one spelling: ROW(4, SOUND_CLICK) becomes 4,
// "SOUND_CLICK", L4::SOUND_CLICK. The level must be a literal digit, as it is pasted onto L to
// pick the class alias. A name the level does not declare fails to compile.
#define ROW(level, name) level, #name, L##level::name

// The ids come from the level classes while assets, factors and loop flags are written by hand, so
// a change on either side alone fails the test. Each row is played on its own mixer, so the order
// of the rows does not matter.
const Row kTrickyRows[] = {
    {ROW(4, SOUND_SMALLDUCK_SQUEAK), "SmallDuckSqueak_Level4", 5, kLoops},
    {ROW(5, SOUND_SMALLDUCK_SQUEAK), "SmallDuckSqueak_Level5", 5, kOnce},
    {ROW(7, SOUND_SMALLDUCK_SQUEAK), "SmallDuckSqueak_Level7", 1, kOnce},
    {ROW(9, SOUND_SMALLDUCK_SQUEAK), "SmallDuckSqueak_Level9", 1, kOnce},
    {ROW(6, SOUND_POMSY_TALK), "PomsyTalk_Level6", 1, kOnce},
    {ROW(7, SOUND_POMSY_TALK), "PomsyTalk_Level7", 1, kLoops},
    {ROW(8, SOUND_POMSY_TALK), "PomsyTalk_Level8", 1, kOnce},
    {ROW(9, SOUND_POMSY_TALK), "PomsyTalk_Level9", 1, kLoops},
    {ROW(1, SOUND_POMSYTALK), "PomsyTalk", 1, kLoops},
    {ROW(5, SOUND_POMSY_SHOPDONE), "PomsyTalk", 1, kLoops},
    {ROW(3, SOUND_DUCKEAT), "DuckEat", 2, kOnce},
    {ROW(4, SOUND_DUCKEAT), "DuckEat", 1.5, kLoops},
    {ROW(8, SOUND_SOB), "sobbingSound_Level8", 2, kLoops},
    {ROW(8, SOUND_BRISASOBB), "BrisaSobbing_Level8", 1, kOnce},
    {ROW(1, SOUND_SELECTION), "SelectionSound", 4, kOnce},
    {ROW(6, SOUND_SELECTION), "SelectionSound_Level6", 1, kOnce},
    {ROW(4, SOUND_CLICK), "ClickSound_Level4", 2, kOnce},
    {ROW(6, SOUND_CLICK), "ClickSound_Level6", 1, kOnce},

    // Level 1's "no" is the hurray sound, and its hurray is silent.
    {ROW(1, SOUND_NO), "HurraySound", 1, kOnce},
    {ROW(1, SOUND_HURRAY), kSilent},
    {ROW(3, SOUND_NO), kSilent},
    {ROW(3, SOUND_HURRAY), "HurraySound", 1, kOnce},
    {ROW(5, SOUND_NO), "No_Level5", 1, kOnce},
    {ROW(8, SOUND_HURRAY), "HurraySound_Level8", 1, kOnce},
    {ROW(9, SOUND_NO), "NoSound_Level9", 1, kOnce},

    // Sounding in one level, silent in another.
    {ROW(1, SOUND_DUCK_POSITIVE), kSilent},
    {ROW(5, SOUND_DUCK_POSITIVE), "duck_positive_Level5", 1, kOnce},
    {ROW(1, SOUND_DISAPPEAR_PANEL), "DisappearPanel_Marshlet", 1, kOnce},
    {ROW(2, SOUND_DISAPPEAR_PANEL), kSilent},
    {ROW(3, SOUND_DISAPPEAR_PANEL), "DisappearPanel_Level3", 1, kOnce},
    {ROW(4, SOUND_DISAPPEAR_PANEL), kSilent},
    {ROW(1, SOUND_SPEND_DUCK_TOYS), "SpendDuckToys_Marshlet", 1, kOnce},
    {ROW(3, SOUND_SPEND_DUCK_TOYS), "SpendDuckToys_Level3", 1, kOnce},
    {ROW(4, SOUND_SPEND_DUCK_TOYS), kSilent},
    {ROW(3, SOUND_SHAKE), kSilent},
    {ROW(5, SOUND_SHAKE), kSilent},
    {ROW(6, SOUND_SHAKE), "ShakeSound_Level6", 2, kOnce},
    {ROW(6, SOUND_POMSY_THANKU), "PomsyThanq_Level6", 1, kOnce},
    {ROW(9, SOUND_POMSY_THANKU), kSilent},
    {ROW(9, SOUND_POMSY_GMDAD), kSilent},
    {ROW(9, SOUND_POMSY_GMDUCK), kSilent},
    {ROW(9, SOUND_LETS_GO_OUTSIDE), kSilent},
    {ROW(1, SOUND_DUCK_SCREAM), kSilent},
    {ROW(2, SOUND_OUTINDUSTBIN), kSilent},
    {ROW(3, SOUND_LOLLYPOP), kSilent},
    {ROW(5, SOUND_MOM1), kSilent},
    {ROW(5, SOUND_MOM_THANKU), kSilent},

    // The largest factors, heard above the asset's own level.
    {ROW(5, SOUND_CHAIN), "ChainMovementTwo_Level5", 5, kOnce},
    {ROW(3, SOUND_HANDSHOWER), "handShower_Level3", 3, kLoops},
    {ROW(2, SOUND_DUCKLING_CRY), "DuckCryDuckling_Level2", 2.5, kOnce},
    // A dance tune is an effect that plays once.
    {ROW(2, SOUND_MUSIC_3), "Music_3_Level2", 0.4, kOnce},
    // Another level's asset.
    {ROW(3, SOUND_TASK_UP), "TaskUpAppear_Level1", 1, kOnce},

    // Spelled as the game spells them.
    {ROW(1, SOUND_POMSY_SCRARED), "PomsyScared_Level1", 1, kOnce},
    {ROW(2, SOUND_DUSTBIN), "DustbinrSound", 1, kOnce},
    {ROW(5, SOUND_DROWER), "drowerOPen_Level5", 1, kOnce},
    {ROW(5, SOUND_DOLLER_SND), "dollersnd_Level5", 2, kOnce},
    {ROW(5, SOUND_YOU_GO_AND_ENJOY_SHOPPING), "YouGoAndEjoyShopping_Level5", 1, kOnce},
    {ROW(7, SOUND_NUT_BOLD_FIX), "NutBold_Level7", 1, kOnce},
};

// Each row goes through one sequence whose order matters: a first play, a level change while it
// sounds, a replay after a little time, and a long wait. Each step's events are taken before the
// next, so every comparison sees that step alone.
TEST(LevelCatalogues, TrickyRowsSoundAsTheirLevelSays) {
    for (const Row& row : kTrickyRows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " " + row.name);
        const Level& lv = level(row.level);
        RecordingMixer mixer;
        auto catalogue = lv.make(mixer);

        catalogue->playSound(row.id);
        if (row.asset.empty()) {
            EXPECT_EQ(mixer.takeEvents(), Events{});
            EXPECT_EQ(catalogue->effect(row.id), nullptr);
            continue;
        }
        EXPECT_EQ(mixer.takeEvents(), Events{play(row.asset)});

        // With the effects master at 1 the channel carries the bare factor.
        catalogue->setSoundVolume(100);
        EXPECT_EQ(mixer.takeEvents(), Events{volumeEvent(row.asset, row.factor)});

        // Played again while it runs: a loop goes on, a one-shot restarts.
        mixer.advance(10);
        catalogue->playSound(row.id);
        const Events replayed = row.loops ? Events{} : Events{stop(row.asset), play(row.asset)};
        EXPECT_EQ(mixer.takeEvents(), replayed);

        // Past the asset's end only a loop is still sounding.
        mixer.advance(5 * RecordingMixer::kDefaultAssetLengthMs);
        EXPECT_EQ(mixer.playingCount(), row.loops ? 1 : 0);
    }
}

// A start with its level, as takeEventsWithVolumes() reports it: a factor of 0.2 on IngameSound1
// reads "play:IngameSound1=0.20".
std::string startsAt(std::string_view asset, double volume) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", volume);
    return "play:" + std::string(asset) + "=" + buf;
}

// Every row, played with the masters up: it starts its own asset at its own
// factor, and after five of its lengths only a looping one still sounds.
TEST(LevelCatalogues, EveryRowPlaysItsAssetAtItsFactor) {
    // The flag chooses between playMusic and playSound, since tracks and effects are numbered
    // separately and the same id can mean one of each.
    auto check = [](const catalogue_rows::PlayedRow& row, bool track) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " " + row.name);
        RecordingMixer mixer;
        auto catalogue = level(row.level).make(mixer);
        // Both masters go to 1 before the play, so the starting level is already the bare factor.
        // The tricky rows raise the master afterwards and so cover the other path, a change to a
        // sounding channel.
        catalogue->setSoundVolume(100);
        catalogue->setMusicVolume(100);
        // Drops whatever the two setters may have logged, leaving the play's events alone for the
        // comparison.
        mixer.takeEvents();
        if (track)
            catalogue->playMusic(row.id);
        else
            catalogue->playSound(row.id);
        EXPECT_EQ(mixer.takeEventsWithVolumes(), Events{startsAt(row.asset, row.factor)});
        mixer.advance(5 * RecordingMixer::kDefaultAssetLengthMs);
        EXPECT_EQ(mixer.playingCount(), row.loops ? 1 : 0);
    };
    for (const auto& row : catalogue_rows::kTracks) check(row, true);
    for (const auto& row : catalogue_rows::kEffects) check(row, false);

    // The list holds each level's every sounding id.
    for (const Level& lv : kLevels) {
        // The checks above only visit rows that exist, so a sound missing from the list would go
        // unnoticed; comparing the counts with the table closes that gap.
        std::size_t tracks = 0, effects = 0;
        // The comparison adds 1 for a row of this level and 0 for any other.
        for (const auto& row : catalogue_rows::kTracks) tracks += row.level == lv.number;
        for (const auto& row : catalogue_rows::kEffects) effects += row.level == lv.number;
        EXPECT_EQ(tracks, lv.table().tracks.size()) << "level " << lv.number;
        EXPECT_EQ(effects, lv.table().effects.size()) << "level " << lv.number;
    }
}

// Has no loop flag, because every track must loop.
struct TrackRow {
    int level;
    const char* name;
    int id;
    std::string_view asset;
    double factor;
};

// A short hand-written list, separate from catalogue_rows::kTracks, which is always named in full
// here. It shows how far one name varies: MUSIC_INGAME1 has a factor of 0.2 in level 1, 0.6 in
// level 2, 0.1 in level 3 and 0.4 in level 5.
const TrackRow kTracks[] = {
    {ROW(1, MUSIC_INGAME1), "IngameSound1", 0.2},
    {ROW(1, MUSIC_INGAME1_A), "IngameSound1", 0.1},
    {ROW(2, MUSIC_INGAME1), "IngameSound2", 0.6},
    {ROW(3, MUSIC_INGAME1), "IngameSound1_Level3", 0.1},
    {ROW(4, MUSIC_INGAME4), "IngameSound4", 0.2},
    {ROW(5, MUSIC_INGAME1), "IngameSound1", 0.4},
    {ROW(6, MUSIC_INGAME6), "IngameSound_Level6", 0.6},
    {ROW(7, MUSIC_INGAME7), "IngameSound_Level7", 0.6},
    {ROW(8, MUSIC_INGAME8), "IngameSound_Level8", 0.4},
    {ROW(8, MUSIC_INGAME8_2), "IngameSound6_Level8", 0.4},
    {ROW(9, MUSIC_INGAME9), "IngameSound_Level9", 0.6},
};

// Plays each track at the default master, then raises the master to 1 so that the logged level is
// the factor itself. One channel still playing after five asset lengths proves the loop.
TEST(LevelCatalogues, TracksPlayTheirAssetAtTheirFactorAndLoop) {
    for (const TrackRow& row : kTracks) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " " + row.name);
        RecordingMixer mixer;
        auto catalogue = level(row.level).make(mixer);
        catalogue->playMusic(row.id);
        EXPECT_EQ(mixer.takeEvents(), Events{play(row.asset)});
        catalogue->setMusicVolume(100);
        EXPECT_EQ(mixer.takeEvents(), Events{volumeEvent(row.asset, row.factor)});
        mixer.advance(5 * RecordingMixer::kDefaultAssetLengthMs);
        EXPECT_EQ(mixer.playingCount(), 1);
    }
}

// Music gives way to music: starting the second track stops the first, even though both use the
// same asset. Effects differ, as several of them can sound together.
TEST(LevelCatalogues, LevelOnesTwoTracksAreOneAssetAtTwoLevels) {
    RecordingMixer mixer;
    L1 catalogue(mixer);
    catalogue.setMusicVolume(100);
    catalogue.playMusic(L1::MUSIC_INGAME1);
    // Puts the first track well into its run, so the restart seen below is a real change of track
    // and not a replay at position 0.
    mixer.advance(300);
    mixer.takeEvents();

    catalogue.playMusic(L1::MUSIC_INGAME1_A);
    EXPECT_EQ(mixer.takeEvents(), (Events{stop("IngameSound1"), play("IngameSound1")}));
    // The play event carries no level, so the master is set again, to the value it already has, to
    // make the channel's level appear in the log. A single event of 1 times 0.1 also shows that
    // the stopped track gets no volume.
    catalogue.setMusicVolume(100);
    EXPECT_EQ(mixer.takeEvents(), Events{volumeEvent("IngameSound1", 0.1)});
    EXPECT_EQ(mixer.playingCount(), 1);
}

// Ids that share one asset: each is a sound of its own on its own channel.
struct Family {
    int level;
    std::string_view asset;
    // Needs at least two different ids, since the test replays the last and stops the first as
    // separate sounds. The number of ids must also equal the number of effects in the level's
    // table that use the asset.
    std::vector<int> ids;
};

// Must name every asset that several effects of a level share, in one row per level and asset.
// NoOtherAssetIsSharedWithinALevel fails on a missing row as well as on one whose asset is no
// longer shared.
const Family kFamilies[] = {
    {1, "LaughSound", {L1::SOUND_LAUGH, L1::SOUND_WELLAUGH}},
    {1, "BunnySobbing_Marshlet", {L1::SOUND_BUNNYSOB, L1::SOUND_BUNNY_TENSE}},
    {1, "CatWatch_Marshlet", {L1::SOUND_CATLAUGH, L1::SOUND_CAT_WATCH}},
    {2, "LaughSound", {L2::SOUND_LAUGH, L2::SOUND_WELLAUGH}},
    {3, "LaughSound", {L3::SOUND_LAUGH, L3::SOUND_WELLAUGH}},
    {3, "DuckFunny1", {L3::SOUND_DUCKFUNNY1, L3::SOUND_MUMMAFUNNY}},
    {4, "LaughSound", {L4::SOUND_LAUGH, L4::SOUND_WELLAUGH}},
    {5, "LaughSound", {L5::SOUND_LAUGH, L5::SOUND_WELLAUGH}},
    {5, "PomsyTalk", {L5::SOUND_POMSYTALK, L5::SOUND_POMSY_SHOPDONE}},
    {6, "LaughSound_Level6", {L6::SOUND_LAUGH, L6::SOUND_ENDLAUGH, L6::SOUND_WELLAUGH}},
    {7, "LaughSound_Level7", {L7::SOUND_LAUGH, L7::SOUND_WELLAUGH}},
    {8, "LaughSound_Level8", {L8::SOUND_LAUGH, L8::SOUND_WELLAUGH}},
    {8, "HurraySound_Level8", {L8::SOUND_HURRAY, L8::SOUND_STEP3_POMSY_HURRAYHOUSE}},
    {9, "LaughSound_Level9", {L9::SOUND_LAUGH, L9::SOUND_WELLAUGH}},
    {9, "WatchSound_Level9", {L9::SOUND_WATCH, L9::SOUND_WATCH1, L9::SOUND_WATCH2}},
    {9, "TensedSound_Level9", {L9::SOUND_TENSED, L9::SOUND_TENSED1, L9::SOUND_TENSED2}},
    {9, "sobbingSound_Level9", {L9::SOUND_SOB, L9::SOUND_SOB1, L9::SOUND_SOB2}},
};

TEST(LevelCatalogues, OneAssetUnderSeveralIdsIsSeveralSounds) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE("level " + std::to_string(family.level) + " " + std::string(family.asset));
        RecordingMixer mixer;
        auto catalogue = level(family.level).make(mixer);

        // No time passes between these plays. The single play event for each id shows that it
        // neither stopped nor reused the channel of the id before it.
        for (int id : family.ids) {
            catalogue->playSound(id);
            EXPECT_EQ(mixer.takeEvents(), Events{play(family.asset)}) << "id " << id;
        }
        const int all = static_cast<int>(family.ids.size());
        EXPECT_EQ(mixer.playingCount(), all);

        // Playing one again cuts none of the others short, and stopping one
        // leaves the others sounding.
        mixer.advance(10);
        // A one-shot restarts on a fresh channel and a loop may go on or restart; in each case the
        // number of sounding channels stays the same.
        catalogue->playSound(family.ids.back());
        EXPECT_EQ(mixer.playingCount(), all);
        // The replay's events depend on whether the sound loops, so they are dropped and only the
        // count above is checked.
        mixer.takeEvents();
        // Stops the first id after the last was replayed, so a stop that went by asset or by
        // latest channel would leave the wrong count.
        catalogue->stopSound(family.ids.front());
        EXPECT_EQ(mixer.takeEvents(), Events{stop(family.asset)});
        EXPECT_EQ(mixer.playingCount(), all - 1);
    }
}

TEST(LevelCatalogues, NoOtherAssetIsSharedWithinALevel) {
    for (const Level& lv : kLevels) {
        SCOPED_TRACE("level " + std::to_string(lv.number));
        std::multiset<std::string_view> assets;
        // Only effects are gathered. Level 1's two tracks on IngameSound1 are therefore not
        // counted as sharing; they have a test of their own.
        for (const SoundEntry& e : lv.table().effects) assets.insert(e.asset);

        std::set<std::string_view> shared;
        // The multiset yields a shared asset once for each of its ids, and the set folds these
        // into one entry.
        for (std::string_view a : assets)
            if (assets.count(a) > 1) shared.insert(a);
        std::set<std::string_view> expected;
        for (const Family& family : kFamilies) {
            if (family.level != lv.number) continue;
            expected.insert(family.asset);
            // Checks the size of the family as well as its existence: level 6's laugh has three
            // ids, so its asset must occur exactly three times in the table.
            EXPECT_EQ(assets.count(family.asset), family.ids.size()) << family.asset;
        }
        // Equality works in both directions: sharing that kFamilies does not list fails, and so
        // does a listed family that the table no longer shares.
        EXPECT_EQ(shared, expected);
    }
}

}  // namespace
}  // namespace audio
