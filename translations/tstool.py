#!/usr/bin/env python3
"""The program's translation files: refresh, check and list.

  tstool.py update --lupdate BIN --sources DIR... [--scripts DIR...] --ts TS...
      refreshes the files with lupdate -no-obsolete over the sources and the
      shipped scripts' tr() texts (context "Scripts")
  tstool.py check --lupdate BIN --sources DIR... [--scripts DIR...] --ts TS...
      the same into temporary copies, then checks them: nothing unfinished,
      empty or missing, placeholders, accelerators, tags and line breaks kept,
      no lupdate warning
  tstool.py unfinished [--context NAME] TS...
      lists the messages that still need a translation
  tstool.py apply TS JSON
      fills the file's unfinished messages from a JSON object of German source
      texts and their translations (any context) and marks them finished
  tstool.py script-texts OUT.cpp DIR...
      writes the shipped scripts' tr() texts as QT_TRANSLATE_NOOP3 lines
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SCRIPTS_CONTEXT = "Scripts"
SCRIPT_SUFFIXES = (".js", ".qs")

# lupdate's own progress lines; anything else it prints is a warning.
LUPDATE_INFO = [
    re.compile(r"^Scanning directory '.*'\.\.\.$"),
    re.compile(r"^Updating '.*'\.\.\.$"),
    re.compile(r"^\s+Found \d+ source text\(s\) \(\d+ new and \d+ already existing\)$"),
    re.compile(r"^\s+Removed \d+ obsolete entr(y|ies)$"),
    re.compile(r"^\s+Kept \d+ obsolete entr(y|ies)$"),
    re.compile(r"^\s+(Same|Similar)-text heuristic provided \d+ translation\(s\)$"),
    re.compile(r"^\s+Number heuristic provided \d+ translation\(s\)$"),
    re.compile(r"^$"),
]


# --- the shipped scripts' tr() texts -------------------------------------------------------

class ScriptScanner:
    """Finds tr("text") and tr("text", "disambiguation") in a script's program text."""

    ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "b": "\b", "f": "\f", "v": "\v", "0": "\0"}

    def __init__(self, text, path):
        self.text = text
        self.path = path
        self.pos = 0
        self.found = []
        self.warnings = []

    def line(self, pos=None):
        return self.text.count("\n", 0, self.pos if pos is None else pos) + 1

    def skip_space_and_comments(self):
        t = self.text
        while self.pos < len(t):
            if t[self.pos].isspace():
                self.pos += 1
            elif t.startswith("//", self.pos):
                end = t.find("\n", self.pos)
                self.pos = len(t) if end < 0 else end
            elif t.startswith("/*", self.pos):
                end = t.find("*/", self.pos + 2)
                self.pos = len(t) if end < 0 else end + 2
            else:
                return

    def read_string(self):
        """The string literal at pos (decoded), or None when there is none."""
        t = self.text
        quote = t[self.pos]
        out = []
        i = self.pos + 1
        while i < len(t):
            c = t[i]
            if c == quote:
                self.pos = i + 1
                return "".join(out)
            if c == "\n":
                break
            if c == "\\" and i + 1 < len(t):
                e = t[i + 1]
                if e == "u" and re.match(r"[0-9a-fA-F]{4}", t[i + 2:i + 6]):
                    out.append(chr(int(t[i + 2:i + 6], 16)))
                    i += 6
                    continue
                if e == "x" and re.match(r"[0-9a-fA-F]{2}", t[i + 2:i + 4]):
                    out.append(chr(int(t[i + 2:i + 4], 16)))
                    i += 4
                    continue
                if e == "\n":
                    i += 2
                    continue
                out.append(self.ESCAPES.get(e, e))
                i += 2
                continue
            out.append(c)
            i += 1
        self.warnings.append("%s:%d: unterminated string" % (self.path, self.line()))
        self.pos = i
        return None

    def read_call(self, start):
        """After "tr(": one or two string literals and ")"."""
        args = []
        while True:
            self.skip_space_and_comments()
            if self.pos >= len(self.text) or self.text[self.pos] not in "\"'":
                break
            s = self.read_string()
            if s is None:
                return
            self.skip_space_and_comments()
            # "a" + "b": adjacent pieces of one literal
            while self.text.startswith("+", self.pos):
                save = self.pos
                self.pos += 1
                self.skip_space_and_comments()
                if self.pos < len(self.text) and self.text[self.pos] in "\"'":
                    more = self.read_string()
                    if more is None:
                        return
                    s += more
                    self.skip_space_and_comments()
                else:
                    self.pos = save
                    break
            args.append(s)
            if self.text.startswith(",", self.pos):
                self.pos += 1
                continue
            break
        self.skip_space_and_comments()
        if args and len(args) <= 2 and self.text.startswith(")", self.pos):
            self.found.append((args[0], args[1] if len(args) == 2 else None))
        else:
            self.warnings.append("%s:%d: tr() without a literal text" % (self.path, self.line(start)))

    def regex_may_start(self):
        """A "/" begins a regular expression after an operator, an opening bracket or a keyword."""
        before = self.text[:self.pos].rstrip()
        if not before or before[-1] in "(,=:[!&|?{};+-*%<>~^":
            return True
        return re.search(r"\b(return|typeof|case|do|else|in|of|void|new|delete|throw)$", before) is not None

    def skip_regex(self):
        """Skips a regular expression literal: quotes inside it start no string."""
        t = self.text
        i = self.pos + 1
        in_class = False
        while i < len(t) and t[i] != "\n":
            c = t[i]
            if c == "\\":
                i += 2
                continue
            if c == "[":
                in_class = True
            elif c == "]":
                in_class = False
            elif c == "/" and not in_class:
                self.pos = i + 1
                return
            i += 1
        self.pos = i

    def scan(self):
        t = self.text
        while self.pos < len(t):
            self.skip_space_and_comments()
            if self.pos >= len(t):
                break
            c = t[self.pos]
            if c in "\"'":
                self.read_string()
            elif c == "`":
                end = t.find("`", self.pos + 1)
                self.pos = len(t) if end < 0 else end + 1
            elif c == "/" and self.regex_may_start():
                self.skip_regex()
            elif c.isalpha() or c in "_$":
                m = re.compile(r"[A-Za-z0-9_$]+").match(t, self.pos)
                word = m.group(0)
                before = t[:self.pos].rstrip()
                self.pos = m.end()
                if word == "tr" and not before.endswith("."):
                    save = self.pos
                    self.skip_space_and_comments()
                    if t.startswith("(", self.pos):
                        start = self.pos
                        self.pos += 1
                        self.read_call(start)
                    else:
                        self.pos = save
            else:
                self.pos += 1
        return self.found


