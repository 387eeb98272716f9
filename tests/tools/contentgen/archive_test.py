import io
import unittest
import zipfile

import support  # noqa: F401
import archive


class ImageArchive(unittest.TestCase):
    ENTRIES = {"ui/b.png": b"\x89PNG second", "main/a.png": b"\x89PNG first", "bg/c.jpg": b"\xff\xd8 third"}

    def test_the_same_pictures_give_the_same_bytes_in_any_order(self):
        forward = archive.build_archive(dict(self.ENTRIES))
        backward = archive.build_archive(dict(reversed(list(self.ENTRIES.items()))))
        self.assertEqual(forward, backward)

    def test_entries_are_sorted_with_fixed_dates_and_permissions_and_read_back(self):
        with zipfile.ZipFile(io.BytesIO(archive.build_archive(self.ENTRIES))) as reader:
            infos = reader.infolist()
            self.assertEqual([info.filename for info in infos], sorted(self.ENTRIES))
            for info in infos:
                self.assertEqual(info.date_time, archive.FIXED_DATE)
                self.assertEqual(info.external_attr >> 16, 0o100644)
                self.assertEqual(reader.read(info), self.ENTRIES[info.filename])
            self.assertIsNone(reader.testzip())


if __name__ == "__main__":
    unittest.main()
