/*
 * Turns a JSON rule file into an ordered rule list and answers which look a clip gets. load()
 * hands the text to parse(), which reads the motions first because poses and rules keep pointers
 * to them. find() takes the first rule whose conditions hold, and figureLook() adds the first
 * fitting pose when that rule names a figure. Answers are remembered, misses included, and point
 * into the table, so the table must outlive whoever holds one.
 */
#include "platform/sdl/look_table.hpp"

#include <nlohmann/json.hpp>

#include "platform/services/file_io.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace platform {

namespace {

using nlohmann::json;

// A missing key gives an empty list, which anyMatch() takes as no condition, so a rule restricts
// only what it mentions. A lone string counts as a list of one; a value of another type throws and
// fails the whole parse.
std::vector<std::string> patterns(const json& rule, const char* key) {
    std::vector<std::string> out;
    if (!rule.contains(key)) return out;
    const json& v = rule.at(key);
    if (v.is_string()) {
        out.push_back(v.get<std::string>());
    } else if (v.is_array()) {
        for (const auto& p : v) out.push_back(p.get<std::string>());
    } else {
        throw std::runtime_error(std::string("\"") + key + "\" must be a pattern or a list of patterns");
    }
    return out;
}

bool anyMatch(const std::vector<std::string>& pats, std::string_view text) {
    if (pats.empty()) return true;
    for (const auto& p : pats)
        if (globMatch(p, text)) return true;
    return false;
}

std::vector<std::string> words(const json& rule, const char* key) {
    std::vector<std::string> out;
    if (rule.contains(key))
        for (const auto& g : rule.at(key)) out.push_back(g.get<std::string>());
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for the negative values that bytes above 127 have
    // where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

Motion readMotion(const json& keys) {
    std::vector<MotionKey> out;
    for (const auto& k : keys) {
        MotionKey key;
        // Only "frame" is required, and a key without it throws; the other numbers fall back to 0,
        // or to 1 for sx and sy.
        key.frame = k.at("frame").get<int>();
        key.pose.dx = k.value("dx", 0.0);
        key.pose.dy = k.value("dy", 0.0);
        key.pose.sx = k.value("sx", 1.0);
        key.pose.sy = k.value("sy", 1.0);
        key.pose.turn = k.value("turn", 0.0);
        out.push_back(key);
    }
    return Motion(std::move(out));
}

}  // namespace

// Matches without recursion by remembering the latest '*' and where in the text its run ends. On a
// mismatch that run takes one more character and matching resumes just after the star. With "*ab"
// on "aab", the first 'a' matches, 'b' fails against the second 'a', the star takes one character,
// and "ab" then fits. Both pattern and text must be used up.
bool globMatch(std::string_view p, std::string_view t) {
    std::size_t pi = 0, ti = 0, star = std::string_view::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == t[ti])) {
            ++pi;
            ++ti;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ti;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

namespace {

// "#RRGGBB", as the art files write colours.
std::uint32_t parseColour(const std::string& text) {
    // Checked in full first because stoul stops quietly at a bad digit: "#12zz34" would read as
    // 0x12.
    bool ok = text.size() == 7 && text[0] == '#' &&
              std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!ok) throw std::runtime_error("\"colour\" is \"#RRGGBB\", not \"" + text + "\"");
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

}  // namespace

// Appends, so whatever the caller already has in `key` stays in front. Drawing "bird" showing
// "hat" and hiding "wing" gives "bird+hat-wing". Order counts, and looks that differ only in tint
// or opacity give the same key.
void Look::appendVariantKey(std::string& key) const {
    key += drawing;
    for (const auto& s : show) (key += '+') += s;
    for (const auto& h : hide) (key += '-') += h;
    if (stretch) key += "#stretch";
}

LookTable LookTable::parse(const std::string& text, std::string* error) {
    LookTable table;
    // Still 0 while motions, poses and bar names are read, so an error there carries no rule
    // number; rules count from 1.
    std::size_t ruleIndex = 0;
    try {
        json doc = json::parse(text);
        const json motions = doc.value("motions", json::object());
        for (const auto& [name, keys] : motions.items()) table.motions_[name] = readMotion(keys);
        // Null when no motion is asked for; an unknown name throws, so a misspelling shows at load
        // time.
        auto motionNamed = [&](const json& r) -> const Motion* {
            if (!r.contains("motion")) return nullptr;
            auto m = table.motions_.find(r.at("motion").get<std::string>());
            if (m == table.motions_.end())
                throw std::runtime_error("no motion \"" + r.at("motion").get<std::string>() + "\"");
            return &m->second;
        };
        const json poses = doc.value("poses", json::array());
        for (const auto& p : poses) {
            Pose pose;
            // Lowered here because find() lowers the clip's names before trying hints. "hint" and
            // "who" therefore ignore case, while the class, name and label patterns don't.
            for (const auto& h : patterns(p, "hint")) pose.hint.push_back(lower(h));
            pose.show = words(p, "show");
            pose.hide = words(p, "hide");
            pose.motion = motionNamed(p);
            table.poses_.push_back(std::move(pose));
        }
        table.barNames_ = words(doc, "bar");
        for (const auto& r : doc.at("rules")) {
            ++ruleIndex;
            Rule rule;
            rule.className = patterns(r, "class");
            rule.name = patterns(r, "name");
            rule.label = patterns(r, "label");
            rule.parentClass = patterns(r, "parentClass");
            rule.parentLabel = patterns(r, "parentLabel");
            rule.parentName = patterns(r, "parentName");
            for (const auto& h : patterns(r, "hint")) rule.hint.push_back(lower(h));
            for (const auto& h : patterns(r, "who")) rule.who.push_back(lower(h));
            rule.figure = r.contains("figure");
            Look& look = rule.look;
            std::string draw = r.value("draw", std::string());
            if (draw == "nothing") {
                look.kind = Look::Kind::Nothing;
            } else if (draw == "box") {
                look.kind = Look::Kind::Placeholder;
            } else if (!draw.empty()) {
                throw std::runtime_error("\"draw\" is \"nothing\" or \"box\", not \"" + draw + "\"");
            } else {
                look.kind = Look::Kind::Drawing;
                look.drawing = r.at(rule.figure ? "figure" : "drawing").get<std::string>();
            }
            look.show = words(r, "show");
            look.hide = words(r, "hide");
            look.stretch = r.value("stretch", false);
            look.tinted = r.value("tint", false);
            if (r.contains("colour")) {
                look.colour = parseColour(r.at("colour").get<std::string>());
                // A colour implies a tint, even where "tint" is absent or false.
                look.tinted = true;
            }
            look.word = r.value("word", std::string());
            look.caption = r.value("caption", std::string());
            look.captionText = r.value("captionText", false);
            if (r.contains("icon")) {
                auto icon = std::make_shared<Look>();
                icon->kind = Look::Kind::Drawing;
                icon->drawing = r.at("icon").get<std::string>();
                look.icon = std::move(icon);
            }
            // A least of 0 means no growth, so negative values count as none; an opacity of 1.5 is
            // held to 1.
            look.least = std::max(0.0, r.value("least", 0.0));
            look.opacity = std::clamp(r.value("opacity", 1.0), 0.0, 1.0);
            look.inactiveBeforeParentFrame = r.value("inactiveBeforeParentFrame", 0);
            look.hidesBarBelow = r.value("hidesBarBelow", false);
            look.fadesOnLift = r.value("fadesOnLift", false);
            look.hidesChildren = r.value("withChildren", false);
            if (look.hidesChildren && look.kind != Look::Kind::Nothing)
                throw std::runtime_error("\"withChildren\" goes only with \"draw\": \"nothing\"");
            if (r.contains("box")) {
                const json& b = r.at("box");
                look.box = ArtBox{b.at(0).get<double>(), b.at(1).get<double>(), b.at(2).get<double>(),
                                  b.at(3).get<double>(), 0xFFFFFF};
            }
            look.motion = motionNamed(r);
            if (r.contains("idle")) {
                // Wrapped under "motion" so that motionNamed() does the lookup and reports an
                // unknown name in the same way.
                json idle = json::object({{"motion", r.at("idle")}});
                look.idle = motionNamed(idle);
            }
            table.rules_.push_back(std::move(rule));
        }
    } catch (const std::exception& e) {
        if (error) {
            std::ostringstream msg;
            msg << (ruleIndex ? "rule " + std::to_string(ruleIndex) + ": " : std::string()) << e.what();
            *error = msg.str();
        }
        // One bad rule discards the whole table, so callers get either the complete rules or none.
        return {};
    }
    return table;
}

LookTable LookTable::load(const std::string& path, std::string* error) {
    FileRead read = readSmallFile(path, kMaxFileBytes);
    if (read.status != FileRead::Status::Ok) {
        if (error) *error = read.status == FileRead::Status::Missing ? "cannot read " + path : read.error;
        return {};
    }
    std::string why;
    LookTable table = parse(read.contents, &why);
    // Gives messages such as "looks.json: rule 3: ..."; on success *error is left untouched.
    if (!why.empty() && error) *error = path + ": " + why;
    return table;
}

const Look* LookTable::find(const LookQuery& q) const {
    std::string key;
    key.reserve(q.className.size() + q.name.size() + q.label.size() + q.parentClass.size() + q.parentLabel.size() +
                q.parentName.size() + 6);
    for (auto part : {q.className, q.name, q.label, q.parentClass, q.parentLabel, q.parentName}) {
        key += part;
        // The separator keeps different queries apart: without it, class "ab" with name "c" and
        // class "a" with name "bc" would share a key.
        key += '\x1f';
    }
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    const Look* found = nullptr;
    std::string cls = lower(q.className), label = lower(q.label), parentLabel = lower(q.parentLabel);
    std::string parentClass = lower(q.parentClass);
    // An empty label isn't tried, since a lone "*" would match it. The class is tried even when
    // empty.
    auto hinted = [&](const std::vector<std::string>& pats) {
        return pats.empty() || anyMatch(pats, cls) || (!label.empty() && anyMatch(pats, label)) ||
               (!parentLabel.empty() && anyMatch(pats, parentLabel));
    };
    // A clip named "pose" also answers to its parent's class; under another name only its own
    // class counts.
    auto whoMatches = [&](const std::vector<std::string>& pats) {
        return pats.empty() || anyMatch(pats, cls) || (q.name == "pose" && anyMatch(pats, parentClass));
    };
    // The first match wins, so a narrow rule must stand before a broader one.
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const Rule& r = rules_[i];
        if (anyMatch(r.className, q.className) && anyMatch(r.name, q.name) && anyMatch(r.label, q.label) &&
            anyMatch(r.parentClass, q.parentClass) && anyMatch(r.parentLabel, q.parentLabel) &&
            anyMatch(r.parentName, q.parentName) && hinted(r.hint) &&
            whoMatches(r.who)) {
            found = r.figure ? figureLook(i, cls, label, parentLabel) : &r.look;
            break;
        }
    }
    memo_.emplace(std::move(key), found);
    return found;
}