def script_files(folders):
    files = []
    for folder in folders:
        if not os.path.isdir(folder):
            continue
        for root, _, names in os.walk(folder):
            files += [os.path.join(root, n) for n in names if n.endswith(SCRIPT_SUFFIXES)]
    return sorted(files)


def c_literal(text):
    out = []
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif c == "\r":
            out.append("\\r")
        elif ord(c) < 32:
            out.append("\\x%02x" % ord(c))
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def write_script_texts(out_path, folders):
    """Writes the scripts' texts as a C++ file lupdate reads; answers the warnings."""
    lines = ["// The shipped scripts' tr() texts, read by lupdate only.", ""]
    warnings = []
    seen = set()
    for path in script_files(folders):
        with open(path, "rb") as f:
            data = f.read()
        # A script ends at its first NUL byte.
        text = data.split(b"\0", 1)[0].decode("utf-8", errors="replace")
        scanner = ScriptScanner(text, path)
        for source, disambiguation in scanner.scan():
            if (source, disambiguation) in seen:
                continue
            seen.add((source, disambiguation))
            if disambiguation is None:
                lines.append("QT_TRANSLATE_NOOP(%s, %s)" % (c_literal(SCRIPTS_CONTEXT), c_literal(source)))
            else:
                lines.append("QT_TRANSLATE_NOOP3(%s, %s, %s)"
                             % (c_literal(SCRIPTS_CONTEXT), c_literal(source), c_literal(disambiguation)))
        warnings += scanner.warnings
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    content = "\n".join(lines) + "\n"
    old = None
    if os.path.exists(out_path):
        with open(out_path, encoding="utf-8") as f:
            old = f.read()
    if old != content:
        with open(out_path, "w", encoding="utf-8") as f:
            f.write(content)
    return warnings


