// The driver's script language: what each line becomes, and every malformed
// line an error naming its line, never a crash.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/driver/script_fuzz.hpp"
#include "app/driver/script_parser.hpp"

using namespace app;

namespace {

Command parsed(const std::string& line) {
    LineParse p = parseLine(line, 7);
    if (auto* why = std::get_if<std::string>(&p)) ADD_FAILURE() << line << " -> " << *why;
    auto* c = std::get_if<Command>(&p);
    return c ? *c : Command{};
}

std::string errorOf(const std::string& line) {
    LineParse p = parseLine(line, 1);
    auto* why = std::get_if<std::string>(&p);
    // A line that is wrongly accepted gives a text none of the expected fragments occurs in, so
    // the failure message shows what happened.
    return why ? *why : "(parsed)";
}

}  // namespace

TEST(ScriptParser, WellFormedLinesKeepTheirArguments) {
    EXPECT_EQ(parsed("tick 30").count, 30);
    EXPECT_EQ(parsed("tick 0").count, 0);
    // Blanks and tabs around and between the words are dropped, while the case and slashes of the
    // name are kept.
    EXPECT_EQ(parsed("\ttap   inbtns/musicBnEffects  ").name, "inbtns/musicBnEffects");
    EXPECT_EQ(parsed("press @StarterBonus/btnCollect").name, "@StarterBonus/btnCollect");
    EXPECT_EQ(parsed("load Level3").name, "Level3");
    EXPECT_TRUE(parsed("answer yes").yes);
    EXPECT_FALSE(parsed("answer no").yes);
    EXPECT_EQ(parsed("tree").name, "");
    EXPECT_EQ(parsed("tree panel").verb, Verb::Tree);
    EXPECT_EQ(parsed("screenshot out/pond.png").name, "out/pond.png");

    // One word, move, leads to two verbs: two numbers make MovePoint and a single name makes
    // MoveTo. A number may have a sign and may start with its point, as .25 does.
    Command move = parsed("move -12.5 .25");
    EXPECT_EQ(move.verb, Verb::MovePoint);
    EXPECT_EQ(move.x, -12.5);
    EXPECT_EQ(move.y, 0.25);
    EXPECT_EQ(parsed("move duck4").verb, Verb::MoveTo);
    EXPECT_EQ(parsed("tapat 400 240").verb, Verb::TapAt);
    EXPECT_EQ(parsed("state").line, 7);
}

TEST(ScriptParser, ExpectAndUntilWrapAnyCommand) {
    Command e = parsed("expect show duck4 => label=canAct visible=1");
    EXPECT_EQ(e.check, Check::Expect);
    EXPECT_EQ(e.verb, Verb::Show);
    EXPECT_EQ(e.name, "duck4");
    // What follows "=>" is split at blanks into separate tokens, kept in the order written.
    EXPECT_EQ(e.tokens, (std::vector<std::string>{"label=canAct", "visible=1"}));

    Command u = parsed("until 90 sounds => play:LaughSound");
    EXPECT_EQ(u.check, Check::Until);
    EXPECT_EQ(u.untilTicks, 90);
    EXPECT_EQ(u.verb, Verb::Sounds);
    EXPECT_EQ(u.tokens, (std::vector<std::string>{"play:LaughSound"}));

    // The numbers before "=>" belong to the wrapped command, so move still sees exactly two of
    // them.
    EXPECT_EQ(parsed("expect move 1 2 => ok").verb, Verb::MovePoint);
    EXPECT_FALSE(u.without);

    // A plain N and =N both fill untilTicks, and exactTicks alone tells them apart. The "=" is not
    // part of the number: =33 gives 33, and =0 is allowed.
    EXPECT_FALSE(u.exactTicks);
    Command exact = parsed("until =33 show bubbleH => label=canAct");
    EXPECT_TRUE(exact.exactTicks);
    EXPECT_EQ(exact.untilTicks, 33);
    EXPECT_EQ(exact.verb, Verb::Show);
    EXPECT_TRUE(parsed("until =0 state => game=game").exactTicks);

    EXPECT_FALSE(parsed("sounds").volumes);
    EXPECT_TRUE(parsed("sounds volumes").volumes);
    // The word volumes has to survive the wrapping too, since it is an argument of sounds and not
    // a token to check.
    EXPECT_TRUE(parsed("until =3 sounds volumes => play:Dig=0.50").volumes);

    // Here "without" stands where "=>" would and sets a flag. The tokens are stored in the same
    // field as before, so code that reads them must look at the flag first.
    Command w = parsed("until 30 sounds without play:* stop:LaughSound");
    EXPECT_TRUE(w.without);
    EXPECT_EQ(w.check, Check::Until);
    EXPECT_EQ(w.tokens, (std::vector<std::string>{"play:*", "stop:LaughSound"}));
}

