import unittest

import support  # noqa: F401
import svg_template
from svg_template import TemplateError


class Slots(unittest.TestCase):
    NAMES = {"W": 200, "leaf": "#86B36B", "f": 3, "on": 1}

    def test_slots_are_filled_with_arithmetic_names_and_choices(self):
        cases = [
            ('<rect width="{{W-20}}"/>', '<rect width="180"/>'),
            ('fill="{{leaf}}"', 'fill="#86B36B"'),
            ("{{W / 3}}", "66.667"),
            ("{{-0.0001}}", "0"),
            ("{{round(10 * sin(f * pi / 6))}}", "10"),
            ("{{'inline' if on else 'none'}}", "inline"),
            ("{{min(W, 50) + max(1, 2)}}", "52"),
            ("{{2 if f > 2 else 1}}", "2"),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(svg_template.fill(source, self.NAMES), expected)

    def test_anything_but_arithmetic_is_refused(self):
        for source in ("{{__import__('os')}}", "{{leaf.upper()}}", "{{[1, 2]}}", "{{open}}", "{{W +}}",
                       "{{missing}}", "{{len('abc')}}"):
            with self.subTest(source=source):
                with self.assertRaises(TemplateError):
                    svg_template.fill(source, self.NAMES)

    def test_parameters_may_use_the_palette_and_earlier_parameters(self):
        parameters = svg_template.parse_parameters("top=leaf; size=20; double=size*2; label='Cool!'", self.NAMES)
        self.assertEqual(parameters, {"top": "#86B36B", "size": 20, "double": 40, "label": "Cool!"})
        with self.assertRaises(TemplateError):
            svg_template.parse_parameters("no equals sign", self.NAMES)


if __name__ == "__main__":
    unittest.main()