# --- lupdate --------------------------------------------------------------------------------

def ts_language(path):
    language = ET.parse(path).getroot().get("language")
    if not language:
        sys.exit("%s names no language" % path)
    return language


def run_lupdate(lupdate, sources, scripts, ts_files, work):
    """Refreshes each file; answers lupdate's and the script scan's warnings."""
    script_cpp = os.path.join(work, "kvz_script_texts.cpp")
    warnings = write_script_texts(script_cpp, scripts)
    for ts in ts_files:
        command = [lupdate, "-no-obsolete", "-locations", "none", "-source-language", "de_DE",
                   "-target-language", ts_language(ts)] + list(sources) + [script_cpp, "-ts", ts]
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                universal_newlines=True)
        if result.returncode != 0:
            warnings.append("lupdate failed for %s:\n%s" % (ts, result.stdout))
            continue
        for line in result.stdout.splitlines():
            if not any(p.match(line) for p in LUPDATE_INFO):
                warnings.append(line)
    return sorted(set(warnings), key=warnings.index)


# --- checks ---------------------------------------------------------------------------------

PLACEHOLDER = re.compile(r"%L?\d+|%n")
# An accelerator: one "&" before a character, not "&&" and not an entity ("&amp;", "&#160;").
# An umlaut written as an HTML entity without its ";" (scripts' texts) is no accelerator.
ACCELERATOR = re.compile(r"(?<!&)&(?![&\s]|[A-Za-z]+;|#\d+;|[AOUaou]uml)")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#\d+);")
HTML_TAGS = {
    "a", "b", "big", "blockquote", "body", "br", "center", "code", "dd", "div", "dl", "dt", "em",
    "font", "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "html", "i", "img", "li", "meta",
    "nobr", "ol", "p", "pre", "qt", "s", "small", "span", "strong", "style", "sub", "sup", "table",
    "td", "th", "title", "tr", "tt", "u", "ul",
}
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)\b[^<>]*>")


def tags(text):
    return sorted(m.group(0) for m in TAG.finditer(text) if m.group(1).lower() in HTML_TAGS)


def edges(text):
    return (re.match(r"\s*", text).group(0), re.search(r"\s*$", text).group(0))


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return None
    forms = translation.findall("numerusform")
    if forms:
        return [f.text or "" for f in forms]
    return [translation.text or ""]


