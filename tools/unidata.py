"""Readers for the Unicode character database files of Debian's unicode-data package."""

import bz2
import collections
import os

DEFAULT_DIR = "/usr/share/unicode"


class UnicodeSource:
    """UnicodeData.txt and the Unihan files of one folder, loaded on demand."""

    def __init__(self, folder=DEFAULT_DIR):
        self.folder = folder
        self._names = None
        self._unihan = {}

    def path(self, name):
        p = os.path.join(self.folder, name)
        if not os.path.exists(p):
            raise SystemExit("missing Unicode data file: " + p)
        return p

    def names(self):
        """Code point -> character name (ranges such as CJK ideographs are left out)."""
        if self._names is None:
            self._names = {}
            with open(self.path("UnicodeData.txt"), encoding="utf-8") as f:
                for line in f:
                    fields = line.split(";")
                    if fields[1].startswith("<"):
                        continue
                    self._names[int(fields[0], 16)] = fields[1]
        return self._names

    def unihan(self, filename):
        """Field -> {code point -> value} of one Unihan_*.txt.bz2 file."""
        if filename not in self._unihan:
            table = collections.defaultdict(dict)
            with bz2.open(self.path(filename), "rt", encoding="utf-8") as f:
                for line in f:
                    if not line.startswith("U+"):
                        continue
                    cp, field, value = line.rstrip("\n").split("\t")
                    table[field][int(cp[2:], 16)] = value
            self._unihan[filename] = table
        return self._unihan[filename]

    def field(self, filename, name):
        return self.unihan(filename).get(name, {})


def code_points(value):
    """'U+6C14 U+6C23<kMatthews' -> [0x6C14, 0x6C23]."""
    return [int(v.split("<")[0][2:], 16) for v in value.split()]
