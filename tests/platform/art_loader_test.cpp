/*
 * Feeds art JSON to the loader and checks either the messages it gives or the model it builds.
 * Most tests hand text to parseArt with a file name, which appears in the messages and is compared
 * with the text's "module"; loadArtFile does the same from a path on disk. A rejected input
 * carries messages and no file, so tests check success before they look into the model. Many
 * messages are compared word for word, so a change of wording in the loader has to be made here
 * too.
 */
#include "platform/art/art_loader.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/art/art_fuzz_entry.hpp"

namespace platform {
namespace {

// The last line gets a newline as well, so expected texts below end in one. An empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The fragment has to lie within one message; text that runs from one message into the next is not
// found.
bool mentions(const ArtLoadResult& r, const std::string& fragment) {
    for (const auto& e : r.errors)
        if (e.find(fragment) != std::string::npos) return true;
    return false;
}

// A file around one class "A" of `frames` frames with the given children.
std::string oneClass(const std::string& body) { return R"({"classes": {"A": )" + body + "}}"; }

// Shared by two tables that use the fragment differently: one looks for it inside some message,
// the other takes it as the whole reason between a fixed beginning and end.
struct BadCase {
    const char* what;
    // A std::string rather than a C string, since some inputs hold a NUL byte in the middle or at
    // the end.
    std::string text;
    std::string fragment;
};

TEST(ArtLoader, ReportsEachKindOfProblemNamingFileClassAndFix) {
    // A class without "frames" has one frame, so a child at frame 2 lies outside 1..1. Spans
    // include both ends: [1, 3] and [3, 5] clash at frame 3. In the longer-span case child #1 has
    // no "frames" and so covers 1..9; #4 at 5..6 clashes with it although #2 at 2..3 comes between
    // them, which comparing neighbours alone would miss.
    const std::vector<BadCase> cases = {
        {"not JSON", R"({"classes": )", "art: Level3.json: not JSON: "},
        {"broken UTF-8", "{\"classes\": {\"\xff\": {}}}", "not JSON: "},
        {"number too large", oneClass(R"({"children": [{"class": "A", "x": 1e999}]})"), "not JSON: number overflow"},
        {"not an object", "[]", "the file must be a JSON object"},
        {"no classes", "{}", R"(missing "classes")"},
        {"classes of wrong type", R"({"classes": []})", R"("classes" must be an object of class name -> class (found an array))"},
        {"class of wrong type", R"({"classes": {"A": 3}})", "class A: a class must be an object"},
        {"unnamed class", R"({"classes": {"": {}}})", "a class needs a name"},
        {"frames zero", oneClass(R"({"frames": 0})"), R"(class A: "frames" must be a whole number from 1 to 100000, the class's frame count (found 0))"},
        {"frames over the cap", oneClass(R"({"frames": 100001})"), R"("frames" must be a whole number from 1 to 100000)"},
        {"frames as text", oneClass(R"({"frames": "3"})"), R"((found "3"))"},
        {"frames fractional", oneClass(R"({"frames": 2.5})"), "(found 2.5)"},
        {"label past the end", R"({"classes": {"bubble_sp_12": {"frames": 3, "labels": {"canAct": 4}}}})",
         R"(art: Level3.json: class bubble_sp_12: label "canAct" is at frame 4 but the class has 3 frames (raise "frames" or move the label))"},
        {"label before frame 1", oneClass(R"({"labels": {"x": 0}})"), R"(label "x" is at frame 0 but frames count from 1)"},
        {"label not a number", oneClass(R"({"labels": {"x": "two"}})"), R"(label "x" must be a frame number (found "two"))"},
        {"labels of wrong type", oneClass(R"({"labels": [1]})"), R"("labels" must be an object of label name -> frame)"},
        {"span past the end", oneClass(R"({"frames": 4, "children": [{"name": "hand", "class": "A", "frames": [3, 5]}]})"),
         R"(class A: child "hand": "frames" [3, 5] lies outside the class's frames 1..4 (keep it within 1..4 or raise the class's "frames"))"},
        {"single frame past the end", oneClass(R"({"children": [{"text": "", "frames": 2}]})"),
         R"(class A: child #1: "frames" 2 lies outside the class's frames 1..1)"},
        {"span from frame 0", oneClass(R"({"frames": 4, "children": [{"text": "", "frames": [0, 2]}]})"), "frames count from 1"},
        {"span reversed", oneClass(R"({"frames": 4, "children": [{"text": "", "frames": [3, 2]}]})"),
         R"("frames" [3, 2] is reversed (write [first, last] with first <= last))"},
        {"span malformed", oneClass(R"({"children": [{"text": "", "frames": [1]}]})"),
         R"("frames" must be a frame number or [first, last] of the parent's frames (found an array))"},
        {"unknown child class", oneClass(R"({"children": [{"name": "g", "class": "Ghost"}]})"),
         R"(class A: child "g": class "Ghost" is defined neither in this file nor in a module read before it)"},
        {"clip and text at once", oneClass(R"({"children": [{"class": "A", "text": "x"}]})"), R"(has both "class" and "text")"},
        {"neither clip nor text", oneClass(R"({"children": [{"name": "n"}]})"), R"(child "n": needs "class" (a clip) or "text" (a text field))"},
        {"empty class name", oneClass(R"({"children": [{"class": ""}]})"), R"("class" must be the name of a clip class (found ""))"},
        {"text not a string", oneClass(R"({"children": [{"text": 0}]})"), R"("text" must be a string)"},
        {"name not a string", oneClass(R"({"children": [{"name": 7, "text": ""}]})"), R"(child #1: "name" must be a string)"},
        {"name with a slash", oneClass(R"({"children": [{"name": "a/b", "text": ""}]})"), R"(may not hold "/" or start with "@")"},
        {"same name at one frame", oneClass(R"({"frames": 5, "children": [{"name": "hand", "text": "", "frames": [1, 3]},
                                                                    {"name": "hand", "text": "", "frames": [3, 5]}]})"),
         R"(class A: children #1 and #2 are both named "hand" at frame 3 (a name must be unique)"},
        {"same name, inside a longer span", oneClass(R"({"frames": 9, "children": [{"name": "h", "text": ""},
                                                    {"name": "h", "text": "", "frames": [2, 3]},
                                                    {"name": "x", "text": ""}, {"name": "h", "text": "", "frames": [5, 6]}]})"),
         R"(children #1 and #4 are both named "h" at frames 5..6)"},
        {"negative box", oneClass(R"({"box": {"w": -5, "h": 3}})"), R"(class A: box "w" must not be negative (found -5; 0 draws nothing))"},
        {"box of wrong type", oneClass(R"({"box": 1})"), R"("box" must be an object)"},
        {"colour by name", oneClass(R"({"box": {"color": "red"}})"), R"(box "color" must be "#rrggbb", six hex digits (found "red"))"},
        {"colour with a bad digit", oneClass(R"({"box": {"color": "#12345g"}})"), R"(box "color" must be "#rrggbb")"},
        {"colour too short", oneClass(R"({"children": [{"text": "", "box": {"color": "#fff"}}]})"), R"(child #1: box "color")"},
        {"flag of wrong type", oneClass(R"({"mouseEnabled": "yes"})"), R"(class A: "mouseEnabled" must be true or false (found "yes"))"},
        {"position of wrong type", oneClass(R"({"children": [{"text": "", "x": "10"}]})"), R"("x" must be a number (found "10"))"},
        {"alpha as a percentage", oneClass(R"({"children": [{"text": "", "alpha": 50}]})"), R"("alpha" must be from 0 to 1 (found 50))"},
        {"children of wrong type", oneClass(R"({"children": {}})"), R"("children" must be an array)"},
        {"child of wrong type", oneClass(R"({"children": [3]})"), R"(child #1: a child must be an object)"},
        {"module of another file", R"({"module": "Level2", "classes": {}})", R"("module" is "Level2" but the file is named after "Level3")"},
        {"class given twice", R"({"classes": {"A": {}, "A": {"frames": 2}}})", R"(class "A" is given twice (JSON keeps only one of them)"},
        {"label given twice", oneClass(R"({"labels": {"x": 1, "x": 1}})"), R"(class A: label "x" is given twice)"},
        {"child key given twice", oneClass(R"({"children": [{"text": "", "x": 1, "x": 2}]})"), R"(class A: child #1: "x" is given twice)"},
        {"nesting too deep", std::string(40, '[') + std::string(40, ']'), "the JSON nests deeper than 16 levels"},
        {"too big", std::string(kMaxArtFileBytes + 1, ' '), "more than the 16 MiB an art file may have"},
    };
    for (const auto& c : cases) {
        // No callback is passed, so a child class has to be defined in the text itself. The file
        // name matters to the "module" case, which expects Level2 to be refused in a file named
        // Level3.
        ArtLoadResult r = parseArt(c.text, "Level3.json");
        EXPECT_FALSE(r.ok()) << c.what;
        // One problem is enough to withhold the model; a half-read file is not handed out.
        EXPECT_FALSE(r.file) << c.what;
        EXPECT_TRUE(mentions(r, c.fragment)) << c.what << "\nexpected: " << c.fragment << "\ngot:\n" << joined(r.errors);
        // Searching backwards from position 0 can match only at the very start, so this checks a
        // prefix. It covers the other messages a case may give, not just the one with the
        // fragment.
        for (const auto& e : r.errors) EXPECT_EQ(e.rfind("art: Level3.json: ", 0), 0u) << c.what << ": " << e;
    }
}

// A byte-order mark before the text changes nothing: the same messages,
// numbers of every kind written alike, and the same model.
TEST(ArtLoader, AByteOrderMarkChangesNothing) {
    // These three bytes are U+FEFF in UTF-8. They are put in front at run time, so the same text
    // is read once without and once with them.
    const std::string bom = "\xEF\xBB\xBF";
    // The numbers are picked to show a difference in how they are read or written:
    // 18446744073709551615 is the largest unsigned 64-bit value, and 9007199254740993 is 2^53 + 1,
    // which a double would turn into 9007199254740992. The last text joins a wrong module name
    // with a cycle from A to B and back.
    const std::string broken[] = {
        oneClass(R"({"frames": -3, "labels": {"a": 2.5, "b": 18446744073709551615, "c": true, "d": null, "e": -0.0}})"),
        oneClass(R"({"frmaes": 2, "box": {"w": -0.5, "h": 1e300, "color": 7}, "children": [
            {"name": "n", "class": "A", "frames": [2, 1], "x": [], "alpha": 2, "visible": 1}, 3,
            {"text": "a\nb", "sacleX": 1, "frames": [1, 9007199254740993]}, {"name": "n", "text": ""}]})"),
        R"({"module": "Other", "classes": {"A": {"children": [{"class": "B"}]}, "B": {"children": [{"class": "A"}]}}})",
    };
    for (const std::string& text : broken) {
        ArtLoadResult quick = parseArt(text, "Level3.json");
        ArtLoadResult full = parseArt(bom + text, "Level3.json");
        // Without this, two empty lists would compare equal and the case would prove nothing.
        EXPECT_FALSE(quick.errors.empty()) << text;
        EXPECT_EQ(joined(quick.errors), joined(full.errors)) << text;
    }

    // The labels stand out of frame order, the text holds escapes, and B is used before it is
    // defined. Values such as alpha 0 and visible false differ from what the fields hold when
    // nothing is given, so a dropped key would show.
    const std::string good = R"({"classes": {"A": {"frames": 4, "labels": {"b": 3, "a": 1}, "box": {"w": 2.5, "h": 4,
        "color": "#a0b1c2"}, "mouseChildren": false, "children": [{"name": "t", "text": "say \"hi\"\t", "frames": [2, 4],
        "x": -1.25, "y": 3, "scaleX": 0.5, "alpha": 0, "visible": false, "mouseEnabled": true}, {"class": "B"}]},
        "B": {}}})";
    ArtLoadResult quick = parseArt(good, "Level3.json");
    ArtLoadResult full = parseArt(bom + good, "Level3.json");
    // Stops the test here on failure, because the optional files are dereferenced further down.
    ASSERT_TRUE(quick.ok()) << joined(quick.errors);
    ASSERT_TRUE(full.ok()) << joined(full.errors);
    // Writes a model out as one string, so that two models can be compared at once and a failure
    // prints both. It covers only the fields named here; scaleY and rotation, for example, are not
    // compared.
    const auto spelt = [](const ArtFile& f) {
        std::string out = f.module;
        for (const ArtClass& c : f.classes) {
            // An unset mouseChildren is written like true, so the two cannot be told apart in the
            // string. The text above sets false, which does show.
            out += "|" + c.name + " " + std::to_string(c.totalFrames) + " " + std::to_string(c.box.width) + "x" +
                   std::to_string(c.box.height) + " #" + std::to_string(c.box.color) + " " +
                   std::to_string(c.mouseChildren.value_or(true));
            // Labels are written in the order the model holds them, so a difference in sorting
            // shows up too.
            for (const ArtLabel& l : c.labels) out += " " + l.name + "@" + std::to_string(l.frame);
            for (const ArtChild& ch : c.children)
                out += " [" + ch.name + "/" + ch.className + "/" + ch.text + " " + std::to_string(ch.firstFrame) + ".." +
                       std::to_string(ch.lastFrame) + " " + std::to_string(ch.x) + "," + std::to_string(ch.y) + " " +
                       std::to_string(ch.scaleX) + " " + std::to_string(ch.alpha) + " " + std::to_string(ch.visible) +
                       " " + std::to_string(ch.mouseEnabled.value_or(false)) + "]";
        }
        return out;
    };
    EXPECT_EQ(spelt(*quick.file), spelt(*full.file));
    // Equality alone would also hold for two models that are wrong in the same way. This pins one
    // real piece: the escapes are decoded to quotes and a tab, and std::to_string writes -1.25
    // with six decimals.
    EXPECT_NE(spelt(*quick.file).find("say \"hi\"\t 2..4 -1.250000,3.000000"), std::string::npos) << spelt(*quick.file);
}

