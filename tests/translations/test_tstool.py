"""The translation tool: the scripts' texts, the checks of one message and a whole run
of lupdate over a small source tree."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TSTOOL = os.environ["KVZ_TSTOOL"]
LUPDATE = os.environ["KVZ_LUPDATE"]
sys.path.insert(0, os.path.dirname(TSTOOL))
import tstool  # noqa: E402


def message(source, translation, kind=None):
    attributes = ' type="%s"' % kind if kind else ""
    return ET.fromstring("<message><source>%s</source><translation%s>%s</translation></message>"
                         % (source, attributes, translation))


class ScriptTexts(unittest.TestCase):
    def test_literals_of_tr_calls(self):
        script = r'''
            // tr("in a comment")
            var a = tr("Abnahmen");
            var b = tr('Seite %1 von %2', "Fußzeile");
            var c = "tr(\"in a string\")";
            var d = tr("Bericht " +
                       "Nr. %1\n");
            var e = doc.tr("a member");
            /* tr("in a block comment") */
            var f = tr(name);
            var g = s.replace(/"/g, "&quot;").replace(/'/g, tr("x / y")) / 2;
        '''
        scanner = tstool.ScriptScanner(script, "album.js")
        self.assertEqual(scanner.scan(), [("Abnahmen", None), ("Seite %1 von %2", "Fußzeile"),
                                          ("Bericht Nr. %1\n", None), ("x / y", None)])
        self.assertEqual(len(scanner.warnings), 1)
        self.assertIn("album.js:10", scanner.warnings[0])


class MessageChecks(unittest.TestCase):
    CASES = [
        ("Datei", "File", None, []),
        ("Datei", "", "unfinished", ["unfinished"]),
        ("Datei", "", None, ["empty"]),
        ("%1 von %L2", "%1 of %2", None, ["placeholders"]),
        ("%1 von %L2", "%L2 of %1", None, []),
        ("&amp;Drucken", "Print", None, ["accelerator"]),
        ("&amp;Drucken", "&amp;Print", None, []),
        ("Speichern &amp;&amp; Senden", "Save &amp;&amp; Send", None, []),
        ("zur&amp;uumlck", "back", None, []),
        ("&amp;nbsp;Mängel", "Defects", None, ["entities"]),
        ("&lt;b&gt;Fehler&lt;/b&gt;", "Error", None, ["tags"]),
        ("Zeile 1\nZeile 2", "Line 1 line 2", None, ["line breaks"]),
        (" Firmenliste.pdf", "Company list.pdf", None, ["blanks"]),
    ]

    def test_cases(self):
        for source, translation, kind, expected in self.CASES:
            with self.subTest(source=source, translation=translation):
                problems = tstool.message_problems(message(source, translation, kind))
                self.assertEqual(len(problems), len(expected), problems)
                for problem, word in zip(problems, expected):
                    self.assertIn(word, problem)


SOURCE = """
#include <QObject>
class KVZSample : public QObject
{
    Q_OBJECT
public:
    QString title() const { return tr("Abnahmen"); }
};
"""

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>KVZSample</name>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Seite %1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
"""


class CheckRun(unittest.TestCase):
    def run_check(self, source=SOURCE, script='print(tr("Seite %1"));', ts=TS):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in (("src/kvzsample.h", source), ("scripts/album.js", script),
                               ("kvz_en.ts", ts)):
                path = os.path.join(folder, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            ts_path = os.path.join(folder, "kvz_en.ts")
            result = subprocess.run(
                [sys.executable, TSTOOL, "check", "--lupdate", LUPDATE, "--sources",
                 os.path.join(folder, "src"), "--scripts", os.path.join(folder, "scripts"), "--ts",
                 ts_path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
            with open(ts_path, encoding="utf-8") as f:
                self.assertEqual(f.read(), ts, "the check works on copies")
            return result

    def test_complete_files_pass(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_new_texts_fail(self):
        result = self.run_check(source=SOURCE.replace('"Abnahmen"', '"Übergaben"'))
        self.assertEqual(result.returncode, 1)
        self.assertIn("KVZSample: 'Übergaben': unfinished", result.stdout)
        result = self.run_check(script='print(tr("Seite %1 von %2"));')
        self.assertIn("Scripts: 'Seite %1 von %2': unfinished", result.stdout)

    def test_placeholders_are_checked(self):
        result = self.run_check(ts=TS.replace("<translation>%1</translation>", "<translation>Page</translation>"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("placeholders differ", result.stdout)

    def test_lupdate_warnings_fail(self):
        source = SOURCE + '\nstruct KVZPlain { QString t() const { return tr("Mängel"); } };\n'
        result = self.run_check(source=source)
        self.assertEqual(result.returncode, 1)
        self.assertIn("lacks Q_OBJECT macro", result.stdout)


if __name__ == "__main__":
    unittest.main()
