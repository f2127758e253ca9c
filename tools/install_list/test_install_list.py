# SPDX-License-Identifier: MIT
"""The install-list check: how it reads the list, which packages it counts as
brought in, and that it fails when the package a script or command needs is
taken off the list. Run: /usr/bin/python3 -m unittest discover -s tools/install_list
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import install_list  # noqa: E402

CHECK = os.path.join(HERE, "check_install_list")


def row(name, depends="", pre_depends="", provides="", essential="", priority="optional"):
    return [name, essential, priority, depends, pre_depends, provides]


class ReadListTest(unittest.TestCase):
    def test_reads_words_of_every_line_and_skips_comments(self):
        with tempfile.NamedTemporaryFile("w", suffix=".sh", delete=False) as f:
            f.write("set -e\nPACKAGES=(\n    cmake g++  # compilers\n    # sox\n    python3\n)\n"
                    "OTHER=(x)\n")
        self.addCleanup(os.remove, f.name)
        self.assertEqual(install_list.read_list(f.name), ["cmake", "g++", "python3"])

    def test_the_repository_list_has_what_the_asset_check_needs(self):
        self.assertIn("python3-fonttools", install_list.read_list())


class BroughtInTest(unittest.TestCase):
    def setUp(self):
        self.system = install_list.InstalledSystem([
            row("app", depends="liba (>= 1.0), libb:any | libc, virtual-x"),
            row("liba", pre_depends="libd"),
            row("libb"), row("libc"), row("libd"),
            row("xprovider", provides="virtual-x (= 2)"),
            row("base-tool", essential="yes"), row("required-tool", priority="required"),
            row("unrelated", depends="app"),
        ])

    def test_cases(self):
        cases = [
            # (list, expected packages brought in besides the base system)
            ([], set()),
            (["libd"], {"libd"}),
            (["app"], {"app", "liba", "libb", "libd", "xprovider"}),
            (["virtual-x"], {"xprovider"}),
            (["not-installed"], set()),
        ]
        base = {"base-tool", "required-tool"}
        for listed, expected in cases:
            with self.subTest(listed=listed):
                self.assertEqual(self.system.brought_in(listed), expected | base)

    def test_missing_names_what_is_not_installed(self):
        self.assertEqual(self.system.missing(["app", "virtual-x", "gone"]), ["gone"])


class CheckOnThisMachineTest(unittest.TestCase):
    """The real check against this machine's dpkg database."""

    def run_check(self, listed, *args):
        text = "PACKAGES=(\n    " + " ".join(listed) + "\n)\n"
        with tempfile.NamedTemporaryFile("w", suffix=".sh", delete=False) as f:
            f.write(text)
        self.addCleanup(os.remove, f.name)
        env = dict(os.environ, MOMIAO_INSTALL_LIST=f.name)
        return subprocess.run([CHECK, *args], env=env, capture_output=True, text=True)

    def test_a_script_passes_only_while_its_module_package_is_listed(self):
        with tempfile.NamedTemporaryFile("w", suffix=".py", delete=False) as f:
            f.write("import fontTools.ttLib\n")
        self.addCleanup(os.remove, f.name)
        listed = self.run_check(["python3", "python3-fonttools"], "run", f.name)
        self.assertEqual(listed.returncode, 0, listed.stderr)
        unlisted = self.run_check(["python3"], "run", f.name)
        self.assertEqual(unlisted.returncode, 1)
        self.assertIn("python3-fonttools (which ships ", unlisted.stderr)

    def test_a_failing_script_fails_the_check(self):
        with tempfile.NamedTemporaryFile("w", suffix=".py", delete=False) as f:
            f.write("import sys\nsys.exit(3)\n")
        self.addCleanup(os.remove, f.name)
        self.assertEqual(self.run_check(["python3"], "run", f.name).returncode, 3)

    def test_a_command_passes_only_while_its_package_is_listed(self):
        self.assertEqual(self.run_check(["python3"], "commands", "python3").returncode, 0)
        unlisted = self.run_check(["bash"], "commands", "python3")
        self.assertEqual(unlisted.returncode, 1)
        self.assertIn("is not brought in by the install list", unlisted.stderr)

    def test_an_unknown_command_fails(self):
        result = self.run_check(["python3"], "commands", "no-such-command-here")
        self.assertEqual(result.returncode, 1)
        self.assertIn("command no-such-command-here is not installed", result.stderr)


if __name__ == "__main__":
    unittest.main()