// Text that is not JSON is named by line and column, and so is a NUL byte
// or broken UTF-8 anywhere in it.
TEST(ArtLoader, TextThatIsNotJsonIsPlacedByLineAndColumn) {
    // Built by count, because a string made from the literal "\0" would end at once and be empty.
    const std::string nul(1, '\0');
    // Lines and columns count from 1, and a text that ends early is placed one past its last
    // character: the first case has 12 characters and reports column 13. A bad number is placed at
    // its first digit or sign, an unclosed string at its opening quote. 18446744073709551616 is
    // 2^64, one more than fits in 64 bits.
    const std::vector<BadCase> cases = {
        {"ends early", R"({"classes": )", "unexpected end of input at line 1, column 13"},
        {"empty", "", "unexpected end of input at line 1, column 1"},
        {"stray comma", "{\n  \"classes\": {\n    \"A\": {\"frames\": 2,, }\n  }\n}", "unexpected ',' at line 3, column 23"},
        {"missing colon", oneClass(R"({"frames" 2})"), "unexpected '2' at line 1, column 29"},
        {"trailing text", R"({"classes": {}} x)", "unexpected 'x' at line 1, column 17"},
        {"bad literal", oneClass(R"({"mouseEnabled": ture})"), "invalid literal at line 1, column 36"},
        {"bad number", oneClass(R"({"frames": 01})"), "invalid number at line 1, column 30"},
        {"number overflow", oneClass(R"({"frames": -1e400})"), "number overflow at line 1, column 30"},
        {"whole number past 64 bits", oneClass(R"({"frames": 18446744073709551616})"), "number overflow at line 1, column 30"},
        {"bad escape", oneClass(R"({"children": [{"text": "\q"}]})"), "invalid escape in a string at line 1, column 42"},
        {"unclosed string", "{\"classes\": {\"A\": {}}, \"module", "a string without its closing quote at line 1, column 24"},
        {"tab in a string", oneClass("{\"children\": [{\"text\": \"a\tb\"}]}"), "unescaped control character U+0009 in a string at line 1, column 44"},
        {"NUL in a key", "{\"classes\": {\"A" + nul + "\": {}}}", "unescaped control character U+0000 in a string at line 1, column 16"},
        {"NUL after the document", R"({"classes": {}})" + nul, "unexpected byte 0x00 at line 1, column 16"},
        {"broken UTF-8", "{\"classes\": {\n\"caf\xc3\": {}}}", "ill-formed UTF-8 at line 2, column 5"},
    };
    for (const auto& c : cases) {
        ArtLoadResult r = parseArt(c.text, "Level3.json");
        // Text that cannot be parsed gives this one message and nothing about classes or keys. The
        // check has to stop the test on failure, since the next line reads the first entry.
        ASSERT_EQ(r.errors.size(), 1u) << c.what << "\n" << joined(r.errors);
        EXPECT_EQ(r.errors[0], "art: Level3.json: not JSON: " + c.fragment + " (fix the text there)") << c.what;
    }

    // Sixteen levels are allowed, seventeen are not.
    EXPECT_TRUE(mentions(parseArt(std::string(16, '[') + std::string(16, ']'), "Level3.json"), "must be a JSON object"));
    // Both inputs are refused because they are arrays, so the wording has to show which check
    // caught them: at sixteen levels the complaint is about the missing object, at seventeen about
    // the depth.
    EXPECT_TRUE(mentions(parseArt(std::string(17, '[') + std::string(17, ']'), "Level3.json"), "nests deeper than 16"));
}

