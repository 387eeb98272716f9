import unittest

import support
import wordlists


class WordFilter(support.ScratchContent):
    def test_only_plain_lower_case_words_are_kept(self):
        cases = [
            ("cat", True), ("mix", True), ("xi", True), ("rhythm", True), ("at", True),
            ("a", False),        # single letters
            ("Paris", False),    # proper nouns
            ("cat's", False),    # possessives
            ("café", False),     # accents
            ("mph", False),      # no vowel: an abbreviation
            ("xiv", False), ("ii", False), ("mm", False),  # Roman numerals
            ("", False),
        ]
        for word, kept in cases:
            with self.subTest(word=word):
                self.assertEqual(wordlists.is_plain_word(word), kept)

    def test_the_list_is_sorted_unique_and_without_excluded_words(self):
        lines = ["dog", "cat\r", " cat ", "ass", "Dog", "etc", ""]
        self.assertEqual(wordlists.filter_words(lines, {"ass", "etc"}), ["cat", "dog"])

    def test_the_text_has_no_empty_last_line(self):
        # The game's loader would add the empty text as a valid word.
        self.assertEqual(wordlists.word_list_text(["ant", "bee"]), b"ant\nbee")

    def test_filter_files_take_lower_case_words_and_comments(self):
        path = self.write("wordlists/extra.txt", "# a comment\nbad\n\nNot OK\n")
        self.assertEqual(wordlists.read_word_file(path, self.problems), {"bad"})
        self.assertProblem("extra.txt:4: 'Not OK' is not a lower-case word")

    def test_a_missing_system_list_says_what_to_install(self):
        self.assertEqual(wordlists.read_system_list("/nonexistent/words", self.problems), [])
        self.assertProblem("install wamerican")


if __name__ == "__main__":
    unittest.main()
