"""File writers in the encodings the program reads.

8-bit tables (symbol databases, candidate files, GroupName.txt): UTF-8 without
byte-order mark.  Word books and kanji/Hanja tables: UTF-16 little-endian with
the mark FF FE.  Every line, the last one included, ends with CR LF.
"""

import os


def _lines_text(lines):
    for line in lines:
        if "\r" in line or "\n" in line:
            raise ValueError("line break inside a line: %r" % line)
    return "".join(line + "\r\n" for line in lines)


def write_utf8(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(_lines_text(lines).encode("utf-8"))


def write_utf16(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\xff\xfe" + _lines_text(lines).encode("utf-16-le"))


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
