"""Puts the builder's package on the path for the tests."""

import sys
from pathlib import Path

CONTENTGEN = Path(__file__).resolve().parents[2]
if str(CONTENTGEN) not in sys.path:
    sys.path.insert(0, str(CONTENTGEN))
