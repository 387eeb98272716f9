"""The level set builder: main-mode levels in packs and categories, their
manifest, and the second mode's levels, built from the word lists and the
plan in content/levels/, then checked rule by rule.

    from levels import build
    build(out_dir, common_words, valid_words, seed)
"""

from .builder import LevelBuildError, build

__all__ = ["build", "LevelBuildError"]