// Keys given twice are found in every object, also in one the reader does
// not otherwise look into, and also when a string holds a brace.
TEST(ArtLoader, KeysGivenTwiceAreFoundAnywhere) {
    // Inside a key the file does not take, the place is spelt as a path with the array element
    // counted from 1, "a/#1"; inside a class it is named like other class problems. Keys given
    // twice come before the unknown key, although "a" stands first in the text.
    EXPECT_EQ(joined(parseArt(R"({"a": [{"b": 1, "b": 2}], "classes": {"A": {"labels": {"x": 1, "x": 1}}}})",
                              "Level3.json")
                         .errors),
              "art: Level3.json: \"b\" in a/#1 is given twice (JSON keeps only one of them; remove or rename the other)\n"
              "art: Level3.json: class A: label \"x\" is given twice (JSON keeps only one of them; remove or rename the other)\n"
              "art: Level3.json: unknown key \"a\" (the file takes module, classes)\n");

    // The three opening braces belong to the text, not to the structure. A scan that counted them
    // would lose track of which object it is in and could miss the second "frames".
    const std::string braces = oneClass(R"({"children": [{"name": "n", "text": "{ { {"}], "frames": 2, "frames": 3})");
    EXPECT_EQ(joined(parseArt(braces, "Level3.json").errors),
              "art: Level3.json: class A: \"frames\" is given twice (JSON keeps only one of them; remove or rename the other)\n");
    // The counterpart: unmatched braces in a string with no key given twice must raise nothing,
    // and the text must arrive unchanged.
    ArtLoadResult fine = parseArt(oneClass(R"({"children": [{"name": "n", "text": "{ {"}]})"), "Level3.json");
    ASSERT_TRUE(fine.ok()) << joined(fine.errors);
    EXPECT_EQ(fine.file->classes[0].children[0].text, "{ {");
}

TEST(ArtLoader, UnknownKeysAreReportedWithTheLikelyKey) {
    // The near misses cover a dropped letter, swapped letters and wrong case. "width" gets no
    // suggestion, and its message lists the keys a box takes instead.
    ArtLoadResult r = parseArt(R"({"clases": {}, "classes": {"A": {"frmaes": 2, "mouseenabled": true,
        "children": [{"text": "", "sacleX": 2, "box": {"width": 3}}]}}})",
                               "Level1.json");
    // Comparing the whole list also proves that a misspelt key does not stop the reading: the
    // problems inside class A and its child are still found.
    EXPECT_EQ(joined(r.errors),
              "art: Level1.json: unknown key \"clases\" (did you mean \"classes\"?)\n"
              "art: Level1.json: class A: unknown key \"frmaes\" (did you mean \"frames\"?)\n"
              "art: Level1.json: class A: unknown key \"mouseenabled\" (did you mean \"mouseEnabled\"?)\n"
              "art: Level1.json: class A: child #1: unknown key \"sacleX\" (did you mean \"scaleX\"?)\n"
              "art: Level1.json: class A: child #1: box: unknown key \"width\" (a box takes x, y, w, h, color)\n");
}

TEST(ArtLoader, ReportsEveryProblemInFileOrderAndCapsTheList) {
    // B stands before A in the text, so a reader that sorted classes by name would give these in
    // another order. Class A has one frame by default, which puts its label at 9 past the end.
    ArtLoadResult r = parseArt(R"({"classes": {"B": {"frames": 0}, "A": {"labels": {"x": 9}, "box": {"w": -1}}}})",
                               "Level1.json");
    // Has to hold before the entries are read by index.
    ASSERT_EQ(r.errors.size(), 3u) << joined(r.errors);
    EXPECT_NE(r.errors[0].find("class B: \"frames\""), std::string::npos);
    EXPECT_NE(r.errors[1].find("class A: label \"x\""), std::string::npos);
    EXPECT_NE(r.errors[2].find("class A: box \"w\""), std::string::npos);

    // Builds a class with 250 unknown keys, each one a problem, to run past the limit on listed
    // messages.
    std::string many = R"({"classes": {"A": {)";
    for (int i = 0; i < 250; ++i) {
        // Appended piece by piece: GCC 12 misreads literal + temporary as an overlapping copy.
        many += i ? ",\"junk" : "\"junk";
        many += std::to_string(i);
        many += "\": 1";
    }
    many += "}}}";
    r = parseArt(many, "Level1.json");
    // The extra entry is the closing line that counts what was left out.
    ASSERT_EQ(r.errors.size(), kMaxArtErrors + 1);
    // 250 problems with 50 left over means 200 are listed, so this number has to change along with
    // kMaxArtErrors.
    EXPECT_EQ(r.errors.back(), "art: Level1.json: 50 more problems not listed (fix the ones above and read the file again)");
}

TEST(ArtLoader, ReportsAClassThatContainsItself) {
    // The shortest cycle, a class that is its own child. The message spells the way round with the
    // class at both ends.
    ArtLoadResult self = parseArt(oneClass(R"({"children": [{"class": "A"}]})"), "Level1.json");
    EXPECT_EQ(joined(self.errors),
              "art: Level1.json: class A: the class contains itself: A -> A (building it would never end; take one "
              "of these classes out of the other's \"children\")\n");

    // Top leads into the cycle but is not part of it, so the way starts at A, not at Top. Leaf is
    // reached from both A and C and must not be taken for a cycle.
    ArtLoadResult chain = parseArt(R"({"classes": {
        "Top": {"children": [{"class": "A"}]},
        "A": {"children": [{"class": "B"}, {"class": "Leaf"}]},
        "B": {"children": [{"class": "C"}]},
        "C": {"children": [{"class": "Leaf"}, {"class": "A"}]},
        "Leaf": {}}})",
                                   "Level1.json");
    // One cycle gives one message, not one for each of the three classes on it.
    ASSERT_EQ(chain.errors.size(), 1u) << joined(chain.errors);
    EXPECT_NE(chain.errors[0].find("class A: the class contains itself: A -> B -> C -> A"), std::string::npos);

    // Shared parts are no cycle.
    EXPECT_TRUE(parseArt(R"({"classes": {"A": {"children": [{"class": "L"}, {"class": "M"}]},
        "M": {"children": [{"class": "L"}]}, "L": {}}})", "Level1.json").ok());
}

