#pragma once
// The names an activity's story compares with: the demands it asks and
// tests, the labels of its clips it reads, the instances it tells apart and
// the scenes and states of its own story. Each is declared once, in the activity's
// table (its levelN_names.hpp), and the story names the table's members,
// never a bare string, so a misspelt name does not compile. The table is
// held against the loaded art when the activity starts: a demand or label
// that no clip class has, or an instance that no class places, stops the
// start with a message naming it; so does a label declared absent that the
// art has come to hold (it is a plain label now).
//
//   struct Step2Names : StepNames {
//       const StepName sponge = demand("sponge"), tap = demand("tap");
//       const StepName wash = label("wash");
//   };
//   const Step2Names& N = namesOf<Step2Names>();  // a member of the activity
//   ...  if (H.is(N.sponge) && labelOf(N.duck) == N.wash) ...

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ClassSpace;
}

namespace activities {

enum class NameKind {
    Demand,       // a demand its bubble shows: a label of the bubble's picture
    Wish,         // a demand no bubble shows: the story's own, named nowhere in the art
    Label,        // a label of one of the activity's clips
    AbsentLabel,  // a label the game's rules name that this level's art lacks: it never matches
    Instance,     // an instance name of the activity's art
    Path,         // instances below one another ("trolly/mc1"): each an instance of the art
    Scene,        // a scene or state of the story's own, named nowhere in the art
};

// One declared name; it passes wherever a name string is taken and compares
// with the strings the runtime gives (a clip's label, a demand, a press).
class StepName {
public:
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT: a name reads as its text
    friend bool operator==(const StepName& name, std::string_view text) { return name.text_ == text; }
    friend bool operator==(const StepName& a, const StepName& b) { return a.text_ == b.text_; }
    friend std::string operator+(const std::string& a, const StepName& b) { return a + b.text_; }
    friend std::string operator+(const StepName& a, const std::string& b) { return a.text_ + b; }

private:
    friend class StepNames;
    explicit StepName(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// What a story call takes for an instance, a path below the step or a
// label: a declared name, or a name the story holds at run time (the pressed
// instance, a label kept in the board, a path joined from declared names).
// A string literal is neither and does not compile: a name the story spells
// out is declared in its table, which the activity's start holds against the
// art, so a misspelling never waits for its moment to be played.
class Named {
public:
    Named(const StepName& name) : text_(name.str()) {}  // NOLINT: a declared name passes as it is
    Named(const std::string& text) : text_(text) {}      // NOLINT: a name the game holds at run time
    Named(const char*) = delete;                         // a bare literal: declare it in the names table
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT: reads as its text

private:
    const std::string& text_;
};

// An activity's table: it derives from this and declares each name as a
// member (`const StepName x = demand("x");`), which also lists it here.
class StepNames {
public:
    struct Entry {
        NameKind kind;
        std::string text;
    };
    const std::vector<Entry>& entries() const { return entries_; }

    StepNames() = default;
    StepNames(const StepNames&) = delete;
    StepNames& operator=(const StepNames&) = delete;

protected:
    StepName demand(std::string text) { return declare(NameKind::Demand, std::move(text)); }
    StepName wish(std::string text) { return declare(NameKind::Wish, std::move(text)); }
    StepName label(std::string text) { return declare(NameKind::Label, std::move(text)); }
    StepName absentLabel(std::string text) { return declare(NameKind::AbsentLabel, std::move(text)); }
    StepName instance(std::string text) { return declare(NameKind::Instance, std::move(text)); }
    StepName path(std::string text) { return declare(NameKind::Path, std::move(text)); }
    StepName scene(std::string text) { return declare(NameKind::Scene, std::move(text)); }

private:
    StepName declare(NameKind kind, std::string text);
    std::vector<Entry> entries_;
};

// The one table of its type, made at its first use.
template <class Table>
const Table& namesOf() {
    static const Table table;
    return table;
}

// One message per declared name the loaded art lacks, and per name declared
// twice, e.g. `Step5_Marshlet: the label "onFlor" of its names table is no
// label of any loaded clip class (mend the spelling, or add the label to the
// art)`. Empty when all is there.
std::vector<std::string> missingNames(const StepNames& names, const platform::ClassSpace& art,
                                      const std::string& activity);

}  // namespace activities