TEST(ScriptParser, MalformedLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Each row pairs a bad line with a fragment its error must contain. The number rows include
    // forms that C's own strtod would take, such as nan, 0x10 and the overflowing 1e400, so
    // numbers must be checked more strictly than that. Whole numbers end at 100000000 inclusive,
    // and 100000001 is the first one refused. Where a line has two faults the row fixes which is
    // reported: "expect expect state => a => b" complains of the second arrow, not of the nesting.
    const Case cases[] = {
        {"jump duck", "unknown command \"jump\""},
        {"Tick 3", "unknown command \"Tick\""},
        {"tick", "tick takes one whole number"},
        {"tick -1", "found \"-1\""},
        {"tick 2.5", "whole number"},
        {"tick 1e3", "whole number"},
        {"tick 100000001", "from 0 to 100000000"},
        {"tick 3 4", "found \"3\" \"4\""},
        {"tap", "tap takes one NAME (found nothing)"},
        {"tap a b", "tap takes one NAME"},
        {"tap a//b", "empty path element"},
        {"show duck/", "empty path element"},
        {"absent /duck", "empty path element"},
        {"press @", "bare '@'"},
        {"tree a b", "at most one NAME"},
        {"move 1 x", "move takes two numbers X Y or one NAME"},
        {"move 1 2 3", "move takes two numbers"},
        {"tapat 5", "tapat takes two numbers X Y"},
        {"tapat nan 1", "two numbers"},
        {"tapat 0x10 1", "two numbers"},
        {"tapat 1e400 1", "two numbers"},
        {"tapat - 1", "two numbers"},
        {"tapat 1.2.3 4", "two numbers"},
        {"answer maybe", "answer takes yes or no"},
        {"answer", "answer takes yes or no"},
        {"back now", "back takes nothing after it"},
        {"state => x", "\"=>\" belongs to expect and until"},
        {"screenshot pond.jpg", "screenshot takes one FILE.png"},
        {"screenshot .png", "FILE.png"},
        {"load", "load takes one module name"},
        {"expect show duck", "missing \"=>\""},
        {"expect => ok", "no command before \"=>\""},
        {"expect show duck =>", "no tokens after \"=>\""},
        {"expect show duck => a => b", "\"=>\" appears twice"},
        {"expect expect state => a => b", "\"=>\" appears twice"},
        {"expect until 3 state => ok", "cannot wrap another expect or until"},
        {"expect fly => ok", "unknown command \"fly\""},
        {"expect tick x => ok", "tick takes one whole number"},
        {"until", "until's N must be a whole number"},
        {"until soon show duck => x", "found \"soon\""},
        {"until 5 => x", "no command before"},
        {"until 5 show duck", "missing \"=>\""},
        {"expect sounds without", "no tokens after \"without\""},
        {"expect without play:*", "no command before \"without\""},
        {"expect show duck => a without b", "\"without\" after \"=>\": a check takes one of them"},
        {"until 3 sounds without a without b", "\"without\" appears twice"},
        {"until = 3 state => ok", "until =N must be a whole number of ticks from 0 to 100000000, written right "
                                  "after the \"=\""},
        {"until =", "until =N must be a whole number"},
        {"until ==3 state => ok", "found \"==3\""},
        {"until =-3 state => ok", "until =N must be a whole number"},
        {"until =3.5 state => ok", "until =N must be a whole number"},
        {"until =100000001 state => ok", "until =N must be a whole number"},
        {"until 3= state => ok", "until's N must be a whole number"},
        {"until =3", "missing \"=>\""},
        {"expect =3 state => ok", "unknown command \"=3\""},
        {"sounds loud", "sounds takes nothing or the word volumes (found \"loud\")"},
        {"sounds volumes volumes", "sounds takes nothing or the word volumes"},
    };
    for (const auto& c : cases) {
        // The search is for a fragment, so a row does not pin the rest of the message.
        EXPECT_NE(errorOf(c.line).find(c.says), std::string::npos) << c.line << " -> " << errorOf(c.line);
    }
}

TEST(ScriptParser, ScriptsSkipBlanksAndCommentsAndNumberEveryLine) {
    ParsedScript ok = parseScript("# pond\n\ntick 2\r\n   # indented comment\n  \t\nshow duck\ntap duck");
    ASSERT_TRUE(ok.ok());
    // Fatal, because the lines below index three commands.
    ASSERT_EQ(ok.commands.size(), 3u);
    EXPECT_EQ(ok.commands[0].line, 3);
    EXPECT_EQ(ok.commands[0].count, 2) << "a CRLF line parses like an LF one";
    EXPECT_EQ(ok.commands[1].line, 6);
    EXPECT_EQ(ok.commands[2].line, 7) << "the last line needs no newline";

    ParsedScript bad = parseScript("tick 1\n\nfly away\ntick x\n");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error->line, 3) << "the first malformed line is the one reported";
    EXPECT_TRUE(bad.commands.empty());
    EXPECT_EQ(errorLine(bad.error->line, "x"), "error: line 3: x");

    EXPECT_TRUE(parseScript("").commands.empty());
}

TEST(ScriptParser, SurvivesArbitraryBytes) {
    // The first input needs its explicit length of 9, or the string would end at the zero byte
    // after "tick ". The long runs of slashes and @ signs try names far beyond ordinary length.
    const std::string inputs[] = {
        std::string("tick \0 3\n", 9), "\xff\xfe\n=>\n", "expect \x01 => \x02", std::string(5000, '/'),
        "until 1 tap " + std::string(3000, '@'), "#\n#\n\r\r\r\n", "move -.", "tapat .. -",
    };
    for (const auto& s : inputs) {
        // Data and size are passed together, so the embedded zero byte reaches the parser. A crash
        // would end the whole test program before the result is compared.
        EXPECT_EQ(fuzzDriverScript(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()), 0);
    }
}
