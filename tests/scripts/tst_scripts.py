#!/usr/bin/env python3
"""scripts/build.sh and run.sh on small trees of their own: tst_scripts.py CHECKOUT"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

CHECKOUT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")

# A project that builds without a compiler; its configure fails while "broken" is there.
PROJECT = """cmake_minimum_required(VERSION 3.13)
project(tiny NONE)
if(EXISTS ${CMAKE_SOURCE_DIR}/broken)
    message(FATAL_ERROR "tiny cannot be configured")
endif()
add_custom_target(kelvodex ALL COMMAND ${CMAKE_COMMAND} -E touch built)
"""


def write(path, text, executable=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    if executable:
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def run(command, cwd, **extra):
    env = dict(os.environ, **extra)
    return subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True)


class BuildScript(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tree)
        os.makedirs(os.path.join(self.tree, "scripts"))
        shutil.copy(os.path.join(CHECKOUT, "scripts", "build.sh"), os.path.join(self.tree, "scripts"))
        write(os.path.join(self.tree, "CMakeLists.txt"), PROJECT)

    def test_a_failed_configure_is_shown_and_tried_again(self):
        write(os.path.join(self.tree, "broken"), "")
        for attempt in ("first", "second"):
            with self.subTest(attempt=attempt):
                first = run(["scripts/build.sh"], self.tree)
                self.assertNotEqual(first.returncode, 0)
                self.assertIn("tiny cannot be configured", first.stderr)
        os.remove(os.path.join(self.tree, "broken"))
        mended = run(["scripts/build.sh"], self.tree, CMAKE_BUILD_PARALLEL_LEVEL="1")
        self.assertEqual(mended.returncode, 0, mended.stdout + mended.stderr)
        self.assertTrue(os.path.exists(os.path.join(self.tree, "build", "built")))


# run.sh with its helpers replaced: the installer does nothing, the build makes a program that
# tells its folder and arguments.
PROGRAM = '#!/bin/sh\necho "folder $PWD"; for a; do echo "argument $a"; done\n'
BUILD = """#!/bin/sh
cd "$(dirname "$0")/.."
mkdir -p build/bin
echo "built" >>build/builds
printf '%s' '""" + PROGRAM.replace("'", "'\\''") + """' >build/bin/kelvodex
chmod +x build/bin/kelvodex
"""


class RunScript(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tree)
        shutil.copy(os.path.join(CHECKOUT, "run.sh"), self.tree)
        write(os.path.join(self.tree, "scripts", "install-deps.sh"), "#!/bin/sh\n", True)
        write(os.path.join(self.tree, "scripts", "build.sh"), BUILD, True)
        for folder in ("src", "translations", "tools"):
            os.makedirs(os.path.join(self.tree, folder))
        write(os.path.join(self.tree, "CMakeLists.txt"), "")
        self.caller = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.caller)

    def start(self):
        return run([os.path.join(self.tree, "run.sh"), "Bau.kz2"], self.caller)

    def builds(self):
        with open(os.path.join(self.tree, "build", "builds")) as f:
            return len(f.readlines())

    def test_the_program_starts_in_the_callers_folder(self):
        started = self.start()
        self.assertEqual(started.returncode, 0, started.stderr)
        self.assertEqual(started.stdout.splitlines()[-2:],
                         ["folder " + os.path.realpath(self.caller), "argument Bau.kz2"])

    def test_a_program_built_otherwise_is_not_built_again(self):
        write(os.path.join(self.tree, "build", "bin", "kelvodex"), PROGRAM, True)
        started = self.start()
        self.assertEqual(started.returncode, 0, started.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.tree, "build", "builds")))
        self.assertNotIn("Building Kelvodex", started.stdout)

    def test_a_program_built_by_the_build_script_since_is_not_built_again(self):
        self.assertEqual(self.start().returncode, 0)
        stamp = os.path.join(self.tree, "build", "run.stamp")
        earlier = os.stat(stamp).st_mtime - 10
        os.utime(stamp, (earlier, earlier))
        source = os.path.join(self.tree, "src", "a.cpp")
        write(source, "")
        # Changed after the stamp and before the build below, whatever the clock grain.
        os.utime(source, (earlier + 5, earlier + 5))
        built = run([os.path.join(self.tree, "scripts", "build.sh")], self.tree)
        self.assertEqual(built.returncode, 0, built.stderr)
        started = self.start()
        self.assertEqual(started.returncode, 0, started.stderr)
        self.assertEqual(self.builds(), 2)
        self.assertNotIn("Building Kelvodex", started.stdout)

    def test_only_changed_sources_are_built(self):
        cases = [("the first start", None, 1, False),
                 ("a start with nothing changed", None, 1, False),
                 ("a start after a source changed", "src/a.cpp", 2, True),
                 ("the start after that", None, 2, False)]
        for name, changed, builds, told in cases:
            with self.subTest(name):
                if changed:
                    # Changed after the last build began, whatever the file system's clock grain.
                    stamp = os.path.join(self.tree, "build", "run.stamp")
                    earlier = os.stat(stamp).st_mtime - 10
                    os.utime(stamp, (earlier, earlier))
                    write(os.path.join(self.tree, changed), "")
                started = self.start()
                self.assertEqual(started.returncode, 0, started.stderr)
                self.assertEqual(self.builds(), builds)
                self.assertEqual("Building Kelvodex" in started.stdout, told)


if __name__ == "__main__":
    unittest.main()
