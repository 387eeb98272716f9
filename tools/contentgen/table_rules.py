"""What the game's code needs of the tables' values, and the references
between the tables, the text table and the image archive. The game itself
checks none of this: a wrong value here shows up as a missing prize, an empty
text or a crash in some dialog much later."""

import re

from image_ids import IMAGE_RES_IDS

DAILY_DAYS = 28
QUEST_COUNT = 11
GC_CATEGORY_COUNT = 5
BOOSTER_IDS = (1, 2, 3)   # target hint, hint, multi hint
COINS_ID = 4
COUNTED, DISCOUNT = 1, 2  # daily prize kinds
NONE = -1

_PRODUCT_RE = re.compile(r"[a-z0-9_.]+")
_PATH_RE = re.compile(r"[a-z0-9_/]+")


def _prize_ids():
    return BOOSTER_IDS + (COINS_ID,)


def _consecutive_ids(loaded, first, count, problems, what):
    keys = sorted(loaded.by_key())
    wanted = list(range(first, first + count)) if count is not None else list(range(first, first + len(keys)))
    if keys != wanted:
        problems.add(loaded.path, f"{what} must be {wanted[0]} to {wanted[-1]} without gaps, found {keys}")


def _check_daily(loaded, problems):
    _consecutive_ids(loaded, 1, DAILY_DAYS, problems, "the days")
    for row in loaded.rows:
        v = row.values
        if len(v) != len(loaded.table.columns):
            continue
        for n in (1, 2):
            kind, item, num, discount = (v[f"m_prizeType_{n}"], v[f"m_prizeId_{n}"], v[f"m_prizeNum_{n}"],
                                         v[f"m_discount_{n}"])
            where = loaded.where(row)
            if n == 2 and kind == NONE:
                # The prize dialogs test the id, the calendar the kind: both say "none".
                if item != NONE or num != 0 or discount != NONE:
                    problems.add(where, "a day without a second prize holds -1, -1, 0, -1 in its second prize")
                continue
            if kind == COUNTED:
                if item not in _prize_ids():
                    problems.add(where, f"m_prizeId_{n} {item} is neither a booster (1-3) nor coins (4)")
                if num <= 0:
                    problems.add(where, f"m_prizeNum_{n} must be a positive count")
                if discount != NONE:
                    problems.add(where, f"m_discount_{n} must be -1 for a counted prize")
            elif kind == DISCOUNT:
                if item not in BOOSTER_IDS:
                    problems.add(where, f"m_prizeId_{n} {item}: a price discount needs a booster (1-3)")
                if num <= 0:
                    problems.add(where, f"m_prizeNum_{n} must be the discount's positive length in minutes")
                if not 0 < discount < 10:
                    problems.add(where, f"m_discount_{n} {discount:g}: a discount is a price factor in tenths, "
                                        "above 0 and below 10")
            else:
                problems.add(where, f"m_prizeType_{n} {kind} is neither 1 (a count) nor 2 (a discount)"
                                    + (" nor -1 (none)" if n == 2 else ""))


def _check_props_price(loaded, problems):
    # The booster list gets ids 1..rows, and the hint prices read rows 1 to 3.
    _consecutive_ids(loaded, 1, len(BOOSTER_IDS), problems, "the booster ids")
    for row in loaded.rows:
        if row.values.get("m_propsPrice", 1) <= 0:
            problems.add(loaded.where(row), "m_propsPrice must be a positive coin price")


