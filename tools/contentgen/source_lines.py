"""Reading the authored plain-text sources: their text, and their lines as
the readers of the sources take them."""

from pathlib import Path


def read_text(path, problems, what):
    """The text of a UTF-8 file, or None when it cannot be read, the reason
    in `problems` (`what` names the file in it, e.g. "sound source")."""
    shown = str(path)
    try:
        return Path(path).read_bytes().decode("utf-8")
    except OSError as error:
        problems.add(shown, f"cannot read the {what}: {error.strerror}")
    except UnicodeDecodeError:
        problems.add(shown, f"the {what} is not UTF-8 text")
    return None


def read_lines(path, problems, what):
    """The lines of a UTF-8 source as (number, line) pairs, numbered from
    1; blank lines and '#' comments are left out and line ends may be
    CR LF. None when the file cannot be read (see read_text)."""
    text = read_text(path, problems, what)
    if text is None:
        return None
    lines = []
    for number, line in enumerate(text.split("\n"), start=1):
        line = line.rstrip("\r")
        if line and not line.startswith("#"):
            lines.append((number, line))
    return lines
