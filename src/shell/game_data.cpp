#include "shell/game_data.hpp"

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/services/local_storage.hpp"

namespace shell {

namespace {

using G = GameData_SWCClass;
using Field = std::variant<bool G::*, std::int32_t G::*, double G::*>;

struct RecordKey {
    const char* key;
    Field field;
};

// The order of every save.
const std::array<RecordKey, 19> kKeys{{
    {"numberOfDiamonds", &G::TotalDiamonds},
    {"bonus", &G::getOneTimeBonus},
    {"isLevel1Played", &G::isLevel1Done},
    {"isLevel2Played", &G::isLevel2Done},
    {"isLevel3Played", &G::isLevel3Done},
    {"isLevel4Played", &G::isLevel4Done},
    {"isLevel5Played", &G::isLevel5Done},
    {"isLevel6Played", &G::isLevel6Done},
    {"isLevel7Played", &G::isLevel7Done},
    {"isLevel8Played", &G::isLevel8Done},
    {"isLevel9Played", &G::isLevel9Done},
    {"SpinTimerStarted1", &G::Spin_Timer_Started1},
    {"FreeSpinStart", &G::Free_Spin_Start},
    {"FreeSpinEnd", &G::Free_Spin_End},
    {"FreeSpinCount", &G::Free_Spin_Count},
    {"SpinTimerStarted2", &G::Spin_Timer_Started2},
    {"VideoSpinStart", &G::Video_Spin_Start},
    {"VideoSpinEnd", &G::Video_Spin_End},
    {"VideoSpinCount", &G::Video_Spin_Count},
}};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The conversions of a load. A number read into a flag is true unless it is
// 0 or NaN; a real read into an integer is truncated toward zero (NaN and
// infinities give 0, reals beyond 32 bits stop at its ends); a value of a
// kind with no conversion gives what a missing key gives. Each sets
// `converted` when the stored value was of another kind, so the load can
// say so.
std::string storedText(const platform::StoredValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "flag true" : "flag false";
    if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
    double d = std::get<double>(v);
    if (std::isnan(d)) return "real NaN";
    std::ostringstream out;
    out << "real " << std::setprecision(17) << d;
    return out.str();
}

bool toFlag(const std::optional<platform::StoredValue>& v, bool* converted) {
    if (!v) return false;
    if (auto* b = std::get_if<bool>(&*v)) return *b;
    *converted = true;
    if (auto* i = std::get_if<std::int32_t>(&*v)) return *i != 0;
    double d = std::get<double>(*v);
    return !(d == 0 || std::isnan(d));
}

std::int32_t toInteger(const std::optional<platform::StoredValue>& v, bool* converted) {
    if (!v) return 0;
    if (auto* i = std::get_if<std::int32_t>(&*v)) return *i;
    *converted = true;
    if (auto* d = std::get_if<double>(&*v)) {
        if (!std::isfinite(*d)) return 0;
        double t = std::trunc(*d);
        if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return std::numeric_limits<std::int32_t>::max();
        if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(t);
    }
    return 0;
}

double toReal(const std::optional<platform::StoredValue>& v, bool* converted) {
    if (!v) return kNaN;
    if (auto* d = std::get_if<double>(&*v)) return *d;
    *converted = true;
    if (auto* i = std::get_if<std::int32_t>(&*v)) return *i;
    return kNaN;
}

}  // namespace

GameData_SWCClass::GameData_SWCClass(platform::LocalStorage& storage, std::ostream* errors)
    : storage_(storage), errors_(errors ? errors : &std::cerr) {}

void GameData_SWCClass::initSharedObject() {
    record_ = &storage_.open(kRecordName);
    std::string problem = storage_.loadProblem(kRecordName);
    if (!problem.empty()) *errors_ << problem << '\n';
    // First run: the fields already hold the first-run values, and the save
    // below writes them.
    if (!record_->keys().empty()) load();
    keptDiamonds_ = TotalDiamonds;
    updateSharedObject();
}

void GameData_SWCClass::load() {
    auto report = [&](const char* key, const platform::StoredValue& stored, const std::string& became) {
        *errors_ << "storage: " << kRecordName << ": " << key << " held " << storedText(stored) << ", read as "
                 << became << '\n';
    };
    bool anyConverted = false;
    for (const auto& k : kKeys) {
        auto v = record_->get(k.key);
        bool converted = false;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, bool>)
                    this->*member = toFlag(v, &converted);
                else if constexpr (std::is_same_v<T, std::int32_t>) {
                    this->*member = toInteger(v, &converted);
                    // Coins are only ever earned: a total below 0 is damage,
                    // and a child must never see one.
                    if (member == &G::TotalDiamonds && TotalDiamonds < 0) {
                        TotalDiamonds = 0;
                        converted = true;
                    }
                } else
                    this->*member = toReal(v, &converted);
                if (converted) report(k.key, *v, storedText(platform::StoredValue(this->*member)));
            },
            k.field);
        anyConverted = anyConverted || converted;
    }
    // The save that follows writes the values as read: the file as it was is
    // kept for whoever wants to see what it held.
    if (anyConverted)
        if (std::string kept = record_->keepOriginalAside(); !kept.empty()) *errors_ << kept << '\n';
}