TEST(ArtLoader, AcceptsAChildClassThatAnotherModuleDefines) {
    // The same text is read twice, first without a callback and then with one, so the callback
    // alone decides whether the child class is accepted.
    const std::string text = oneClass(R"({"children": [{"name": "coin", "class": "Coin"}]})");
    EXPECT_TRUE(mentions(parseArt(text, "Level1.json"), R"(class "Coin" is defined neither)"));
    auto known = [](const std::string& name) { return name == "Coin"; };
    ArtLoadResult r = parseArt(text, "Level1.json", known);
    ASSERT_TRUE(r.ok()) << joined(r.errors);
    // The child keeps the class by name. Coin is not added to this file's classes, where the only
    // entry is A.
    EXPECT_EQ(r.file->classes[0].children[0].className, "Coin");
}

TEST(ArtLoader, ReadsAGoodFileIntoTheModelWithDefaults) {
    // The file yields only Marsh and Hand, so a child of class PomsyHungry can pass only because
    // this callback knows the name.
    auto known = [](const std::string& name) { return name == "PomsyHungry"; };
    // The path is joined from adjacent literals, so FEATHERLY_TEST_DIR has to expand to a quoted
    // string.
    ArtLoadResult r = loadArtFile(FEATHERLY_TEST_DIR "/fixtures/art_good.json", known);
    ASSERT_TRUE(r.ok()) << joined(r.errors);
    const ArtFile& f = *r.file;
    EXPECT_EQ(f.module, "art_good");  // no "module": the file's name says it
    ASSERT_EQ(f.classes.size(), 2u);
    EXPECT_EQ(f.classes[0].name, "Marsh");  // file order, not name order
    EXPECT_EQ(f.classes[1].name, "Hand");

    const ArtClass& m = f.classes[0];
    EXPECT_EQ(m.totalFrames, 4);
    ASSERT_EQ(m.labels.size(), 3u);  // by frame; the two on frame 3 keep their order
    EXPECT_EQ(m.labels[0].name, "blank");
    EXPECT_EQ(m.labels[1].name, "normal");
    EXPECT_EQ(m.labels[2].name, "alsoNormal");
    EXPECT_EQ(m.labels[2].frame, 3);
    EXPECT_EQ(m.box.x, -400);
    EXPECT_EQ(m.box.height, 480);
    // The colour is packed as 0xRRGGBB, so "#88aa66" in a file becomes this number.
    EXPECT_EQ(m.box.color, 0x88aa66u);
    // Compared with an optional that holds false, because an unset one is a different answer: the
    // file said nothing.
    EXPECT_EQ(m.mouseChildren, std::optional<bool>(false));
    EXPECT_FALSE(m.mouseEnabled);

    ASSERT_EQ(m.children.size(), 5u);
    const ArtChild& hand = m.children[0];
    EXPECT_EQ(hand.kind, ArtChildKind::Clip);
    EXPECT_EQ(hand.className, "Hand");
    // Both ends count, so this child is there on frames 1 and 2 and gone on 3, where the next
    // child of that name begins.
    EXPECT_EQ(std::pair(hand.firstFrame, hand.lastFrame), std::pair(1, 2));
    EXPECT_EQ(std::pair(hand.x, hand.y), std::pair(10.0, 20.0));
    // One is the neutral value for scale and alpha; a zero in any of these three would make the
    // child vanish.
    EXPECT_EQ(hand.scaleX, 1);
    EXPECT_EQ(hand.scaleY, 1);
    EXPECT_EQ(hand.alpha, 1);
    EXPECT_TRUE(hand.visible);
    EXPECT_FALSE(hand.box);
    // This asks whether a value was given, not what it is: an optional holding false would count
    // as true here and fail the check.
    EXPECT_FALSE(hand.mouseEnabled);
    EXPECT_EQ(std::pair(m.children[1].firstFrame, m.children[1].lastFrame), std::pair(3, 4));  // the name again, later
    EXPECT_EQ(m.children[1].rotation, 90);

    const ArtChild& pose = m.children[2];
    // A single frame is kept as a span whose first and last are equal.
    EXPECT_EQ(std::pair(pose.firstFrame, pose.lastFrame), std::pair(3, 3));
    // A negative scale is kept as it is; it mirrors the child.
    EXPECT_EQ(pose.scaleX, -1);
    EXPECT_EQ(pose.alpha, 0.5);
    EXPECT_FALSE(pose.visible);
    // Unlike a class, a child may have no box at all, so its presence is checked before the fields
    // are read.
    ASSERT_TRUE(pose.box);
    EXPECT_EQ(std::pair(pose.box->x, pose.box->width), std::pair(0.0, 80.0));
    EXPECT_EQ(pose.box->color, 0xff8080u);
    EXPECT_EQ(pose.mouseEnabled, std::optional<bool>(false));

    const ArtChild& unnamed = m.children[3];
    EXPECT_EQ(unnamed.kind, ArtChildKind::Text);
    EXPECT_EQ(unnamed.name, "");
    EXPECT_EQ(unnamed.text, "0");
    EXPECT_EQ(std::pair(unnamed.firstFrame, unnamed.lastFrame), std::pair(1, 4));  // the whole timeline
    EXPECT_EQ(m.children[4].box->color, 0x808080u);

    const ArtClass& h = f.classes[1];
    // A class still has one frame when nothing else is in it, since frames count from 1. Its box
    // exists but has no area, so it draws nothing.
    EXPECT_EQ(h.totalFrames, 1);
    EXPECT_TRUE(h.labels.empty());
    EXPECT_TRUE(h.children.empty());
    EXPECT_FALSE(h.box.hasArea());
}

