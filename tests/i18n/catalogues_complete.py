#!/usr/bin/env python3
"""Fails when a text of the sources is missing from a language's catalogue, or is
there without its translation.

Runs lupdate over the sources into a scratch copy of each .ts file and reports every
message (context and source text) that lupdate had to add: someone added or changed a
text and forgot to run the update_translations target. A message still marked
unfinished would show its English text amid the language's own.

Usage: catalogues_complete.py LUPDATE SOURCE_ROOT TS_FILE...
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    """The element's text, with the control characters lupdate writes as <byte value="xd"/>."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "0")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(ts_path, kinds=("", "unfinished")):
    """(context, source, comment) of each message that still counts, or of those whose
    translation is of one of `kinds` ("" for a finished one)."""
    found = set()
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind not in kinds:
                continue
            found.add((name, text_of(message.find("source")), text_of(message.find("comment"))))
    return found


def main():
    lupdate, root, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    sources = []
    # Every folder whose texts the screens or the files they write show: the model's
    # workbook headings and material names as well as the screens' own.
    for folder in ("app", "app/class_window", "screens", "model"):
        for pattern in ("*.cpp", "*.h"):
            sources += sorted(glob.glob(os.path.join(root, folder, pattern)))
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            # English is the sources' language: its catalogue holds the plural forms only.
            english = os.path.basename(ts_file).endswith("_en.ts")
            subprocess.run([lupdate, "-silent", *(["-pluralonly"] if english else []),
                            "-tr-function-alias", "QT_TRANSLATE_NOOP+=PELMORA_TRANSLATE_NOOP",
                            "-I", root, *sources, "-ts", copy], check=True)
            missing = messages(copy) - messages(ts_file)
            for context, source, _ in sorted(missing):
                print(f"{ts_file}: missing [{context}] {source!r}")
            failed |= bool(missing)
            unfinished = messages(ts_file, kinds=("unfinished",))
            for context, source, _ in sorted(unfinished):
                print(f"{ts_file}: not translated [{context}] {source!r}")
            failed |= bool(unfinished)
    if failed:
        print("Run the update_translations target (ninja update_translations), translate "
              "what it added and commit i18n/.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
