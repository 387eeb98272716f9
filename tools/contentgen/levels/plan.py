"""The authored level plan (content/levels/plan.json): packs, categories,
the difficulty curve and the second mode's categories."""

import json
import re
from dataclasses import dataclass, field
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[3] / "content"
PLAN_FILE = CONTENT / "levels" / "plan.json"

_COLOUR_RE = re.compile(r"#[0-9A-Fa-f]{6}")


class PlanError(Exception):
    pass


def slug(name):
    return re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_")


class Curve:
    """A piecewise-linear curve through (level number, value) points, flat
    before the first and after the last."""

    def __init__(self, points, what):
        if not points or any(len(p) != 2 for p in points):
            raise PlanError(f"the curve '{what}' needs a list of [level, value] points")
        if any(b[0] <= a[0] for a, b in zip(points, points[1:])):
            raise PlanError(f"the points of the curve '{what}' must have rising level numbers")
        self.points = [(float(a), float(b)) for a, b in points]

    def at(self, n):
        pts = self.points
        if n <= pts[0][0]:
            return pts[0][1]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            if n <= x1:
                return y0 + (y1 - y0) * (n - x0) / (x1 - x0)
        return pts[-1][1]


@dataclass
class PackPlan:
    name: str
    slug: str
    color: str
    top_color: str
    bottom_color: str
    image_name: str
    level_image_url: str
    coins_awarded: int
    categories: list


@dataclass
class SecondModeCategory:
    id: int
    level_num: int
    path: str


@dataclass
class Plan:
    seed: int
    first_level: dict
    levels_per_category: int
    two_letter_words_up_to: int
    min_words: int
    letters: Curve
    words: Curve
    length_spread: Curve
    long_words: Curve
    max_rows: int
    max_cols: int
    list_from: int
    list_positions: list
    list_extra_words: int
    list_max_words: int
    coins_from: int
    coin_chance: float
    coins_per_word: int
    packs: list
    second_mode: dict = field(default_factory=dict)

    def level_count(self):
        return sum(len(p.categories) for p in self.packs) * self.levels_per_category


def _need(data, key, kind, where):
    if key not in data:
        raise PlanError(f"{where} lacks '{key}'")
    value = data[key]
    if kind is int and isinstance(value, bool) or not isinstance(value, kind):
        raise PlanError(f"'{key}' of {where} must be {kind.__name__ if not isinstance(kind, tuple) else 'a number'}")
    return value


def _colour(data, key, where):
    value = _need(data, key, str, where)
    if not _COLOUR_RE.fullmatch(value):
        raise PlanError(f"'{key}' of {where} is '{value}'; write a colour as #RRGGBB")
    return value.upper()


def load_plan(path=PLAN_FILE):
    try:
        data = json.loads(Path(path).read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise PlanError(f"{path}: cannot read the level plan: {error}") from error
    return parse_plan(data, str(path))


def parse_plan(data, where="the plan"):
    number = (int, float)
    curve = _need(data, "curve", dict, where)
    grid = _need(data, "grid", dict, where)
    lists = _need(data, "list", dict, where)
    coins = _need(data, "coins", dict, where)
    packs = []
    for i, p in enumerate(_need(data, "packs", list, where)):
        at = f"pack {i + 1} of {where}"
        cats = _need(p, "categories", list, at)
        if not cats or not all(isinstance(c, str) and c.strip() for c in cats):
            raise PlanError(f"{at} needs a list of category names")
        if len({slug(c) for c in cats}) != len(cats):
            raise PlanError(f"{at} has two categories with the same folder name")
        packs.append(PackPlan(_need(p, "packName", str, at), _need(p, "slug", str, at),
                              _colour(p, "color", at), _colour(p, "topColor", at),
                              _colour(p, "bottomColor", at), _need(p, "imageName", str, at),
                              _need(p, "levelImageUrl", str, at), _need(p, "coinsAwarded", int, at),
                              list(cats)))
    if not packs:
        raise PlanError(f"{where} has no packs")
    if len({p.slug for p in packs}) != len(packs):
        raise PlanError(f"two packs of {where} share a slug")
    plan = Plan(
        seed=_need(data, "seed", int, where),
        first_level=_need(data, "firstLevel", dict, where),
        levels_per_category=_need(data, "levelsPerCategory", int, where),
        two_letter_words_up_to=_need(data, "twoLetterWordsUpTo", int, where),
        min_words=_need(data, "minWords", int, where),
        letters=Curve(_need(curve, "letters", list, "the curve"), "letters"),
        words=Curve(_need(curve, "words", list, "the curve"), "words"),
        length_spread=Curve(_need(curve, "lengthSpread", list, "the curve"), "lengthSpread"),
        long_words=Curve(_need(curve, "longWords", list, "the curve"), "longWords"),
        max_rows=_need(grid, "maxRows", int, "the grid"),
        max_cols=_need(grid, "maxCols", int, "the grid"),
        list_from=_need(lists, "from", int, "the list levels"),
        list_positions=_need(lists, "positions", list, "the list levels"),
        list_extra_words=_need(lists, "extraWords", int, "the list levels"),
        list_max_words=_need(lists, "maxWords", int, "the list levels"),
        coins_from=_need(coins, "from", int, "the coins"),
        coin_chance=float(_need(coins, "chance", number, "the coins")),
        coins_per_word=_need(coins, "maxPerWord", int, "the coins"),
        packs=packs,
        second_mode=data.get("secondMode", {}),
    )
    if plan.levels_per_category < 1:
        raise PlanError("levelsPerCategory must be at least 1")
    if max(plan.max_rows, plan.max_cols) < 7 or min(plan.max_rows, plan.max_cols) < 3:
        raise PlanError("the grid must allow a seven-letter word and at least 3 rows and 3 columns")
    return plan


def second_mode_categories(plan, content=CONTENT):
    """The second mode's categories: from the category table when the content
    has one (it is what the game reads), else from the plan."""
    table = content / plan.second_mode.get("table", "tables/categoryItem.csv")
    if table.is_file():
        rows = table.read_text(encoding="utf-8").replace("\r", "").split("\n")
        found = []
        for number, row in enumerate(rows[1:], start=2):
            if not row.strip():
                continue
            cells = row.split(",")
            try:
                found.append(SecondModeCategory(int(cells[0]), int(cells[4]), cells[6]))
            except (IndexError, ValueError) as error:
                raise PlanError(f"{table}:{number}: not a category row ({error})") from error
        return found, str(table)
    return [SecondModeCategory(c["id"], c["levelNum"], c["path"])
            for c in plan.second_mode.get("categories", [])], "the level plan"
