#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Runs qmllint and fails on any warning, as `qmllint --max-warnings 0` does,
except for calls of the translation functions i18nd, i18ndc, i18ndp and i18nc
and of the framework's applicationWindow().

Applications install the four translation functions on the QML engine's global
object, and the framework module installs applicationWindow() there, where
qmllint cannot see them, so each call is reported as an unqualified access.
Only warnings of that one kind, on exactly those names followed by a call, are
dropped; every other unqualified access is still an error.

    qmllint.py QMLLINT ARGUMENTS...
"""

import json
import re
import subprocess
import sys
import tempfile

TRANSLATION_CALL = re.compile(r"(i18nd|i18ndc|i18ndp|i18nc|applicationWindow)\s*\(")


def source_at(cache, filename, offset, length):
    """The text of a file at a UTF-16 offset, the unit qmllint counts in."""
    if filename not in cache:
        try:
            with open(filename, encoding="utf-8") as f:
                cache[filename] = f.read().encode("utf-16-le")
        except OSError:
            cache[filename] = b""
    data = cache[filename]
    return data[offset * 2:(offset + length) * 2 + 64].decode("utf-16-le", "replace")


def is_translation_call(cache, filename, warning):
    if warning.get("id") != "unqualified" or warning.get("message") != "Unqualified access":
        return False
    offset, length = warning.get("charOffset"), warning.get("length")
    if offset is None or length is None:
        return False
    text = source_at(cache, filename, offset, length)
    match = TRANSLATION_CALL.match(text)
    return match is not None and len(match.group(1)) == length


def has_sources(arguments):
    """Whether the arguments, with @ files expanded, name a QML or JS file."""
    for argument in arguments:
        if argument.startswith("@"):
            try:
                with open(argument[1:], encoding="utf-8") as f:
                    if has_sources(f.read().splitlines()):
                        return True
            except OSError:
                return True  # let qmllint report the missing file
        elif argument.endswith((".qml", ".js", ".mjs")):
            return True
    return False


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    # A module whose QML files are not written yet has nothing to lint.
    if not has_sources(argv[2:]):
        return 0
    with tempfile.NamedTemporaryFile(suffix=".json") as report:
        completed = subprocess.run(argv[1:] + ["--json", report.name], stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        try:
            result = json.load(open(report.name, encoding="utf-8"))
        except (OSError, ValueError):
            sys.stdout.write(completed.stdout)
            print("qmllint.py: qmllint wrote no report (exit status %d)" % completed.returncode)
            return 1
    cache = {}
    failures = 0
    for entry in result.get("files", []):
        filename = entry.get("filename", "")
        for warning in entry.get("warnings", []):
            if is_translation_call(cache, filename, warning):
                continue
            kind = warning.get("type", "warning")
            label = kind.capitalize()
            where = filename
            if "line" in warning:
                where += ":%d:%d" % (warning["line"], warning.get("column", 0))
            print("%s: %s: %s [%s]" % (label, where, warning.get("message", ""), warning.get("id", "")))
            for suggestion in warning.get("suggestions", []):
                print("      %s" % suggestion.get("message", ""))
            if kind != "info":
                failures += 1
    if completed.returncode != 0 and failures == 0:
        sys.stdout.write(completed.stdout)
        print("qmllint.py: qmllint failed (exit status %d)" % completed.returncode)
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