def _check_store(loaded, problems):
    _consecutive_ids(loaded, 1, None, problems, "the store row ids")
    rows = loaded.by_key()
    products = {}
    for key, row in sorted(rows.items()):
        v = row.values
        if len(v) != len(loaded.table.columns):
            continue
        where = loaded.where(row)
        if key == 2 and (not v["m_removeAds"] or v["m_golden"] != 0):
            problems.add(where, "row 2 is the remove-ads product: m_removeAds 1 and no coins")
        if key >= 2:
            product = v["m_itemIDInStore"]
            if not _PRODUCT_RE.fullmatch(product):
                problems.add(where, f"product id '{product}' must be lower-case letters, digits, '.' and '_'")
            elif product in products:
                problems.add(where, f"product id '{product}' repeats the row on line {products[product]}")
            else:
                products[product] = row.line
            if v["m_realPrice"] <= 0 or v["m_oldPrice"] < v["m_realPrice"]:
                problems.add(where, "a product needs a positive price and a former price no lower than it")
        if key != 2 and v["m_golden"] <= 0:
            problems.add(where, "m_golden must be the positive number of coins the row grants")
        for n in (1, 2):
            item, count = v[f"m_item{n}_id"], v[f"m_item{n}_count"]
            if item == 0 and count != 0:
                problems.add(where, f"m_item{n}_count must be 0 when m_item{n}_id is 0 (no booster)")
            elif item != 0 and (item not in BOOSTER_IDS or count <= 0):
                problems.add(where, f"m_item{n}_id {item}: a booster bonus needs a booster id (1-3) and a count")
    if 1 in rows and rows[1].values.get("m_golden") not in (None, 25):
        problems.add(loaded.where(rows[1]), "the video row shows 25 coins, the amount the store pays for it")


def _check_quests(loaded, problems, text_count):
    _consecutive_ids(loaded, 1, QUEST_COUNT, problems, "the quest ids")
    for row in loaded.rows:
        v = row.values
        if len(v) != len(loaded.table.columns):
            continue
        where = loaded.where(row)
        if text_count is not None and not 1 <= v["m_content"] < text_count:
            problems.add(where, f"m_content {v['m_content']} is not a row of the text table "
                                f"(1 to {text_count - 1}; row 0 is never shown)")
        if v["m_count"] <= 0:
            problems.add(where, "m_count must be a positive target")
        if v["m_prize_1"] not in _prize_ids() or v["m_prize_num_1"] <= 0:
            problems.add(where, "the first prize needs a prize id (1-4) and a positive count")
        if v["m_prize_2"] == NONE:
            if v["m_prize_num_2"] != 0:
                problems.add(where, "m_prize_num_2 must be 0 when there is no second prize")
        elif v["m_prize_2"] not in _prize_ids() or v["m_prize_num_2"] <= 0:
            problems.add(where, "the second prize needs a prize id (1-4) and a positive count, or -1 and 0")


def _check_images(loaded, problems, archive_entries):
    ids = loaded.by_key()
    for name, value in IMAGE_RES_IDS.items():
        if value not in ids:
            problems.add(loaded.path, f"no row for {name} ({value})")
    seen = {}
    for row in loaded.rows:
        url = row.values.get("m_url")
        if url is None:
            continue
        where = loaded.where(row)
        if not (url.endswith(".png") or url.endswith(".jpg")):
            problems.add(where, f"'{url}' must end in .png or .jpg; the game takes no other entries")
        if url in seen:
            problems.add(where, f"'{url}' is already the picture of the row on line {seen[url]}")
        seen[url] = row.line
        if archive_entries is not None and url not in archive_entries:
            problems.add(where, f"'{url}' has no picture in the art manifest")
    if archive_entries is not None:
        # An unlisted picture would take an id behind the listed ones, which
        # collides with the listed ids 130 to 139 and is dropped.
        for entry in sorted(set(archive_entries) - set(seen)):
            problems.add(loaded.path, f"the archive picture '{entry}' has no row, so it would get no usable id")


