"""The named image ids the game's code asks the image archive for. Their
numbers are fixed by the game's enumeration: they count up from 1, except
that no name takes the values 30 to 39."""


def _names():
    names = [
        "UI_MAIN_BTN_PLAY", "UI_MAIN_DAILY_LOGO", "UI_MAIN_LEVEL_LIST_ICON", "UI_MAIN_QUESTS_ICON",
        "UI_MAIN_SPIN_ICON", "UI_MAIN_WORLD_PUZZLE", "UI_COMMON_FLOWER_1", "UI_COMMON_FLOWER_2",
        "UI_COMMON_GLODMORE", "UI_COMMON_PRIZEBG", "UI_COMMON_SCOREBG", "UI_COMMON_SHOWTITLE",
        "UI_COMMON_TITLE", "UI_COMMON_GIFBOX_OPEN", "UI_QUESTS_BOUNSICON", "UI_QUESTS_CONTENT_BG1",
        "UI_QUESTS_CONTENT_BG2", "UI_QUSETS_EXCELLENT_ICON", "UI_QUSETS_GOOD_ICON", "UI_QUSETS_GREAT_ICON",
        "UI_QUSETS_AMAZING_ICON", "UI_QUSETS_UNBELIEVEVABLE_ICON", "UI_QUSETS_OUTSTANDING_ICON",
        "UI_QUSETS_SCORE_ICON", "UI_QUSETS_LV_ICON", "UI_QUSETS_BAR", "UI_QUSETS_BAR_BG", "UI_QUSETS_BG",
        "UI_QUSETS_TITLE_BG",
        # 40 follows 29.
        "UI_CONTYEFF_AMAZING", "UI_CONTYEFF_EXCELLENT", "UI_CONTYEFF_GOOD", "UI_CONTYEFF_GREAT",
        "UI_CONTYEFF_OUTSTANDING", "UI_CONTYEFF_UNBELIVEABLE",
    ]
    names += [f"UI_GLOWWORM_{i}" for i in range(1, 9)]
    names += [f"UI_LASTEFF_{i}" for i in range(1, 9)]
    names += ["UI_SPIN_ARROW", "UI_SPIN_LUCKYSPIN", "UI_SPIN_WHEEL", "UI_COOL_COOL", "UI_COOL_COOLBG",
              "UI_GC_MAIN_BEE", "UI_GC_MAIN_TOPBAR", "UI_GC_MAIN_HEART"]
    names += [f"UI_GC_MAP_MAPBG_{i}" for i in range(1, 9)]
    names += [f"UI_GC_MAP_STEP_{i}" for i in range(1, 9)]
    names += [f"UI_GC_MAP_STEP_PRIZE_{i}_{j}" for i in range(1, 6) for j in (1, 2)]
    names += ["UI_GC_MAIN_GCBG"]
    names += [f"UI_GC_BEE_{i}" for i in range(1, 10)]
    names += ["UI_GC_START_BG", "UI_GC_START_LIGHT", "UI_FIRSTLEVEL_BG", "UI_LOADING_LOAD",
              "UI_LEVELCOMPLETE_BG", "UI_STROE_BG", "UI_STROE_BUTTOMBG", "UI_STROE_MOREGOLD",
              "STORY_COMMON_COLDSHAKE", "STORY_COMMON_GIRLSHADOW"]
    names += ["STORY_BEAUTY_" + n for n in ("CARPET", "DESK", "DOOR", "FIRE", "FIRETABLE", "HOME", "LAMP",
                                              "PICTURE", "SEAT", "WINDOW")]
    names += ["STORY_GIRL_BEAUTY", "STORY_GIRL_POOR"]
    names += ["STORY_POOR_" + n for n in ("CARPET", "CURTAIN1", "CURTAIN2", "DESK", "DOOR", "FIRE", "FIRETABLE",
                                            "HOME", "LAMP", "PICTURE", "SEAT", "WINDOW")]
    return names


def _numbered():
    result = {}
    value = 1
    for name in _names():
        result[name] = value
        value = 40 if value == 29 else value + 1
    return result


IMAGE_RES_IDS = _numbered()  # name -> id
assert len(IMAGE_RES_IDS) == 129 and IMAGE_RES_IDS["STORY_POOR_WINDOW"] == 139
