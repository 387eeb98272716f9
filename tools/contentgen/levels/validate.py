"""Checks a built level set from its files alone: the manifest, the level
pack and every main level in it, the second mode's levels and the
difficulty curve.

Each broken rule is reported with the file, the level id and the rule's
name; the builder fails when there is any.
"""

import json
from pathlib import Path

from . import level_rules
from .pack import PACK, PackError, read_pack

MANIFEST = "levels/manifest.json"
STREAMING = "StreamingAssets"


class Report:
    def __init__(self):
        self.faults = []

    def add(self, where, rule, detail):
        self.faults.append(f"{where}: {rule}: {detail}")

    def __bool__(self):
        return bool(self.faults)


def _read_bytes(path, where, report, files=None):
    try:
        if files is not None and where in files:
            return files[where]
        return Path(path).read_bytes()
    except OSError as error:
        report.add(where, "file", f"cannot be read ({error.strerror})")
    return None


def _parse_json(data, where, report):
    try:
        return json.loads(data.decode("utf-8"))
    except ValueError as error:
        report.add(where, "file", f"is not JSON ({error})")
    return None


def _read_json(path, where, report, files=None):
    data = _read_bytes(path, where, report, files)
    return None if data is None else _parse_json(data, where, report)


def _read_pack(out, report, files=None):
    """The main levels' texts by name, or None when the pack is unreadable."""
    data = _read_bytes(out / PACK, PACK, report, files)
    if data is None:
        return None
    try:
        return read_pack(data)
    except PackError as error:
        report.add(PACK, "pack", str(error))
    return None


def _check_manifest(manifest, art_names, report):
    where = MANIFEST
    packs = manifest.get("packInfos") if isinstance(manifest, dict) else None
    if not isinstance(packs, list) or not packs:
        report.add(where, "manifest", "holds no \"packInfos\" list of packs")
        return []
    files = []
    for p, pack in enumerate(packs, start=1):
        at = f"{where} pack {p}"
        for key in ("packName", "color", "topColor", "bottomColor", "imageName", "levelImageUrl"):
            if not isinstance(pack.get(key), str) or not pack.get(key):
                report.add(at, "manifest", f"needs the text \"{key}\"")
        for key in ("color", "topColor", "bottomColor"):
            value = pack.get(key, "")
            if isinstance(value, str) and not level_rules.is_colour(value):
                report.add(at, "manifest", f"\"{key}\" is '{value}', not a #RRGGBB colour")
        if art_names is not None:
            for name in ("background/" + str(pack.get("imageName")), str(pack.get("levelImageUrl"))):
                if name not in art_names:
                    report.add(at, "art", f"the image archive has no picture '{name}'")
        categories = pack.get("categoryInfos")
        if not isinstance(categories, list) or not categories:
            report.add(at, "manifest", "has no categories")
            continue
        names = [c.get("displayName") for c in categories if isinstance(c, dict)]
        if len(set(names)) != len(names):
            report.add(at, "manifest", "two categories share a display name")
        for c, category in enumerate(categories, start=1):
            cat_at = f"{at} category {c}"
            if not isinstance(category, dict):
                report.add(cat_at, "manifest", "is not an object")
                continue
            if not isinstance(category.get("displayName"), str) or not category.get("displayName"):
                report.add(cat_at, "manifest", "needs the text \"displayName\"")
            coins = category.get("coinsAwarded")
            if not isinstance(coins, int) or isinstance(coins, bool) or coins < 0:
                report.add(cat_at, "manifest", "needs a whole \"coinsAwarded\" of 0 or more")
            level_files = category.get("levelFiles")
            if not isinstance(level_files, list) or not all(isinstance(f, str) for f in level_files):
                report.add(cat_at, "manifest", "needs a \"levelFiles\" list of paths")
                continue
            if not level_files and c in (1, len(categories)):
                report.add(cat_at, "manifest", "is empty; a pack's first and last categories need levels")
            files.extend(level_files)
    return files


def validate(out_dir, valid_words, blocked, rules, art_names=None, second_mode=(), files=None):
    """Checks the set built into `out_dir`. `rules` is a level_rules.Rules;
    `second_mode` the second mode's categories; `files` may hold the bytes
    just written, by path within `out_dir`, to spare reading them back.
    Returns the Report."""
    out = Path(out_dir)
    report = Report()
    manifest = _read_json(out / MANIFEST, MANIFEST, report, files)
    if manifest is None:
        return report
    level_files = _check_manifest(manifest, art_names, report)
    if len(level_files) < rules.min_levels:
        report.add(MANIFEST, "count",
                   f"lists {len(level_files)} main levels; at least {rules.min_levels} are needed")
    if len(set(level_files)) != len(level_files):
        report.add(MANIFEST, "manifest", "lists a level file more than once")

    checker = level_rules.LevelChecker(valid_words, blocked, rules, report)
    stats = []
    texts = _read_pack(out, report, files)
    if texts is not None:
        unlisted = len(set(texts) - set(level_files))
        if unlisted:
            report.add(PACK, "pack", f"holds {unlisted} level(s) the manifest does not list")
        for number, name in enumerate(level_files, start=1):
            if name not in texts:
                report.add(name, "file", f"is not in {PACK}")
                continue
            data = _parse_json(texts[name], name, report)
            if data is not None:
                stats.append(checker.check_main(name, number, data))
        level_rules.check_curve(stats, rules, report)

    for category in second_mode:
        for number in range(1, category.level_num + 1):
            name = f"{STREAMING}/{category.path}{number}.json"
            data = _read_json(out / name, name, report, files)
            if data is not None:
                checker.check_second_mode(name, data)
    checker.check_ids()
    return report
