"""The game's pictures: SVG sources under content/art/, drawn at build time.

content/art/manifest.tsv lists every picture: its entry name, its source,
its size in pixels, where it goes ("archive" for res.bin, "streaming" for a
loose file in the streaming-assets folder) and the parameters its source's
slots read. PNG pictures come straight from rsvg-convert; JPEG pictures are
drawn to PNG and encoded by netpbm's pngtopam and pnmtojpeg.
"""

import hashlib
import os
import shutil
import struct
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import svg_template

PLACES = ("archive", "streaming")
JPEG_QUALITY = 88
MAX_SIDE = 4096


@dataclass(frozen=True)
class Picture:
    entry: str       # archive entry name, or path under the streaming-assets folder
    source: str      # SVG file, relative to the art folder
    width: int
    height: int
    place: str
    parameters: dict
    line: int

    @property
    def is_jpeg(self):
        return self.entry.endswith(".jpg")


def _lines(path, problems, what):
    try:
        return Path(path).read_text(encoding="utf-8").split("\n")
    except (OSError, UnicodeDecodeError) as error:
        problems.add(str(path), f"cannot read the {what}: {getattr(error, 'strerror', None) or error}")
        return []


def read_palette(path, problems):
    names = {}
    for number, line in enumerate(_lines(path, problems, "palette"), start=1):
        parts = line.split()
        if not parts or parts[0].startswith("#"):
            continue
        if len(parts) != 2 or not parts[0].isidentifier() or not _is_colour(parts[1]):
            problems.add(f"{path}:{number}", "a palette line is a name and a colour such as #F6B48F")
            continue
        names[parts[0]] = parts[1]
    return names


def _is_colour(text):
    return len(text) == 7 and text[0] == "#" and all(c in "0123456789abcdefABCDEF" for c in text[1:])


def read_manifest(art_folder, names, problems):
    """Returns the pictures of the manifest; faults go to `problems`."""
    path = Path(art_folder) / "manifest.tsv"
    pictures, seen = [], {}
    for number, line in enumerate(_lines(path, problems, "art manifest"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{path}:{number}"
        cells = line.split("\t")
        if len(cells) not in (5, 6):
            problems.add(where, "a manifest line is entry, source, width, height, place and parameters, "
                                "separated by tabs")
            continue
        entry, source, width, height, place = cells[:5]
        try:
            width, height = int(width), int(height)
        except ValueError:
            problems.add(where, "width and height are whole numbers of pixels")
            continue
        if not (0 < width <= MAX_SIDE and 0 < height <= MAX_SIDE):
            problems.add(where, f"{width}x{height} is not a picture size from 1 to {MAX_SIDE}")
        if place not in PLACES:
            problems.add(where, f"place '{place}' is neither archive nor streaming")
        if not (entry.endswith(".png") or entry.endswith(".jpg")) or entry.startswith("/") or ".." in entry:
            problems.add(where, f"'{entry}' must be a relative name ending in .png or .jpg")
        if entry in seen:
            problems.add(where, f"'{entry}' is already drawn on line {seen[entry]}")
        seen[entry] = number
        if not (Path(art_folder) / source).is_file():
            problems.add(where, f"the source '{source}' does not exist")
        try:
            parameters = svg_template.parse_parameters(cells[5] if len(cells) == 6 else "", names)
        except svg_template.TemplateError as error:
            problems.add(where, str(error))
            continue
        pictures.append(Picture(entry, source, width, height, place, parameters, number))
    return pictures


def png_size(data):
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def _run(command, data, what):
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        message = result.stderr.decode("utf-8", "replace").strip() or f"exit code {result.returncode}"
        raise RuntimeError(f"{what} failed: {message}")
    return result.stdout


def missing_tools():
    return [tool for tool in ("rsvg-convert", "pngtopam", "pnmtojpeg") if shutil.which(tool) is None]


def _tool_versions():
    result = _run(["rsvg-convert", "--version"], b"", "rsvg-convert --version")
    return result.decode().strip() + f" jpeg-q{JPEG_QUALITY}"


class Renderer:
    """Draws pictures, reusing earlier results from a cache folder when the
    filled source, the size and the tools are the same."""

    def __init__(self, art_folder, names, cache_folder=None, jobs=None):
        self.art_folder = Path(art_folder)
        self.names = names
        self.cache = Path(cache_folder) if cache_folder else None
        self.jobs = jobs or os.cpu_count() or 4
        self.versions = _tool_versions()
        self._sources = {}

    def filled_source(self, picture):
        if picture.source not in self._sources:
            self._sources[picture.source] = (self.art_folder / picture.source).read_text(encoding="utf-8")
        names = dict(self.names)
        names.update(W=picture.width, H=picture.height)
        names.update(picture.parameters)
        return svg_template.fill(self._sources[picture.source], names)

    def render(self, picture):
        svg = self.filled_source(picture).encode("utf-8")
        key = hashlib.sha256(b"\0".join([svg, f"{picture.width}x{picture.height}".encode(),
                                          picture.entry[-4:].encode(), self.versions.encode()])).hexdigest()
        cached = self.cache / f"{key}{picture.entry[-4:]}" if self.cache else None
        if cached and cached.is_file():
            return cached.read_bytes()
        png = _run(["rsvg-convert", "-w", str(picture.width), "-h", str(picture.height), "-f", "png"],
                   svg, f"drawing {picture.entry}")
        if png_size(png) != (picture.width, picture.height):
            raise RuntimeError(f"drawing {picture.entry} gave a picture of {png_size(png)}, "
                               f"not {picture.width}x{picture.height}")
        data = png
        if picture.is_jpeg:
            pam = _run(["pngtopam"], png, f"reading {picture.entry} for JPEG")
            data = _run(["pnmtojpeg", f"--quality={JPEG_QUALITY}", "--optimize"], pam, f"encoding {picture.entry}")
        if cached:
            cached.parent.mkdir(parents=True, exist_ok=True)
            # Two pictures can share one cache key (the same drawing), and
            # they are drawn on parallel threads: each needs its own file.
            temporary = cached.with_suffix(cached.suffix + f".{os.getpid()}.{threading.get_ident()}.tmp")
            temporary.write_bytes(data)
            os.replace(temporary, cached)
        return data

    def render_all(self, pictures, problems):
        """Returns {entry: bytes} for the pictures that were drawn."""
        def one(picture):
            try:
                return picture, self.render(picture), None
            except (svg_template.TemplateError, RuntimeError, OSError) as error:
                return picture, None, str(error)

        results = {}
        with ThreadPoolExecutor(max_workers=self.jobs) as pool:
            for picture, data, error in pool.map(one, pictures):
                if error:
                    problems.add(f"{self.art_folder / 'manifest.tsv'}:{picture.line}", f"{picture.entry}: {error}")
                else:
                    results[picture.entry] = data
        return results