def describe(context, message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment")
    where = "%s: %r" % (context, source)
    return where + (" (%s)" % comment if comment else "")


def message_problems(message):
    """What is wrong with one message's translation, in words."""
    source = message.findtext("source") or ""
    translation = message.find("translation")
    texts = translations_of(message)
    if texts is None:
        return ["missing"]
    if translation.get("type") == "unfinished":
        return ["unfinished"]
    if translation.get("type") in ("obsolete", "vanished"):
        return []
    problems = []
    for text in texts:
        if source and not text:
            problems.append("empty")
            continue
        if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
            problems.append("placeholders differ: %r" % text)
        if len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
            problems.append("accelerator differs: %r" % text)
        if tags(source) != tags(text):
            problems.append("tags differ: %r" % text)
        if sorted(ENTITY.findall(source)) != sorted(ENTITY.findall(text)):
            problems.append("entities differ: %r" % text)
        if source.count("\n") != text.count("\n"):
            problems.append("line breaks differ: %r" % text)
        # Texts are joined to others: the blanks at either end stay.
        if edges(source) != edges(text):
            problems.append("blanks at the ends differ: %r" % text)
    return problems


def check_file(path):
    problems = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            for problem in message_problems(message):
                problems.append("%s: %s: %s" % (os.path.basename(path), describe(name, message), problem))
    return problems


def unfinished(path, context_filter=None):
    """(context, source, comment, current translation) of each message still to translate."""
    out = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        if context_filter and name != context_filter:
            continue
        for message in context.iter("message"):
            problems = message_problems(message)
            if problems:
                texts = translations_of(message) or [""]
                out.append((name, message.findtext("source") or "", message.findtext("comment"),
                            texts[0], problems))
    return out


# --- commands -------------------------------------------------------------------------------

def command_update(args):
    work = args.work or tempfile.mkdtemp(prefix="kvz-lupdate-")
    try:
        warnings = run_lupdate(args.lupdate, args.sources, args.scripts, args.ts, work)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)
    for w in warnings:
        print("warning:", w)
    return 0


def command_check(args):
    failures = []
    with tempfile.TemporaryDirectory(prefix="kvz-tscheck-") as work:
        copies = []
        for ts in args.ts:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        failures += ["warning: " + w for w in run_lupdate(args.lupdate, args.sources, args.scripts,
                                                          copies, work)]
        for copy in copies:
            failures += check_file(copy)
    for f in failures:
        print(f)
    print("%d problem(s) in %d file(s)" % (len(failures), len(args.ts)))
    return 1 if failures else 0


def command_unfinished(args):
    total = 0
    for ts in args.ts:
        rows = unfinished(ts, args.context)
        total += len(rows)
        for context, source, comment, text, problems in rows:
            line = "%s\t%s\t%r" % (os.path.basename(ts), context, source)
            if comment:
                line += "\t(%s)" % comment
            if text:
                line += "\t-> %r" % text
            print(line + "\t[" + "; ".join(problems) + "]")
    print("%d message(s) to translate" % total, file=sys.stderr)
    return 0


def command_apply(args):
    """Fills unfinished messages by their source text; the file keeps lupdate's layout."""
    import json
    with open(args.json, encoding="utf-8") as f:
        wanted = json.load(f)
    tree = ET.parse(args.ts)
    filled = 0
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if source not in wanted or translation is None or message.find("numerus") is not None:
            continue
        if translation.get("type") not in ("unfinished", None) or (
                translation.get("type") is None and not args.overwrite):
            continue
        translation.text = wanted[source]
        translation.attrib.pop("type", None)
        filled += 1
    with open(args.ts, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
    print("%s: %d message(s) filled" % (os.path.basename(args.ts), filled), file=sys.stderr)
    return 0


def command_script_texts(args):
    for w in write_script_texts(args.out, args.scripts):
        print("warning:", w)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    for name, function in (("update", command_update), ("check", command_check)):
        p = sub.add_parser(name)
        p.add_argument("--lupdate", default="lupdate")
        p.add_argument("--sources", nargs="+", required=True)
        p.add_argument("--scripts", nargs="*", default=[])
        p.add_argument("--work", help="folder for the scripts' text file (kept)")
        p.add_argument("--ts", nargs="+", required=True)
        p.set_defaults(function=function)
    p = sub.add_parser("unfinished")
    p.add_argument("--context")
    p.add_argument("ts", nargs="+")
    p.set_defaults(function=command_unfinished)
    p = sub.add_parser("apply")
    p.add_argument("--overwrite", action="store_true", help="replace finished translations too")
    p.add_argument("ts")
    p.add_argument("json")
    p.set_defaults(function=command_apply)
    p = sub.add_parser("script-texts")
    p.add_argument("out")
    p.add_argument("scripts", nargs="*")
    p.set_defaults(function=command_script_texts)
    args = parser.parse_args()
    return args.function(args)


if __name__ == "__main__":
    sys.exit(main())