const Look* LookTable::figureLook(std::size_t rule, const std::string& cls, const std::string& label,
                                  const std::string& parentLabel) const {
    std::size_t pose = 0;
    for (; pose < poses_.size(); ++pose) {
        // A pose without hints matches everything, so poses listed after it are never reached.
        const auto& h = poses_[pose].hint;
        if (anyMatch(h, cls) || (!label.empty() && anyMatch(h, label)) ||
            (!parentLabel.empty() && anyMatch(h, parentLabel)))
            break;
    }
    // With no fitting pose the index equals poses_.size(), which is still a usable key: 12 poses
    // give at most 13 looks per rule.
    auto key = std::make_pair(rule, pose);
    auto it = figureLooks_.find(key);
    if (it != figureLooks_.end()) return &it->second;
    Look look = rules_[rule].look;
    if (pose < poses_.size()) {
        const Pose& p = poses_[pose];
        // The pose's parts go after the rule's own, but its motion replaces the rule's, and only
        // if it has one.
        look.show.insert(look.show.end(), p.show.begin(), p.show.end());
        look.hide.insert(look.hide.end(), p.hide.begin(), p.hide.end());
        if (p.motion) look.motion = p.motion;
    }
    // This address is handed out and kept in memo_, so stored entries must not move or be erased.
    return &figureLooks_.emplace(key, std::move(look)).first->second;
}

bool LookTable::isBarName(std::string_view name) const {
    return std::find(barNames_.begin(), barNames_.end(), name) != barNames_.end();
}

std::vector<std::string> LookTable::drawingNames() const {
    // The set drops duplicates and sorts the names. Figures are included, as their name is kept in
    // `drawing`, and icons count even on rules that draw a box or nothing.
    std::set<std::string> names;
    for (const auto& r : rules_)
        if (r.look.kind == Look::Kind::Drawing) names.insert(r.look.drawing);
    for (const auto& r : rules_)
        if (r.look.icon) names.insert(r.look.icon->drawing);
    return {names.begin(), names.end()};
}

}  // namespace platform
