#include "app/driver/headless_run.hpp"

#include <exception>
#include <iostream>

#include "app/driver/command_runner.hpp"
#include "app/driver/scene.hpp"
#include "app/driver/script_parser.hpp"
#include "platform/services/data_dir.hpp"
#include "platform/services/file_io.hpp"

namespace app {
namespace {

enum class Step { Next, Finished, Failed };

Step runOne(CommandRunner& runner, Session& session, const Command& c, std::ostream& out) {
    Answer a = runner.run(c);
    switch (a.kind) {
        case Answer::Kind::Error: out << errorLine(c.line, a.text) << std::endl; return Step::Failed;
        case Answer::Kind::Ok: out << a.text << std::endl; break;
        case Answer::Kind::Exited: break;
    }
    if (a.kind == Answer::Kind::Exited || session.gameExited()) {
        out << "exited" << std::endl;
        return Step::Finished;
    }
    return Step::Next;
}

int exitStatus(Step s) { return s == Step::Failed ? 1 : 0; }

enum class LineRead { Line, End, TooLong };

// One line of standard input, read no further than the longest line a script
// may hold: an endless stream without line ends (/dev/zero) stops at once.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        int ch = buf->sbumpc();
        if (ch == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
        if (ch == '\n') return LineRead::Line;
        if (line.size() == kMaxScriptLineBytes) return LineRead::TooLong;
        line += static_cast<char>(ch);
    }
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

    std::optional<ParsedScript> script;
    if (options.script) {
        // A folder, a FIFO or a device is no script: refused before it is read.
        platform::FileRead file = platform::readSmallFile(*options.script, kMaxScriptBytes);
        if (file.status != platform::FileRead::Status::Ok) {
            err << "featherly: cannot use the script: "
                << (file.status == platform::FileRead::Status::Missing ? *options.script + " does not exist"
                                                                       : file.error)
                << '\n';
            return 1;
        }
        script = parseScript(file.contents);
        if (script->error) {
            out << errorLine(script->error->line, script->error->what) << std::endl;
            return 1;
        }
    }

    SessionSetup setup;
    setup.dataDir = *dataDir;
    setup.seed = options.seed;
    setup.platform = options.platform;
    setup.operatingSystem = options.operatingSystem;
    setup.architecture = options.architecture;
    setup.diskFlushes = options.diskFlushes;
    Session session(std::move(setup));

    if (options.scene) {
        auto problems = loadScene(session.runtime(), options.scene->artFile, options.scene->className);
        for (const auto& p : problems) err << p << '\n';
        if (!problems.empty()) return 1;
    } else if (startGame) {
        try {
            startGame(session);
        } catch (const std::exception& e) {
            err << "featherly: the game could not start: " << e.what() << '\n';
            return 1;
        }
    }
    if (session.gameExited()) {
        out << "exited" << std::endl;
        return 0;
    }

    CommandRunner runner(session);
    if (script) {
        for (const Command& c : script->commands) {
            Step s = runOne(runner, session, c, out);
            if (s != Step::Next) return exitStatus(s);
        }
        return 0;
    }
    int number = 0;
    std::string line;
    for (LineRead r; (r = readLine(standardInput, line)) != LineRead::End;) {
        ++number;
        if (r == LineRead::TooLong) {
            out << errorLine(number, "the line is longer than the " + std::to_string(kMaxScriptLineBytes) +
                                         " bytes a line may have (it starts " + quoteInput(line) + ")")
                << std::endl;
            return 1;
        }
        LineParse p = parseLine(line, number);
        if (auto* bad = std::get_if<std::string>(&p)) {
            out << errorLine(number, *bad) << std::endl;
            return 1;
        }
        if (auto* c = std::get_if<Command>(&p)) {
            Step s = runOne(runner, session, *c, out);
            if (s != Step::Next) return exitStatus(s);
        }
    }
    return 0;
}

}  // namespace app
