#!/usr/bin/env python3
"""The content pipeline: builds the game's assets from content/.

  contentgen.py check                   checks the content, draws nothing
  contentgen.py build --out DIR         builds the assets into DIR

Exit status 0 on success, 1 when the content has faults (each is listed with
its file, row and reason), 2 on a usage error.
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean when run by hand
sys.path.insert(0, str(Path(__file__).resolve().parent))

import pipeline  # noqa: E402
from problems import ContentError  # noqa: E402

DEFAULT_CONTENT = Path(__file__).resolve().parents[2] / "content"


def main(argv=None):
    parser = argparse.ArgumentParser(prog="contentgen.py", description="Builds the game's assets from content/.")
    parser.add_argument("--content", type=Path, default=DEFAULT_CONTENT, help="the content folder")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("check", help="check the content without drawing")
    build = commands.add_parser("build", help="build the assets")
    build.add_argument("--out", type=Path, required=True, help="the assets folder to fill")
    build.add_argument("--cache", type=Path, help="a folder that keeps drawn pictures between builds")
    build.add_argument("--jobs", type=int, help="pictures drawn at once (default: one per core)")
    args = parser.parse_args(argv)
    try:
        if args.command == "check":
            content = pipeline.check(args.content)
            print(f"contentgen: the content is sound ({len(content.tables)} tables, {len(content.texts)} texts, "
                  f"{len(content.pictures)} pictures, {len(content.sounds)} sounds)")
        else:
            pipeline.build(args.content, args.out, cache=args.cache, jobs=args.jobs)
    except ContentError as error:
        print(f"contentgen: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
