"""The outline check's verdict on small pictures, one case per kind of fault it must see or let pass."""

import unittest

from tools.art import check_outlines, svgkit as k


def picture(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">{body}</svg>'


OUTLINED = f'<circle cx="20" cy="20" r="15" fill="{k.WATER}" {k.stroke(4)}/>'

# name, body, expected faults (fragments of the messages, in order)
CASES = [
    ("outlined shape", OUTLINED, []),
    ("pool edged in its own colour", f'<ellipse cx="20" cy="20" rx="15" ry="9" fill="{k.WATER}" '
     'stroke="#1e88e5" stroke-width="3"/>', ["edged in #1e88e5", "nothing in it has the brown outline"]),
    ("thin detail line in another colour", OUTLINED + '<circle cx="20" cy="20" r="6" fill="#ffffff" '
     'stroke="#90a4ae" stroke-width="1.5"/>', []),
    ("detail line thickened by the group's scale", OUTLINED + '<g transform="scale(3)"><circle cx="5" cy="5" r="3" '
     'fill="#ffffff" stroke="#90a4ae" stroke-width="1.5"/></g>', ["edged in #90a4ae (4.5 px)"]),
    ("edge colour inherited from a group", OUTLINED + '<g stroke="#c98a00" stroke-width="4"><rect width="9" '
     'height="9" fill="#ffd54f"/></g>', ["edged in #c98a00"]),
    ("white highlight ring", OUTLINED + '<circle cx="20" cy="20" r="9" fill="#64b5f6" stroke="#ffffff" '
     'stroke-width="4"/>', []),
    ("open line in its own colour", OUTLINED + '<path d="M2,2 L30,30" stroke="#43a047" stroke-width="6"/>', []),
    ("outline only inside a clip path", f'<clipPath id="c"><rect width="9" height="9" {k.stroke()}/></clipPath>'
     '<rect width="9" height="9" fill="#ffd54f"/>', ["nothing in it has the brown outline"]),
]


class OutlineRuleTest(unittest.TestCase):
    def test_cases(self):
        for name, body, expected in CASES:
            with self.subTest(name):
                faults = check_outlines.problems_in("X.png", picture(body))
                self.assertEqual(len(faults), len(expected), faults)
                for fault, fragment in zip(faults, expected):
                    self.assertIn(fragment, fault)

    def test_pictures_without_objects_are_not_asked_for_a_line(self):
        self.assertEqual(check_outlines.problems_in("trans-bg.png", picture('<rect width="40" height="40"/>')), [])


if __name__ == "__main__":
    unittest.main()
