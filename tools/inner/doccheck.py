#!/usr/bin/env python3
# Fails when a public member of the library's QML types has no doc comment.
# qdoc documents a QML property, signal or function from the /*! */ comment
# right above its declaration, but says nothing of members without one; this
# lists them. Types in private/ and styles/, and members whose names begin
# with an underscore, are the library's own. Enumerations are documented with
# the properties that take their values.
#   doccheck.py DIR
import re, sys, pathlib

member = re.compile(r'^\s{4}(?:(?:default|readonly|required)\s+)*(property\s+\S+\s+(\w+)|signal\s+(\w+)|function\s+(\w+))')
missing = []
for path in sorted(pathlib.Path(sys.argv[1]).rglob('*.qml')):
    if 'private' in path.parts or 'styles' in path.parts:
        continue
    lines = path.read_text(encoding='utf-8').splitlines()
    depth = 0
    in_comment = False
    last_doc_end = -10
    for i, line in enumerate(lines):
        stripped = line.strip()
        if in_comment:
            if '*/' in stripped:
                in_comment = False
                last_doc_end = i
            continue
        if stripped.startswith('/*!'):
            if '*/' in stripped:
                last_doc_end = i
            else:
                in_comment = True
            continue
        if depth == 1:
            m = member.match(line)
            if m:
                name = next(g for g in m.groups()[1:] if g)
                if not name.startswith('_') and last_doc_end != i - 1:
                    missing.append(f"{path}:{i + 1}: {name}")
        depth += line.count('{') - line.count('}')
for m in missing:
    print(m)
if missing:
    print(f"{len(missing)} public members without a doc comment")
sys.exit(1 if missing else 0)
