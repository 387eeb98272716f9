"""Checks the authored content and builds the game's assets from it."""

import os
import time
from dataclasses import dataclass, field
from pathlib import Path

import archive
import art
import settings
import sky
import sounds
import svg_template
import table_rules
import tables
import texts
import wordlists
from problems import Problems

STREAMING = "StreamingAssets"
ARCHIVE_NAME = "res.bin"
TEXT_TABLE = "xml/language.xml"
WORD_LIST = "wordlists/words.txt"
# The number of words in the list, so the game can tell a list cut short.
WORD_COUNT = "wordlists/words.count"
COMMON_WORDS = "wordlists/common.txt"


@dataclass
class Content:
    """Everything read from content/, checked, before anything is drawn."""
    root: Path
    tables: dict = field(default_factory=dict)
    texts: list = field(default_factory=list)
    palette: dict = field(default_factory=dict)
    pictures: list = field(default_factory=list)
    excluded_words: set = field(default_factory=set)
    sounds: list = field(default_factory=list)
    skies: list = field(default_factory=list)
    settings: bytes = b""


def read_content(root, problems):
    root = Path(root)
    content = Content(root)
    content.texts = texts.read_source(root / "text" / "language.tsv", problems) or []
    content.tables = tables.read_all(root / "tables", problems)
    art_folder = root / "art"
    content.palette = art.read_palette(art_folder / "palette.txt", problems)
    names = dict(content.palette)
    try:
        defs = (art_folder / "common" / "defs.svg").read_text(encoding="utf-8")
        names["defs"] = svg_template.fill(defs, names)
    except (OSError, svg_template.TemplateError) as error:
        problems.add(str(art_folder / "common" / "defs.svg"), f"the shared definitions cannot be used: {error}")
    content.palette = names
    content.pictures = art.read_manifest(art_folder, names, problems)
    archived = {p.entry for p in content.pictures if p.place == "archive"}
    table_rules.check_tables(content.tables, problems, text_count=len(content.texts) or None,
                             archive_entries=archived)
    for name in ("blocklist.txt", "abbreviations.txt"):
        content.excluded_words |= wordlists.read_word_file(root / "wordlists" / name, problems)
    content.sounds = sounds.read_source(root / "sounds" / "sounds.tsv", problems)
    content.skies = sky.read_source(root / "sky" / "sky_presets.tsv", problems)
    content.settings = settings.read_source(root / settings.SOURCE, problems)
    return content


def check(root):
    """Reads and checks the content without drawing; also fills every art
    source so that a bad slot is found without rsvg-convert."""
    problems = Problems()
    content = read_content(root, problems)
    sources = {}
    for picture in content.pictures:
        path = content.root / "art" / picture.source
        try:
            source = sources.setdefault(picture.source, path.read_text(encoding="utf-8"))
            names = dict(content.palette, W=picture.width, H=picture.height, **picture.parameters)
            svg_template.fill(source, names)
        except (OSError, svg_template.TemplateError) as error:
            problems.add(f"{content.root / 'art' / 'manifest.tsv'}:{picture.line}", f"{picture.entry}: {error}")
    problems.raise_if_any("the content has faults")
    return content


def _write(path, data):
    """Writes atomically, and leaves a file that already holds the bytes
    alone so that its time stamp stays."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.is_file() and path.read_bytes() == data:
        return
    temporary = path.with_name(f".{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    os.replace(temporary, path)


def build(root, out, cache=None, jobs=None, log=print, system_words=wordlists.SYSTEM_WORDS,
          system_common_words=wordlists.SYSTEM_COMMON_WORDS):
    started = time.monotonic()
    content = check(root)
    out = Path(out)
    problems = Problems()

    for name, loaded in sorted(content.tables.items()):
        _write(out / "databin" / f"{name}.csv", tables.shipped_text(loaded))
    _write(out / TEXT_TABLE, texts.spreadsheet_xml(content.texts))
    _write(out / settings.SHIPPED, content.settings)

    missing = art.missing_tools()
    if missing:
        problems.add("tools", f"{', '.join(missing)} not found; install librsvg2-bin and netpbm "
                              "(scripts/install-deps.sh)")
        problems.raise_if_any("the assets cannot be built")
    renderer = art.Renderer(content.root / "art", content.palette, cache, jobs)
    drawn = renderer.render_all(content.pictures, problems)
    problems.raise_if_any("the pictures cannot be drawn")
    in_archive = {p.entry: drawn[p.entry] for p in content.pictures if p.place == "archive"}
    _write(out / STREAMING / ARCHIVE_NAME, archive.build_archive(in_archive))
    for picture in content.pictures:
        if picture.place == "streaming":
            _write(out / STREAMING / picture.entry, drawn[picture.entry])

    words = wordlists.filter_words(wordlists.read_system_list(system_words, problems), content.excluded_words)
    common = wordlists.filter_words(wordlists.read_system_list(system_common_words, problems),
                                    content.excluded_words)
    problems.raise_if_any("the word lists cannot be built")
    _write(out / WORD_LIST, wordlists.word_list_text(words))
    _write(out / WORD_COUNT, f"{len(words)}\n".encode("ascii"))
    _write(out / COMMON_WORDS, wordlists.word_list_text(common))

    for sound in content.sounds:
        _write(out / sound.file, sounds.synthesise(sound))
    _write(out / sounds.MANIFEST, sounds.manifest_text(content.sounds))
    _write(out / sky.MANIFEST, sky.manifest_text(content.skies))

    log(f"contentgen: {len(content.tables)} tables, {len(content.texts)} texts, {len(in_archive)} pictures in "
        f"{ARCHIVE_NAME}, {len(content.pictures) - len(in_archive)} loose, {len(words)} words "
        f"({len(common)} common), {len(content.sounds)} sounds in {time.monotonic() - started:.1f} s")
    return content
