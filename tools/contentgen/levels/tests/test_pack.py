"""The level pack's bytes as the game's reader expects them, and the
damaged packs the reader here refuses as the game's does."""

import struct
import unittest

from support import CONTENTGEN  # noqa: F401

from levels.pack import ENTRY, HEADER, MAGIC, MAX_TEXT_BYTES, PackError, pack_bytes, read_pack

LEVELS = [("levels/a/x/1.json", b'{"id":"one"}'), ("levels/a/x/2.json", b""), ("levels/b/y/1.json", b"[2]")]


def raw_pack(entries, version=1, magic=MAGIC, count=None):
    """A pack from (name, offset, length) records and the texts, for faults
    the writer would never make."""
    records, texts = entries
    index = b"".join(ENTRY.pack(offset, length, len(name)) + name for name, offset, length in records)
    count = len(records) if count is None else count
    return HEADER.pack(magic, version, count, len(index)) + index + texts


class PackLayout(unittest.TestCase):
    def test_header_index_and_texts_lie_back_to_back_in_order(self):
        data = pack_bytes(LEVELS)
        magic, version, count, index_size = HEADER.unpack_from(data)
        self.assertEqual((magic, version, count), (b"DVKLEVEL", 1, 3))
        at, expected = HEADER.size, HEADER.size + index_size
        for name, text in LEVELS:
            offset, length, name_size = ENTRY.unpack_from(data, at)
            at += ENTRY.size
            self.assertEqual(data[at:at + name_size].decode(), name)
            at += name_size
            self.assertEqual((offset, data[offset:offset + length]), (expected, text))
            expected += length
        self.assertEqual(at, HEADER.size + index_size)
        self.assertEqual(expected, len(data))

    def test_what_is_written_reads_back_in_the_same_order(self):
        self.assertEqual(list(read_pack(pack_bytes(LEVELS)).items()), LEVELS)
        self.assertEqual(read_pack(pack_bytes([])), {})
        self.assertEqual(len(pack_bytes([])), HEADER.size)

    def test_the_writer_refuses_what_the_game_would(self):
        cases = [
            ("a name twice", [("a", b"1"), ("a", b"2")]),
            ("an empty name", [("", b"1")]),
            ("a text too long", [("a", b" " * (MAX_TEXT_BYTES + 1))]),
        ]
        for name, entries in cases:
            with self.subTest(name), self.assertRaises(PackError):
                pack_bytes(entries)


class DamagedPacks(unittest.TestCase):
    def test_each_damage_is_refused_with_its_reason(self):
        whole = pack_bytes(LEVELS)
        # Where the last entry of the index starts.
        start = HEADER.size + sum(ENTRY.size + len(n) for n, _ in LEVELS[:2])
        cases = [
            ("no header", whole[:HEADER.size - 1], "shorter than its header"),
            ("another file", b"PK\x03\x04" + whole[4:], "not a level pack"),
            ("a later version", raw_pack(([], b""), version=2), "version 2"),
            ("a huge count", raw_pack(([], b""), count=0xFFFFFFFF), "runs past the end of the index"),
            ("an index past the end", whole[:HEADER.size + 4], "does not fit"),
            ("cut in the texts", whole[:-1], "runs past the end of the file"),
            ("bytes after the last text", whole + b" ", "1 bytes follow"),
            ("overlapping texts", raw_pack(([(b"a", 42, 2), (b"b", 43, 1)], b"{}")), "not right after"),
            ("a gap", raw_pack(([(b"a", 32, 1)], b" {")), "not right after"),
            ("a name twice", raw_pack(([(b"a", 42, 1), (b"a", 43, 1)], b"12")), "two entries are named"),
            ("a name past the index", whole[:start + 8] + b"\xff\xff" + whole[start + 10:],
             "runs past the end of the index"),
        ]
        for name, data, reason in cases:
            with self.subTest(name):
                with self.assertRaises(PackError) as caught:
                    read_pack(data)
                self.assertIn(reason, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
