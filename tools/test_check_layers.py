#!/usr/bin/env python3
"""Tests of check_layers.py on a small fixture tree: every include form that points up the layer
order is found, and includes that point down, stay in their folder or name system headers pass."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def write(root, path, text=""):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(text)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        write(self.root, "src/app/Window.h")
        write(self.root, "src/core/Buffer.h")

    def tearDown(self):
        self.folder.cleanup()

    def test_finds_an_upward_include_of_each_form(self):
        write(self.root, "src/core/Buffer.cpp", "\n".join([
            '#include "src/app/Window.h"',
            '#include <src/app/Window.h>',
            '#include "../app/Window.h"',
            '#  include   <src/app/Window.h>',
        ]) + "\n")
        findings = check_layers.check(self.root)
        self.assertEqual(findings, [
            "src/core/Buffer.cpp:1: src/core includes src/app/Window.h of src/app",
            "src/core/Buffer.cpp:2: src/core includes src/app/Window.h of src/app",
            "src/core/Buffer.cpp:3: src/core includes ../app/Window.h of src/app",
            "src/core/Buffer.cpp:4: src/core includes src/app/Window.h of src/app",
        ])

    def test_downward_same_folder_and_system_includes_pass(self):
        write(self.root, "src/app/Window.cpp", "\n".join([
            '#include "Window.h"',
            '#include "src/core/Buffer.h"',
            '#include <src/core/Buffer.h>',
            '#include "../core/Buffer.h"',
            '#include <vector>',
            '#include <QWidget>',
        ]) + "\n")
        self.assertEqual(check_layers.check(self.root), [])

    def test_a_file_in_no_room_is_named(self):
        write(self.root, "src/unknown/Thing.cpp", '#include "src/core/Buffer.h"\n')
        self.assertEqual(check_layers.check(self.root),
                         ["src/unknown/Thing.cpp: in no room of the layer order"])


if __name__ == "__main__":
    unittest.main()
