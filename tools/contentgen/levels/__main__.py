"""Builds the level set on its own:

    python3 tools/contentgen/levels --out DIR [--seed N] [--show 1,2,500]

Reads the system word lists unless --common and --valid name others. Exit
status 0 when the set is built and sound, 1 when a rule is broken.
"""

import argparse
import sys
from pathlib import Path

if __package__ in (None, ""):
    sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
    __package__ = "levels"

from levels import builder as build_module  # noqa: E402
from levels.level import render  # noqa: E402
from levels.plan import PlanError  # noqa: E402
from levels.words import SYSTEM_COMMON_WORDS, SYSTEM_VALID_WORDS, read_system_list  # noqa: E402


def main(argv=None):
    parser = argparse.ArgumentParser(prog="levels", description="Builds and checks the level set.")
    parser.add_argument("--out", type=Path, required=True, help="the assets folder to fill")
    parser.add_argument("--seed", type=int, help="the random seed (default: the plan's)")
    parser.add_argument("--common", default=SYSTEM_COMMON_WORDS, help="the common-word list")
    parser.add_argument("--valid", default=SYSTEM_VALID_WORDS, help="the full valid-word list")
    parser.add_argument("--show", default="", help="level numbers to print as text, e.g. 1,2,500")
    args = parser.parse_args(argv)
    try:
        common = read_system_list(args.common)
        valid = read_system_list(args.valid)
    except OSError as error:
        print(f"levels: cannot read a word list: {error}; install wamerican and wamerican-small",
              file=sys.stderr)
        return 1
    try:
        summary = build_module.build(args.out, common, valid, args.seed)
    except (build_module.LevelBuildError, PlanError, RuntimeError) as error:
        print(f"levels: {error}", file=sys.stderr)
        return 1
    wanted = {int(n) for n in args.show.split(",") if n.strip()}
    for path, level in summary["levelsBuilt"]:
        if level.number in wanted and path.startswith("levels/"):
            print(f"\nlevel {level.number} ({path}), wheel {level.letters}, {len(level.words)} words:")
            for line in render(level):
                print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
