/*
 * Runs a session without a window: the data folder and the script are settled first, then the
 * session is built, the scene or the game is started in it, and commands go through one
 * CommandRunner until a failure, an exit or the end of the script. A script parsed whole and one
 * read line by line meet in runOne, so both stop on the same terms. Answers and script errors go
 * to `out`; warnings, start-up trouble and lost saves go to `err`. Once a session has been played,
 * its storage is waited for before the status is returned.
 */
#include "app/driver/headless_run.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/driver/command_runner.hpp"
#include "app/driver/scene.hpp"
#include "app/driver/script_parser.hpp"
#include "platform/services/data_dir.hpp"
#include "platform/services/file_io.hpp"

namespace app {
namespace {

// Finished means the game exited, which is a good end (status 0); Failed means a command answered
// with an error (status 1).
enum class Step { Next, Finished, Failed };

// The warning is taken after every command, so it is printed with its own line number and ahead of
// the answer. Each std::endl flushes, so whoever reads the other end of a pipe sees the answer
// before the next command runs.
Step runOne(CommandRunner& runner, Session& session, const Command& c, std::ostream& out, std::ostream& err) {
    Answer a = runner.run(c);
    if (std::string w = runner.takeWarning(); !w.empty()) err << "warning: line " << c.line << ": " << w << std::endl;
    switch (a.kind) {
        case Answer::Kind::Error: out << errorLine(c.line, a.text) << std::endl; return Step::Failed;
        case Answer::Kind::Ok: out << a.text << std::endl; break;
        case Answer::Kind::Exited: break;
    }
    // A command that answers Ok may still have ended the game: its answer is printed first and
    // "exited" follows on a line of its own.
    if (a.kind == Answer::Kind::Exited || session.gameExited()) {
        out << "exited" << std::endl;
        return Step::Finished;
    }
    return Step::Next;
}

// Callers ask only after a step other than Next, so 0 here stands for Finished.
int exitStatus(Step s) { return s == Step::Failed ? 1 : 0; }

enum class LineRead { Line, End, TooLong, ScriptTooLong };

// One line of a stream, read no further than the longest line a script may
// hold, nor past the most a script may hold: an endless stream without line
// ends (/dev/zero) stops at once, an endless one with them (`yes`) later.
LineRead readLine(std::istream& in, std::string& line, std::size_t& total) {
    line.clear();
    // Bytes come straight from the buffer, so the stream's own eof and fail flags are not set; the
    // return value is the only sign of the end.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        int ch = buf->sbumpc();
        // A last line without a line end still counts: "tick 1" and then the end gives Line, and
        // the next call, which finds nothing, gives End.
        if (ch == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
        // `total` runs on across calls and counts line ends too, so the caller must pass the same
        // variable for the whole stream.
        if (++total > kMaxScriptBytes) return LineRead::ScriptTooLong;
        if (ch == '\n') return LineRead::Line;
        // Tested after the line end and before the append: a line of exactly kMaxScriptLineBytes
        // passes, one byte more is TooLong, and `line` then holds the bytes read so far for the
        // message.
        if (line.size() == kMaxScriptLineBytes) return LineRead::TooLong;
        line += static_cast<char>(ch);
    }
}

// Standard input, a pipe or a device: each line runs as it arrives, so a
// person can type at it.
int runStream(std::istream& in, CommandRunner& runner, Session& session, std::ostream& out, std::ostream& err) {
    int number = 0;
    std::size_t total = 0;
    std::string line;
    for (LineRead r; (r = readLine(in, line, total)) != LineRead::End;) {
        ++number;
        if (r == LineRead::ScriptTooLong) {
            // The shift by 20 turns bytes into MiB: 3145728 >> 20 is 3.
            out << errorLine(number, "the script is longer than the " + std::to_string(kMaxScriptBytes >> 20) +
                                         " MiB a script may hold")
                << std::endl;
            return 1;
        }
        // The rest of the long line is still unread; going on would take its tail for a new
        // command.
        if (r == LineRead::TooLong) {
            out << errorLine(number, "the line is longer than the " + std::to_string(kMaxScriptLineBytes) +
                                         " bytes a line may have (it starts " + quoteInput(line) + ")")
                << std::endl;
            return 1;
        }
        LineParse p = parseLine(line, number);
        // Unlike in a script file, earlier lines have already run when a bad one turns up. A blank
        // line or a comment holds neither alternative and only moves the line number on.
        if (auto* bad = std::get_if<std::string>(&p)) {
            out << errorLine(number, *bad) << std::endl;
            return 1;
        }
        if (auto* c = std::get_if<Command>(&p)) {
            Step s = runOne(runner, session, *c, out, err);
            if (s != Step::Next) return exitStatus(s);
        }
    }
    return 0;
}

// What --script names: a regular file is read and checked whole; a folder is
// refused; anything else (a pipe, a device) is read as standard input is.
struct ScriptSource {
    // Either `parsed` or `stream` is set for a usable script; with both empty, play reads standard
    // input.
    std::optional<ParsedScript> parsed;
    std::unique_ptr<std::ifstream> stream;
    std::string problem;  // why it cannot be used
    // Can be 1 while `problem` is empty: a parse error has then already been printed to `out`.
    int status = 0;       // the exit status that problem gives
};

ScriptSource openScript(const std::string& path, std::ostream& out) {
    ScriptSource src;
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (st.type() == std::filesystem::file_type::not_found) {
        src.problem = path + " does not exist";
    } else if (st.type() == std::filesystem::file_type::directory) {
        src.problem = path + " is a folder";
    } else if (ec || st.type() == std::filesystem::file_type::regular) {
        // A failed status call also lands here, so that the read gives the reason. The file can
        // vanish between the two calls, hence the second "does not exist".
        platform::FileRead file = platform::readSmallFile(path, kMaxScriptBytes);
        if (file.status != platform::FileRead::Status::Ok) {
            src.problem = file.status == platform::FileRead::Status::Missing ? path + " does not exist" : file.error;
        } else {
            src.parsed = parseScript(file.contents);
            if (src.parsed->error) {
                out << errorLine(src.parsed->error->line, src.parsed->error->what) << std::endl;
                src.status = 1;
            }
        }
    } else {
        src.stream = std::make_unique<std::ifstream>(path, std::ios::binary);
        if (!*src.stream) src.problem = "cannot read " + path;
    }
    if (!src.problem.empty()) src.status = 1;
    return src;
}

// The game from its start to the end of its script.
int play(const DriverOptions& options, ScriptSource& script, Session& session, std::istream& standardInput,
         std::ostream& out, std::ostream& err, const GameStarter& startGame) {
    // A scene takes the place of the game: with both given, startGame is not called.
    if (options.scene) {
        auto problems = loadScene(session.runtime(), options.scene->artFile, options.scene->className);
        for (const auto& p : problems) err << p << '\n';
        if (!problems.empty()) return 1;
    } else if (startGame) {
        // Turning the exception into a status lets runHeadless go on to its wait for the storage.
        try {
            startGame(session);
        } catch (const std::exception& e) {
            err << "featherly: the game could not start: " << e.what() << '\n';
            return 1;
        }
    }
    // The game may exit while it starts; no command runs then.
    if (session.gameExited()) {
        out << "exited" << std::endl;
        return 0;
    }

    CommandRunner runner(session);
    if (script.parsed) {
        for (const Command& c : script.parsed->commands) {
            Step s = runOne(runner, session, c, out, err);
            if (s != Step::Next) return exitStatus(s);
        }
        return 0;
    }
    return runStream(script.stream ? *script.stream : standardInput, runner, session, out, err);
}

}  // namespace

int runHeadless(const DriverOptions& options, std::istream& standardInput, std::ostream& out, std::ostream& err,
                const GameStarter& startGame) {
    std::string why;
    auto dataDir = platform::prepareDataDir(options.dataDir, &why);
    if (!dataDir) {
        err << "featherly: " << why << '\n';
        return 2;
    }

    // Opened before the session exists, so a mistake in a file's last line is told without
    // starting the game.
    ScriptSource script;
    if (options.script) {
        script = openScript(*options.script, out);
        if (!script.problem.empty()) err << "featherly: cannot use the script: " << script.problem << '\n';
        if (script.status != 0) return script.status;
    }

    SessionSetup setup;
    setup.dataDir = *dataDir;
    setup.seed = options.seed;
    setup.platform = options.platform;
    setup.operatingSystem = options.operatingSystem;
    setup.architecture = options.architecture;
    setup.diskFlushes = options.diskFlushes;
    Session session(std::move(setup));

    // The status is held over the wait: a lost save is reported on `err` but does not change it.
    const int status = play(options, script, session, standardInput, out, err, startGame);
    // The end of the game: a save that failed is written one last time.
    if (std::string lost; !session.headless().storage.waitForWrites(&lost))
        err << "featherly: " << lost << "; the progress since the last save that was written is lost\n";
    return status;
}

}  // namespace app
