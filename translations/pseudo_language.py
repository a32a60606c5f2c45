#!/usr/bin/env python3
"""Fills a .ts file that lupdate made from the sources with the pseudo-language: each text in
English, its letters accented and, where the layout grows, lengthened by a third and put
between brackets. A text that shows unaccented was never translatable; a text cut short or a
bracket missing shows a clipped control; "][" shows two texts joined in the code.

Kept as they are: placeholders (%1, %n, %L1), the letter after "&" (the Alt-key, which must
stay typeable), markup and entities, and names in capitals (HOME, NAME = VALUE).
The calculator's texts (contexts TForm1, Factors, Note) are accented but not lengthened: its
window is laid out to the English texts' widths, which its own test measures.

Usage: pseudo_language.py FILE.ts   (rewritten in place)
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

# Accents that keep a letter's width in the fonts the windows use, so that only the lengthening
# widens a text.
ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àbçđéfĝĥiĵķĺmñöpqŕšţûvŵxýžÀBÇĐÉFĜĤÎĴĶĹMÑÖPQŔŠŢÛVŴXÝŽ")
# Not lengthened: laid out to the English widths.
FIXED_CONTEXTS = {"TForm1", "Factors", "Note"}
KEPT = re.compile(r"%L?[0-9n]|&[A-Za-z0-9]|<[^>]*>|&[a-z]+;|\b[A-Z][A-Z_]+\b(?: = [A-Z]+)?")


# Capitals that the fonts kern with the letter after them, which an accent would undo: they and
# that letter stay plain.
KERNED = re.compile(r"[AFLPTVWY].?")


def accented(text):
    out = []
    at = 0
    for kerned in KERNED.finditer(text):
        out.append(text[at:kerned.start()].translate(ACCENTED))
        out.append(kerned.group(0))
        at = kerned.end()
    out.append(text[at:].translate(ACCENTED))
    return "".join(out)


def pseudo(text, lengthen):
    out = []
    at = 0
    for kept in KEPT.finditer(text):
        out.append(accented(text[at:kept.start()]))
        out.append(kept.group(0))
        at = kept.end()
    out.append(accented(text[at:]))
    result = "".join(out)
    # A join of other texts ("%1: %2") has no words of its own: as it is.
    if not lengthen or not re.search(r"[A-Za-z]", KEPT.sub("", text)):
        return result
    padding = "·" * math.ceil(len(text) / 3)
    return "[" + result + padding + "]"


def main(path):
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        lengthen = name not in FIXED_CONTEXTS
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            translation.attrib.pop("type", None)
            text = pseudo(source, lengthen)
            if message.get("numerus") == "yes":
                for form in list(translation):
                    translation.remove(form)
                translation.text = None
                for _ in range(2):
                    ET.SubElement(translation, "numerusform").text = text
            else:
                translation.text = text
    tree.write(path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1])
