import unittest

import support
import settings


class SettingsSource(support.ScratchContent):
    def test_the_authored_file_ships_as_it_stands(self):
        path = self.root / settings.SOURCE
        self.assertEqual(settings.read_source(path, self.problems), path.read_bytes())
        self.assertEqual(self.problems.items, [])

    def test_what_must_never_ship_is_refused(self):
        key = "Zq8Rw3Lk9Pm2Xv7N"
        cases = {
            b'{"server": {"baseAddress": ""': "cannot be read as JSON",
            b'["server"]': "one JSON object",
            b'{"privacy": {"policyUrl": "\xff"}}': "cannot be read as JSON",
            b'{"server": {"replyKey": "%s"}}' % key.encode(): "server.replyKey must stay empty",
        }
        for text, reason in cases.items():
            with self.subTest(text):
                path = self.root / settings.SOURCE
                path.write_bytes(text)
                problems = support.Problems()
                self.assertIsNone(settings.read_source(path, problems))
                self.assertEqual(len(problems), 1)
                self.assertIn(reason, problems.items[0])
                self.assertNotIn(key, problems.items[0])


if __name__ == "__main__":
    unittest.main()