def _check_categories(loaded, problems, image_ids):
    _consecutive_ids(loaded, 1, GC_CATEGORY_COUNT, problems, "the category ids")
    previous = 0
    for key, row in sorted(loaded.by_key().items()):
        v = row.values
        if len(v) != len(loaded.table.columns):
            continue
        where = loaded.where(row)
        if v["m_openLevel"] <= previous:
            problems.add(where, "m_openLevel must be positive and rise from category to category")
        previous = v["m_openLevel"]
        for column in ("m_cateBg", "m_lineImg"):
            if v[column] not in image_ids:
                problems.add(where, f"{column} {v[column]} is not an id of the image table")
        if v["m_levelNum"] <= 0 or v["m_levelIndexNum"] <= v["m_levelNum"]:
            problems.add(where, "a category needs levels and more map places than levels (its last place is a prize)")
        if not _PATH_RE.fullmatch(v["m_path"]):
            problems.add(where, f"m_path '{v['m_path']}' must be lower-case letters, digits, '_' and '/'")


def _check_game_copy(loaded, problems, categories, image_ids):
    by_category = {}
    for row in loaded.rows:
        v = row.values
        if len(v) != len(loaded.table.columns):
            continue
        where = loaded.where(row)
        if v["m_categoryId"] not in categories:
            problems.add(where, f"m_categoryId {v['m_categoryId']} is not a category of categoryItem")
            continue
        by_category.setdefault(v["m_categoryId"], []).append(row)
        if v["m_bgImg"] not in image_ids:
            problems.add(where, f"m_bgImg {v['m_bgImg']} is not an id of the image table")
        prizes = [(v[f"m_prizeType_{n}"], v[f"m_prizeNum_{n}"]) for n in (1, 2)]
        for n, (item, num) in enumerate(prizes, start=1):
            if item == NONE and num != 0:
                problems.add(where, f"m_prizeNum_{n} must be 0 when m_prizeType_{n} is -1")
            elif item != NONE and (item not in _prize_ids() or num <= 0):
                problems.add(where, f"m_prizeType_{n} {item}: a prize needs a prize id (1-4) and a count")
        if v["m_level"] == NONE and prizes[0][0] == NONE and prizes[1][0] == NONE:
            problems.add(where, "a prize node (m_level -1) needs a prize")
        if v["m_level"] != NONE and (prizes[0][0] != NONE or prizes[1][0] != NONE):
            problems.add(where, "a level node pays through its level, so its prizes must be -1")
    for key, category in sorted(categories.items()):
        rows = sorted(by_category.get(key, []), key=lambda r: r.values["m_id"])
        cv = category.values
        if "m_levelIndexNum" not in cv:
            continue
        # Descending ids are the path from the last place to the first.
        places = [r.values["m_levelIndex"] for r in rows]
        if places != list(range(1, cv["m_levelIndexNum"] + 1)):
            problems.add(loaded.path, f"category {key}: in id order the places must run 1 to "
                                      f"{cv['m_levelIndexNum']}, found {places}")
        levels = [r.values["m_level"] for r in rows if r.values["m_level"] != NONE]
        if levels != list(range(1, cv["m_levelNum"] + 1)):
            problems.add(loaded.path, f"category {key}: along the path the levels must run 1 to "
                                      f"{cv['m_levelNum']}, found {levels}")
        if rows and rows[-1].values["m_level"] != NONE:
            problems.add(loaded.where(rows[-1]), f"category {key}: its last place must be the final prize node")


def check_tables(tables, problems, text_count=None, archive_entries=None):
    """Checks the values of the loaded tables and their references. Tables
    that failed to load are skipped; their faults are already reported."""
    get = tables.get
    if get("DailyItem"):
        _check_daily(get("DailyItem"), problems)
    if get("PropsPriceItem"):
        _check_props_price(get("PropsPriceItem"), problems)
    if get("storeItem"):
        _check_store(get("storeItem"), problems)
    if get("questsItem"):
        _check_quests(get("questsItem"), problems, text_count)
    image_ids = set()
    if get("imageItem"):
        _check_images(get("imageItem"), problems, archive_entries)
        image_ids = set(get("imageItem").by_key())
    categories = {}
    if get("categoryItem"):
        _check_categories(get("categoryItem"), problems, image_ids)
        categories = get("categoryItem").by_key()
    if get("gameCopyItem"):
        _check_game_copy(get("gameCopyItem"), problems, categories, image_ids)
