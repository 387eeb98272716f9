"""Shared helpers for the pipeline's tests: the tool's folder on the path,
the real content folder and a scratch copy of it to break on purpose."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
TOOL = ROOT / "tools" / "contentgen"
CONTENT = ROOT / "content"
sys.path.insert(0, str(TOOL))

from problems import Problems  # noqa: E402


class ScratchContent(unittest.TestCase):
    """A fresh copy of content/ per test, which a test may edit."""

    def setUp(self):
        self._temp = tempfile.TemporaryDirectory()
        self.root = Path(self._temp.name) / "content"
        shutil.copytree(CONTENT, self.root)
        self.problems = Problems()

    def tearDown(self):
        self._temp.cleanup()

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        return path

    def edit_cell(self, table, line, column, value):
        """Sets one cell of content/tables/<table>.csv; line counts from 1 (the header)."""
        path = self.root / "tables" / f"{table}.csv"
        lines = path.read_text(encoding="utf-8").split("\n")
        header = lines[0].split(",")
        cells = lines[line - 1].split(",")
        cells[header.index(column)] = value
        lines[line - 1] = ",".join(cells)
        path.write_text("\n".join(lines), encoding="utf-8")

    def assertProblem(self, fragment, problems=None):
        items = (problems or self.problems).items
        self.assertTrue(any(fragment in item for item in items), f"no problem with '{fragment}' in {items}")
