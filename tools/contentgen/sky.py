"""The sky presets: five gradients the scene's sky switcher picks from, in
the game's fixed order, shipped as a small tab-separated table."""

import re
from dataclasses import dataclass

import source_lines

MANIFEST = "sky/presets.tsv"
# The order is the game's index of each preset.
NAMES = ("blue-day", "cold-day", "morning", "night", "sunset")
_COLOUR_RE = re.compile(r"#[0-9a-f]{6}")
_HEIGHT_RE = re.compile(r"[0-9]+(\.[0-9]+)?")


@dataclass
class Sky:
    name: str
    top: str
    horizon: str
    bottom: str
    horizon_height: float


def read_source(path, problems):
    """Returns the presets in source order; faults go to `problems`."""
    faults = len(problems)
    shown = str(path)
    lines = source_lines.read_lines(path, problems, "sky preset source")
    if lines is None:
        return []
    skies = []
    for number, line in lines:
        where = f"{shown}:{number}"
        cells = line.split("\t")
        if len(cells) != 5:
            problems.add(where, "a sky line is name, top, horizon and bottom colours and horizon height, "
                                "split by tabs")
            continue
        name, top, horizon, bottom, height = cells
        bad = [c for c in (top, horizon, bottom) if not _COLOUR_RE.fullmatch(c)]
        if bad:
            problems.add(where, f"{name}: '{bad[0]}' is not a colour in the form #rrggbb (lower case)")
            continue
        if not _HEIGHT_RE.fullmatch(height) or float(height) > 1:
            problems.add(where, f"{name}: the horizon height '{height}' is not a number from 0 to 1")
            continue
        skies.append(Sky(name, top, horizon, bottom, float(height)))
    names = tuple(sky.name for sky in skies)
    if names != NAMES and len(problems) == faults:  # a bad line already said why
        problems.add(shown, f"the presets are {', '.join(NAMES)}, one line each in that order; "
                            f"found {', '.join(names) or 'none'}")
    return skies


def manifest_text(skies):
    lines = ["# name\ttop\thorizon\tbottom\thorizon height"]
    lines += [f"{s.name}\t{s.top}\t{s.horizon}\t{s.bottom}\t{s.horizon_height:g}" for s in skies]
    return ("\n".join(lines) + "\n").encode("utf-8")
