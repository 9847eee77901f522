#!/usr/bin/env python3
"""How many small mistakes the test suite catches.

Copies the tree into a scratch folder, builds it there (Release, the tests
on, through ccache when there is one) and runs the suite without the
fuzzers; then puts each mistake of the list below into the copy, one at a
time, rebuilds, runs the suite again and puts the file back. A mistake is
caught when the suite fails; one that does not build is counted apart.

    bench/mutation_check.py                 # every mistake
    bench/mutation_check.py --only l3-door-frame,driver-until-count
    bench/mutation_check.py --check         # only that each mistake still applies

The list is for maintainers: each is one plain slip of the kind a developer
makes (a frame one off, a pass count, a volume factor, a switch forgotten),
spread over the runtime, the engine, the controllers, every level's clips and
catalogue, the record and the driver. When the code it names moves, change
the mistake with it; when one gets through, the suite wants a stronger test.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# (name, file, what the code says, what the mistake makes of it, what goes wrong)
MISTAKES = [
    # --- the runtime ---------------------------------------------------------
    ("runtime-clip-next-frame", "src/platform/clip.cpp",
     "void Clip::nextFrame() { jump(std::min(frame_ + 1, totalFrames()), false); }",
     "void Clip::nextFrame() { jump(std::min(frame_ + 2, totalFrames()), false); }",
     "nextFrame skips a frame"),
    ("runtime-sound-passes", "src/platform/sound/channel_book.cpp",
     "passes = std::max(loops, 1);",
     "passes = std::max(loops, 1) + 1;",
     "a sound plays one pass more than asked"),
    ("runtime-tween-done-late", "src/platform/tween.cpp",
     "if (t.elapsed >= t.ticks) done.emplace_back(t.id, std::move(t.onComplete));",
     "if (t.elapsed > t.ticks) done.emplace_back(t.id, std::move(t.onComplete));",
     "a tween's completion comes a tick late"),
    ("runtime-mixer-stop-lost", "src/platform/headless/recording_mixer.cpp",
     'events_.push_back({"stop:" + c->asset});',
     "",
     "a stop is not recorded"),

    # --- the engine ----------------------------------------------------------
    ("engine-start-delay", "src/activities/engine/activity_frame.cpp",
     "if (orderWait >= params_.startDelay) {", "if (orderWait > params_.startDelay) {",
     "the first demand one frame late"),
    ("engine-bubble-delay", "src/activities/engine/activity_frame.cpp",
     "if (ch.bubbleCnt < params_.bubbleDelay) return;", "if (ch.bubbleCnt <= params_.bubbleDelay) return;",
     "every bubble one frame late"),
    ("engine-impatience-period", "src/activities/engine/activity_frame.cpp",
     "if (ch.waitingTime >= params_.impatiencePeriod) {", "if (ch.waitingTime > params_.impatiencePeriod) {",
     "impatience one frame late"),
    ("engine-impatience-ladder", "src/activities/engine/mood_ladder.cpp",
     'is({"watch", "lookAtDucksSad"}, "tense", "tense"),',
     'is({"watch"}, "tense", "tense"),',
     "the heroine's sad look no longer turns tense"),
    ("engine-pick-sound", "src/activities/engine/carrying.cpp",
     "if (isProp(proxy.name) && !pick.silent) playEffects(params_.pickKey);",
     "if (isProp(proxy.name) && pick.silent) playEffects(params_.pickKey);",
     "a picked thing makes no sound (and a silent one does)"),

    # --- the controllers -----------------------------------------------------
    ("controller-start-ignores-music-switch", "src/level/level_controller.cpp",
     "    if (hostAllowsMusic()) setMusicVolume(kMusicOn);\n",
     "    setMusicVolume(kMusicOn);\n",
     "an activity's start raises the music whatever the host's switch"),
    ("controller-start-ignores-effects-switch", "src/level/level_controller.cpp",
     "    if (hostAllowsEffects()) setSoundVolume(kEffectsOn);\n",
     "    setSoundVolume(kEffectsOn);\n",
     "an activity's start raises the effects whatever the host's switch"),
    ("controller-start-keeps-paused", "src/level/level_controller.cpp",
     "if (row->clearsPaused) board_.Paused = false;", "if (!row->clearsPaused) board_.Paused = false;",
     "an activity that should start running starts frozen, and the other way round"),
    ("controller-level3-keeps-removeDuck", "src/activities/level3/level3_controller.cpp",
     "static_cast<Level3Board&>(board).removeDuck = false;",
     "(void)board;",
     "level 3's start leaves the basket empty from the last play"),

    # --- every level's clips -------------------------------------------------
    ("l1-wow-passes", "src/activities/level1/step1_heroine_clips.cpp",
     "countedLoop<St>(kStep, &St::wowCount, 3, 0,", "countedLoop<St>(kStep, &St::wowCount, 2, 0,",
     "level 1: Pomsy's wow plays 2 passes, not 3"),
    ("l2-laugh-frame", "src/activities/level2/step2_figure_clips.cpp",
     '"Babystnd3_4ducksjumplaugh_328", {{12, {callOwner',
     '"Babystnd3_4ducksjumplaugh_328", {{13, {callOwner',
     "level 2: the laugh ends at frame 13, not 12"),
    ("l3-door-frame", "src/activities/level3/step3_heroine_clips.cpp",
     "{10, {callOwner<St>(kStep, &St::closeDoor)}},", "{11, {callOwner<St>(kStep, &St::closeDoor)}},",
     "level 3: the door closes at frame 11, not 10"),
    ("l3-shock-passes", "src/activities/level3/step3_heroine_clips.cpp",
     "countedLoop<St>(kStep, &St::shockCount, 3, 0, {callOwner<St>(kStep, &St::askBasketAway)})",
     "countedLoop<St>(kStep, &St::shockCount, 2, 0, {callOwner<St>(kStep, &St::askBasketAway)})",
     "level 3: Pomsy's shock plays 2 passes, not 3"),
    ("l4-shock-frame", "src/activities/level4/step4_figure_clips.cpp",
     '"Babyfront_Stadnd_shoked_349", {{9, {stop(), holderTo("giveFirstAid")}}}',
     '"Babyfront_Stadnd_shoked_349", {{10, {stop(), holderTo("giveFirstAid")}}}',
     "level 4: the shock ends at frame 10, not 9"),
    ("l5-nice-frame", "src/activities/level5/step11_clips.cpp",
     '"Babystnd3_4_nic_466", endsWith(13,', '"Babystnd3_4_nic_466", endsWith(14,',
     "level 5: Pomsy's 'nice' ends at frame 14, not 13"),
    ("l6-list-frame", "src/activities/level6/step7_heroine_clips.cpp",
     "{{18, {stop(), callOwner<St>(kStep, &St::productListAnimDone)}}}",
     "{{19, {stop(), callOwner<St>(kStep, &St::productListAnimDone)}}}",
     "level 6: the list comes out of the pocket at frame 19, not 18"),
    ("l7-dig-frame", "src/activities/level7/level7_clips.cpp",
     '{18, {hubKey("dig")}}', '{19, {hubKey("dig")}}',
     "level 7: Dad's second dig at frame 19, not 18"),
    ("l8-paper-frame", "src/activities/level8/step10_figure_clips.cpp",
     '{20, {stop(), call(&St::droppaperAnimDone)}}', '{21, {stop(), call(&St::droppaperAnimDone)}}',
     "level 8: the shelf liner lands at frame 21, not 20"),
    ("l9-shower-frame", "src/activities/level9/step14_clips.cpp",
     "{{23, {stop(), callOwner<G>(kStep, &G::pomsySayThankU)}}}",
     "{{24, {stop(), callOwner<G>(kStep, &G::pomsySayThankU)}}}",
     "level 9: Dad's shower ends at frame 24, not 23"),

    # --- every level's catalogue ---------------------------------------------
    ("l1-jump-factor", "src/activities/level1/level1_sounds.cpp",
     'oneShot(SOUND_JUMP,            "JumpSound",               1),',
     'oneShot(SOUND_JUMP,            "JumpSound",               2),',
     "level 1: the jump at factor 2"),
    ("l2-dustbin-factor", "src/activities/level2/level2_sounds.cpp",
     '"DustbinrSound",                  1)', '"DustbinrSound",                  0.5)',
     "level 2: the dustbin at factor 0.5"),
    ("l3-levelup-factor", "src/activities/level3/level3_sounds.cpp",
     '"LevelUpSound_Level3",              0.5)', '"LevelUpSound_Level3",              1)',
     "level 3: the level-up sound at factor 1, not 0.5"),
    ("l4-levelup-factor", "src/activities/level4/level4_sounds.cpp",
     '"LevelUpSound_Level4",            0.5)', '"LevelUpSound_Level4",            1)',
     "level 4: the level-up sound at factor 1"),
    ("l5-door-factor", "src/activities/level5/level5_sounds.cpp",
     '"SlideDoor_Level5",                 1)', '"SlideDoor_Level5",                 2)',
     "level 5: the sliding door at factor 2"),
    ("l6-swirl-factor", "src/activities/level6/level6_sounds.cpp",
     '"Swirl_Level6",                   0.6)', '"Swirl_Level6",                   0.5)',
     "level 6: the swirl at factor 0.5"),
    ("l7-dig-factor", "src/activities/level7/level7_sounds.cpp",
     '"Dig_Level7",                   1)', '"Dig_Level7",                   2)',
     "level 7: the dig at factor 2"),
    ("l8-drink-factor", "src/activities/level8/level8_sounds.cpp",
     '"DuckDrink_Level8",                 1)', '"DuckDrink_Level8",                 1.5)',
     "level 8: the duck's drink at factor 1.5"),
    ("l9-knock-factor", "src/activities/level9/level9_sounds.cpp",
     '"knock_Level9",                   1)', '"knock_Level9",                   2)',
     "level 9: the knock at factor 2"),

    # --- the record ----------------------------------------------------------
    ("record-coins-key", "src/shell/game_data.cpp",
     '{"numberOfDiamonds", &G::TotalDiamonds},', '{"numberOfDiamond", &G::TotalDiamonds},',
     "the coins saved under a misspelt key"),
    ("record-level3-flag", "src/shell/game_data.cpp",
     '{"isLevel3Played", &G::isLevel3Done},', '{"isLevel3Played", &G::isLevel4Done},',
     "level 3's played flag saved from level 4's"),

    # --- the driver ----------------------------------------------------------
    ("driver-until-count", "src/app/driver/command_runner.cpp",
     'return Answer::ok("ok " + std::to_string(taken));', 'return Answer::ok("ok " + std::to_string(taken + 1));',
     "until answers one tick more than it waited"),
    ("driver-token-prefix", "src/app/driver/command_runner.cpp",
     "if (prefix ? w.starts_with(stem) : w == stem) return true;", "if (w.starts_with(stem)) return true;",
     "every token matches any word it begins"),
    ("driver-show-visible", "src/app/driver/node_report.cpp",
     'line += std::string(" visible=") + (node.visible ? "1" : "0");',
     'line += std::string(" visible=") + (node.visible || node.alpha > 0 ? "1" : "0");',
     "show calls a hidden instance visible"),
]


def run(cmd, cwd, log, env=None):
    with open(log, "w") as out:
        return subprocess.run(cmd, cwd=cwd, stdout=out, stderr=subprocess.STDOUT, env=env).returncode


def copy_tree(dest):
    files = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                           check=True, capture_output=True).stdout.split(b"\0")
    for f in files:
        if not f:
            continue
        src = ROOT / f.decode()
        if not src.is_file():
            continue
        target = dest / f.decode()
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.exists() or target.read_bytes() != src.read_bytes():
            shutil.copy(src, target)  # a new time, so the build sees the change


def failed_tests(log):
    text = Path(log).read_text(errors="replace")
    names = re.findall(r"^\s*\d+ - (\S+) \((?:Failed|Timeout|SEGFAULT|Subprocess aborted)\)", text, re.M)
    return names or re.findall(r"Test\s+#\d+: (\S+) .*\*\*\*(?:Failed|Timeout|Exception)", text)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--scratch", default=str(ROOT / "build" / "mutants"), help="the scratch copy's folder")
    parser.add_argument("--only", default="", help="names of mistakes, comma separated")
    parser.add_argument("--jobs", type=int, default=min(os.cpu_count() or 4, 6), help="build jobs")
    parser.add_argument("--check", action="store_true", help="only check that every mistake applies")
    args = parser.parse_args()

    chosen = [m for m in MISTAKES if not args.only or m[0] in args.only.split(",")]
    bad = []
    for name, rel, old, new, _ in chosen:
        text = (ROOT / rel).read_text()
        if text.count(old) != 1:
            bad.append(f"{name}: {rel} holds {text.count(old)} of {old!r}")
    if bad:
        print("mistakes that no longer apply (the code moved; change them with it):\n  " + "\n  ".join(bad))
        return 2
    if args.check:
        print(f"all {len(chosen)} mistakes apply")
        return 0

    scratch = Path(args.scratch).resolve()
    tree, build, logs = scratch / "tree", scratch / "build", scratch / "logs"
    for d in (tree, logs):
        d.mkdir(parents=True, exist_ok=True)
    copy_tree(tree)
    env = dict(os.environ)
    if shutil.which("ccache") and not env.get("CMAKE_CXX_COMPILER_LAUNCHER"):
        env["CMAKE_CXX_COMPILER_LAUNCHER"] = "ccache"
    env.setdefault("CCACHE_BASEDIR", str(scratch))
    if not (build / "build.ninja").exists():
        if run(["cmake", "-S", str(tree), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                "-DFEATHERLY_TESTS=ON", "-DFEATHERLY_BENCH=OFF"], scratch, logs / "configure.log", env):
            print(f"the scratch copy does not configure: {logs / 'configure.log'}")
            return 2
    build_cmd = ["cmake", "--build", str(build), "-j", str(args.jobs)]
    suite_cmd = ["ctest", "--test-dir", str(build), "-E", "^fuzz", "-j", str(os.cpu_count() or 4),
                 "--output-on-failure", "--timeout", "300"]

    started = time.time()
    if run(build_cmd, scratch, logs / "build-unchanged.log", env) or run(suite_cmd, scratch,
                                                                         logs / "suite-unchanged.log", env):
        print(f"the unchanged tree does not pass; see {logs}")
        return 2
    print(f"unchanged tree: built and passed ({time.time() - started:.0f} s)", flush=True)

    caught = missed = unbuilt = 0
    for name, rel, old, new, what in chosen:
        path = tree / rel
        original = path.read_text()
        path.write_text(original.replace(old, new, 1))
        t = time.time()
        try:
            if run(build_cmd, scratch, logs / f"{name}-build.log", env):
                unbuilt += 1
                verdict = "did not build"
            elif run(suite_cmd + ["--stop-on-failure"], scratch, logs / f"{name}-suite.log", env):
                caught += 1
                verdict = "caught by " + ", ".join(failed_tests(logs / f"{name}-suite.log")[:4])
            else:
                missed += 1
                verdict = "MISSED"
        finally:
            path.write_text(original)
        print(f"{name:42} {verdict}  ({what}; {time.time() - t:.0f} s)", flush=True)

    tried = caught + missed
    rate = 100.0 * caught / tried if tried else 0
    print(f"\ncaught {caught} of {tried} mistakes that build ({rate:.0f}%); {unbuilt} did not build; "
          f"{time.time() - started:.0f} s in all")
    # The last build is of the unchanged tree again, ready for the next run.
    run(build_cmd, scratch, logs / "build-restored.log", env)
    return 0 if missed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