TEST(ArtLoader, AMissingFileIsAnErrorNotAThrow) {
    // The folder is missing as well as the file. The message names the file without its folders,
    // and only its beginning is compared because the rest depends on the path and the system.
    ArtLoadResult r = loadArtFile(FEATHERLY_TEST_DIR "/fixtures/no_such_dir/Level9.json");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].rfind("art: Level9.json: cannot read ", 0), 0u) << r.errors[0];
    EXPECT_FALSE(r.file);
}

TEST(ArtLoader, AModuleFileThatIsNoPlainFileIsNamedForWhatItIs) {
    // A link to an endless device, and a folder where the file should be.
    const auto dir = std::filesystem::temp_directory_path() / ("featherly-art-odd-" + std::to_string(::getpid()));
    // Process numbers come round again, so a folder may be left from an earlier run, and creating
    // the link would throw if its name were taken.
    std::filesystem::remove_all(dir);
    // This makes the parent folder on the way, which the link in the next step needs.
    std::filesystem::create_directories(dir / "Level4.json");
    // Reading /dev/zero never reaches an end, so a loader that simply read to the end of the file
    // would hang here.
    std::filesystem::create_symlink("/dev/zero", dir / "Level3.json");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Level3.json", "is a device (a link to /dev/zero), not a file of art; put the module's own file there"},
        {"Level4.json", "is a folder, not a file of art"},
    };
    for (const auto& [file, words] : cases) {
        ArtLoadResult r = loadArtFile(dir / file);
        ASSERT_EQ(r.errors.size(), 1u) << file;
        // The message holds the short file name first and then the full path. It may go on after
        // these words, so only a part is looked for.
        EXPECT_NE(r.errors[0].find("art: " + file + ": " + (dir / file).string() + " " + words), std::string::npos)
            << r.errors[0];
        EXPECT_FALSE(r.file);
    }
    // Removes the link itself and does not follow it to the device.
    std::filesystem::remove_all(dir);
}

TEST(ArtLoader, FuzzEntryTakesAnyBytes) {
    // The two NUL bytes need their length given, as the literal would otherwise end at the first.
    // The numbers sit at the edges of signed and unsigned 64-bit range and near the top of a
    // double, where turning them into a frame number could go wrong. The 5000 braces go far past
    // the 16 levels allowed.
    const std::vector<std::string> inputs = {
        "", std::string("\0\0", 2), "{", "null", "\"classes\"", std::string(5000, '{'), "{\"classes\":{\"A\":{\"frames\":-9223372036854775808}}}",
        "{\"classes\":{\"A\":{\"frames\":18446744073709551615, \"labels\":{\"a\":1e308}}}}",
        R"({"classes":{"A":{"frames":3,"children":[{"name":"a","class":"extB","frames":[2,3]},{"name":"t","text":"x"}]}}})",
    };
    // The size is passed along because the bytes may hold NULs. Zero is the usual answer of a fuzz
    // entry and comes back for good and bad input alike; what matters is that the call returns at
    // all.
    for (const auto& in : inputs)
        EXPECT_EQ(fuzzArtLoader(reinterpret_cast<const std::uint8_t*>(in.data()), in.size()), 0);
}

}  // namespace
}  // namespace platform