void GameData_SWCClass::updateSharedObject() {
    if (!record_) return;
    const platform::WriteTurn turn = record_->checkTurn();
    if (!turn.news.empty()) *errors_ << turn.news << '\n';
    if (turn.tookOver) foldIntoStored();
    // Keys of ours come first in their fixed order, whatever order the file
    // had; keys that are not ours are kept after them.
    std::vector<platform::StoredEntry> others;
    for (const auto& key : record_->keys()) {
        bool ours = false;
        for (const auto& k : kKeys) ours = ours || key == k.key;
        if (!ours) others.push_back({key, *record_->get(key)});
    }
    record_->clear();
    for (const auto& k : kKeys)
        std::visit([&](auto member) { record_->set(k.key, platform::StoredValue(this->*member)); }, k.field);
    for (const auto& e : others) record_->set(e.key, e.value);

    // The storage says what becomes of the progress.
    std::string error;
    if (!record_->flush(&error)) *errors_ << error << '\n';
    if (turn.kept) keptDiamonds_ = TotalDiamonds;
}

void GameData_SWCClass::foldIntoStored() {
    if (record_->keys().empty()) return;  // nothing saved there yet: this game's progress is all of it
    // This game's progress since its saves last reached storage, on top of
    // what the other game left there.
    const std::int64_t earned = std::max<std::int64_t>(0, std::int64_t{TotalDiamonds} - keptDiamonds_);
    std::array<bool, 9> done{};
    for (int n = 1; n <= 9; ++n) done[static_cast<std::size_t>(n - 1)] = levelDone(n);
    const bool bonusDue = getOneTimeBonus;
    load();
    addDiamonds(static_cast<std::int32_t>(std::min<std::int64_t>(earned, std::numeric_limits<std::int32_t>::max())));
    for (int n = 1; n <= 9; ++n) levelDone(n) = levelDone(n) || done[static_cast<std::size_t>(n - 1)];
    getOneTimeBonus = getOneTimeBonus && bonusDue;
}

void GameData_SWCClass::addDiamonds(std::int32_t coins) {
    std::int64_t sum = static_cast<std::int64_t>(TotalDiamonds) + coins;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
    TotalDiamonds = static_cast<std::int32_t>(sum);
}

bool& GameData_SWCClass::levelDone(int n) {
    static constexpr std::array<bool G::*, 9> flags{&G::isLevel1Done, &G::isLevel2Done, &G::isLevel3Done,
                                                    &G::isLevel4Done, &G::isLevel5Done, &G::isLevel6Done,
                                                    &G::isLevel7Done, &G::isLevel8Done, &G::isLevel9Done};
    if (n < 1 || n > 9) throw std::out_of_range("levelDone: there are levels 1 to 9, not " + std::to_string(n));
    return this->*flags[static_cast<std::size_t>(n - 1)];
}

bool& GameData_SWCClass::returnFrom(int n) {
    static constexpr std::array<bool G::*, 8> flags{&G::isReturnL1, &G::isReturnL2, &G::isReturnL3,
                                                    &G::isReturnL4, &G::isReturnL5, &G::isReturnL6,
                                                    &G::isReturnL7, &G::isReturnL8};
    if (n < 1 || n > 8) throw std::out_of_range("returnFrom: levels 1 to 8 have return flags, not " + std::to_string(n));
    return this->*flags[static_cast<std::size_t>(n - 1)];
}

}  // namespace shell
