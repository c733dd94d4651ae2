#!/usr/bin/env python3
"""Generates the installation data under data/dist/ and checks it.

    python3 tools/gen_data.py [--unicode DIR] [--out DIR]

Reads UnicodeData.txt and the Unihan_*.txt.bz2 files (Debian's unicode-data
package, /usr/share/unicode by default).  Every check failure stops the run
with a non-zero exit status.
"""

import argparse
import collections
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import books_table  # noqa: E402
import hanja  # noqa: E402
import hanja_table  # noqa: E402
import note_rtf  # noqa: E402
import phonet  # noqa: E402
from unidata import UnicodeSource  # noqa: E402
from writers import write_bytes, write_utf8, write_utf16  # noqa: E402

INITIAL_KEYS = list("qwertyuiop@asdfghjk")
MEDIAL_KEYS = list("qwertyuiop@asdfghjkl;")
INITIAL_JAMO = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
MEDIAL_JAMO = "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"


class CheckFailed(Exception):
    pass


def check(cond, message):
    if not cond:
        raise CheckFailed(message)


def split_comma_text(line):
    """The comma-text rule of the program's table files."""
    fields, i, n = [], 0, len(line)

    def skip(i):
        while i < n and 1 <= ord(line[i]) <= 32:
            i += 1
        return i

    i = skip(i)
    while i < n:
        if line[i] == '"':
            i += 1
            buf = []
            while i < n:
                if line[i] == '"':
                    if i + 1 < n and line[i + 1] == '"':
                        buf.append('"')
                        i += 2
                        continue
                    i += 1
                    break
                buf.append(line[i])
                i += 1
            field = "".join(buf)
        else:
            j = i
            while i < n and line[i] != "," and ord(line[i]) > 32:
                i += 1
            field = line[j:i]
        fields.append(field)
        i = skip(i)
        if i < n and line[i] == ",":
            if i == n - 1:
                fields.append("")
            i = skip(i + 1)
    return fields


def is_hex4(s):
    return len(s) == 4 and all(c in "0123456789ABCDEF" for c in s)


def decode_hex_escapes(s):
    while True:
        k = s.find("#$")
        if k < 0:
            return s
        if is_hex4(s[k + 2:k + 6]):
            s = s[:k] + chr(int(s[k + 2:k + 6], 16)) + s[k + 6:]
        else:
            s = s[:k] + s[k + 2:]


def read_lines(path, encoding):
    raw = open(path, "rb").read()
    if encoding == "utf-16":
        check(raw.startswith(b"\xff\xfe"), path + ": no UTF-16 LE byte-order mark")
        text = raw[2:].decode("utf-16-le")
    else:
        check(not raw.startswith(b"\xef\xbb\xbf"), path + ": unexpected UTF-8 byte-order mark")
        text = raw.decode("utf-8")
    check(text.endswith("\r\n"), path + ": last line does not end with CR LF")
    body = text[:-2].split("\r\n")
    for line in body:
        check("\r" not in line and "\n" not in line, path + ": bare CR or LF inside the file")
    return body


class Generator:
    def __init__(self, unicode_dir, out):
        self.src = UnicodeSource(unicode_dir)
        self.out = out
        self.report = []

    def log(self, text=""):
        print(text)

    def path(self, *parts):
        return os.path.join(self.out, *parts)

    # ---- phonetic tables -----------------------------------------------------
    def gen_phonetic(self):
        names = self.src.names()
        self.phonet_rows = phonet.phonet_rows(names)
        write_utf8(self.path("Tbl", "DBPhonet.csv"),
                   phonet.database_lines("発音記号", "Segoe UI", self.phonet_rows))
        self.korean_rows = phonet.korean_rows(names)
        write_utf8(self.path("Tbl", "DBKorean.csv"),
                   phonet.database_lines("ハングル", "GulimChe", self.korean_rows,
                                         phonet.KOREAN_GROUP_NAMES))
        for name, mode, table in (("CandPhonetKo.csv", "Alphabet_Lower", phonet.CAND_PHONET_KO),
                                  ("CandAll.csv", "Alphabet_Upper", phonet.CAND_ALL)):
            lines = phonet.candidate_lines("DBPhonet.csv", mode, table)
            write_utf8(self.path("Tbl", name), lines)
            html = phonet.candidate_html(name, "発音記号　候補ファイル", lines, split_comma_text)
            write_bytes(self.path("Tbl", name[:-4] + ".html"), html)

    # ---- kanji and Hanja tables -------------------------------------------------
    def gen_hanja(self):
        tbl = self.path("Tbl")
        if os.path.isdir(tbl):  # pair files of an earlier run that may no longer have readings
            for name in os.listdir(tbl):
                if name.startswith("Hkan") and name.endswith(".txt"):
                    os.remove(os.path.join(tbl, name))
        h = hanja.HanjaData(self.src, self.log)
        self.hanja = h
        kankan = h.build_kankan()
        write_utf16(self.path("Tbl", "1234kankan.txt"), kankan)
        self.reading_lines = h.reading_lines()
        write_utf16(self.path("Tbl", "hankan.txt"),
                    [r + "".join(map(chr, hs)) for r, hs in self.reading_lines.items()])
        self.pairs = h.pair_lists()
        for (i, m), entries in sorted(self.pairs.items()):
            write_utf16(self.path("Tbl", hanja.hanja_list_file(i, m)),
                        [r + "".join(map(chr, hs)) for r, hs in entries])
        write_bytes(self.path("Tbl", "kanhanplus.rtf"), note_rtf.build())

    # ---- word books, group names, help -----------------------------------------
    def gen_books(self):
        for book in books_table.BOOKS:
            lines = [book["title"], book["group"], ""]
            for w in book["words"]:
                fields = list(w[:5]) + [""] + [w[5] if len(w) > 5 else ""]
                for f in fields:
                    check("#$" not in f, "word book field with #$: %r" % f)
                enc = [f.replace("\n", "#$0D").replace('"', "#$22") for f in fields[:6]]
                lines.append('"' + '","'.join(enc + [fields[6]]) + '"')
            write_utf16(self.path("bookA", book["file"]), lines)
        write_utf8(self.path("Sys", "GroupName.txt"), books_table.GROUP_NAMES)

    def gen_help(self):
        src = os.path.join(HERE, "help_src")
        dst = self.path("Help")
        os.makedirs(dst, exist_ok=True)
        fills = {
            "{{SOREL_INITIAL_TABLE}}": key_table(INITIAL_KEYS, INITIAL_JAMO),
            "{{SOREL_MEDIAL_TABLE}}": key_table(MEDIAL_KEYS, MEDIAL_JAMO),
            "{{CAND_KO_TABLE}}": cand_table(phonet.CAND_PHONET_KO, self.phonet_rows),
        }
        # The screenshots (made by tools/help_shots.sh) are copied as they are; the folder is mirrored, so a
        # picture that is gone from help_src is gone from the guide too.
        pictures = os.path.join(dst, "pictures")
        if os.path.isdir(pictures):
            shutil.rmtree(pictures)
        if os.path.isdir(os.path.join(src, "pictures")):
            shutil.copytree(os.path.join(src, "pictures"), pictures)
        for name in sorted(os.listdir(src)):
            if os.path.isdir(os.path.join(src, name)):
                continue
            text = open(os.path.join(src, name), encoding="utf-8").read()
            for k, v in fills.items():
                text = text.replace(k, v)
            check("{{" not in text, name + ": unfilled placeholder")
            write_bytes(os.path.join(dst, name), text.encode("utf-8"))

    def tidy_placeholders(self):
        for folder in ("Sys", "Tbl", "bookA", "Help"):
            keep = self.path(folder, ".keep")
            if os.path.exists(keep):
                os.remove(keep)
        os.makedirs(self.path("bookG"), exist_ok=True)
        keep = self.path("bookG", ".keep")
        if not os.path.exists(keep):
            open(keep, "wb").close()

    # ---- checks -------------------------------------------------------------
    def run_checks(self):
        self.check_databases()
        self.check_candidates()
        self.check_hanja()
        self.check_books()

    def check_databases(self):
        for name, expect_rows, script in (("DBPhonet.csv", self.phonet_rows, "発音記号"),
                                          ("DBKorean.csv", self.korean_rows, "ハングル")):
            lines = read_lines(self.path("Tbl", name), "utf-8")
            head = split_comma_text(lines[0])
            check(len(head) == 2 and head[0] == script, name + ": bad header %r" % head)
            groups, rows = {}, []
            for line in lines[1:]:
                f = split_comma_text(line)
                if len(f) == 3 and f[0] == "Group":
                    groups[int(f[1])] = f[2]
                elif len(f) == 6:
                    rows.append(f)
                else:
                    raise CheckFailed(name + ": line with %d fields: %r" % (len(f), line))
            check(len(rows) == len(expect_rows), name + ": row count differs after reading back")
            codes = set()
            for f in rows:
                check(int(f[0]) in groups, name + ": row in unknown group %r" % f)
                check(is_hex4(f[1]), name + ": invalid code %r" % f[1])
                cp = int(f[1], 16)
                check(cp not in codes, name + ": code %s twice" % f[1])
                codes.add(cp)
                check(not (0xD800 <= cp <= 0xDFFF) and cp in self.src.names(),
                      name + ": %s is not an assigned character" % f[1])
                check(f[2].strip() and f[3].strip(), name + ": empty name in %r" % f)
                check(all(32 <= ord(c) < 127 for c in f[2]), name + ": English name not ASCII %r" % f[2])
                check(f[4] in ("0", "1", "2"), name + ": bad kind %r" % f[4])
                if name == "DBPhonet.csv":
                    check(("注" in f[5]) == f[5].startswith("注："),
                          name + ": 注 used outside a flag in %r" % f)
            self.log("%s: %d symbols in %d groups; names read back with the comma-text rule"
                     % (name, len(rows), len(groups)))
            if name == "DBPhonet.csv":
                self.phonet_codes = codes
                per_group = collections.Counter(int(f[0]) for f in rows)
                self.log("  per group: " + " ".join(
                    "%s=%d" % (phonet.GROUP_NAMES[g][0] if g < 26 else "その他", per_group[g])
                    for g in sorted(per_group)))
                self.log("  kinds: " + str(dict(collections.Counter(f[4] for f in rows))))
                self.log("  decoded example: " + decode_hex_escapes(
                    [f[2] for f in rows if f[1] == "02A8"][0]))
            else:
                classes = collections.Counter()
                for f in rows:
                    n = f[5]
                    classes["R" if "中声" in n else "B" if "初声" in n else "G" if "終声" in n
                            else "M" if "鍵となる" in n else "none"] += 1
                check(classes["none"] == 0, name + ": jamo without a position or key word")
                check(classes["M"] == 31, name + ": the 31 key letters should be marked 鍵となる alone")
                check(len(codes) == 256 and min(codes) == 0x1100 and max(codes) == 0x11FF,
                      name + ": not every conjoining jamo")
                self.log("  cell classes of the 組 group: " + str(dict(classes)))

    def check_candidates(self):
        for name, mode in (("CandPhonetKo.csv", "Alphabet_Lower"), ("CandAll.csv", "Alphabet_Upper")):
            lines = read_lines(self.path("Tbl", name), "utf-8")
            head = split_comma_text(lines[0])
            check(head == ["DBPhonet.csv", mode], name + ": bad header %r" % head)
            used, keys = set(), []
            order = [k if k != '"' else "0022" for k in phonet.KEYBOARD_KEY_ORDER if k]
            last = -1
            for line in lines[1:]:
                f = split_comma_text(line)
                check(len(f) == 10, name + ": candidate line with %d fields" % len(f))
                check(f[0] in order, name + ": key %r not on the keyboard" % f[0])
                check(order.index(f[0]) > last, name + ": rows out of keyboard order")
                last = order.index(f[0])
                cands = [c for c in f[1:] if c]
                check(cands and all(is_hex4(c) for c in cands), name + ": bad candidates %r" % f)
                check(f[1:len(cands) + 1] == cands, name + ": gap inside the candidates %r" % f)
                for c in cands:
                    check(int(c, 16) in self.phonet_codes, name + ": %s is not in DBPhonet.csv" % c)
                    used.add(int(c, 16))
                keys.append(f[0])
            self.log("%s: %d trigger keys, %d distinct candidates, every one in DBPhonet.csv"
                     % (name, len(keys), len(used)))
            if name == "CandAll.csv":
                missing = self.phonet_codes - used
                check(not missing, "CandAll.csv misses " + " ".join("%04X" % c for c in sorted(missing)))
                self.log("  CandAll.csv covers all %d symbols of DBPhonet.csv" % len(self.phonet_codes))

    def check_hanja(self):
        h = self.hanja
        self.log("KS X 1001 Hanja: %d positions, %d distinct characters (%d compatibility ideographs)"
                 % (len(h.ks_positions), len(h.ks_unified),
                    sum(1 for _, cp in h.ks_positions if cp in h.compat)))
        for d in h.codec_differences:
            self.log("  note: euc_kr codec and Unihan differ at " + d)
        check(len(h.ks_positions) == 4888, "KS X 1001 should have 4888 Hanja positions")
        check(len(h.codec_differences) <= 2, "euc_kr and Unihan disagree on the KS repertoire")

        # KS X 1001 orders its Hanja by reading: the readings taken from kHangul
        # must therefore never decrease along the code order.
        prev = ""
        for code, cp, r in h.position_reading:
            check(r >= prev, "KS order and kHangul disagree at K0-%04X (%s after %s)" % (code, r, prev))
            prev = r
        self.log("  readings from kHangul rise along the KS X 1001 code order (%d positions)"
                 % len(h.position_reading))

        # hankan.txt read back
        lines = read_lines(self.path("Tbl", "hankan.txt"), "utf-16")
        readings, hanja_in_file = [], collections.defaultdict(list)
        for line in lines:
            check(len(line) >= 2, "hankan.txt: short line %r" % line)
            r = line[0]
            check(0xAC00 <= ord(r) <= 0xD7A3, "hankan.txt: reading is not a syllable %r" % line)
            readings.append(r)
            for c in line[1:]:
                hanja_in_file[c].append(r)
        check(readings == sorted(readings) and len(set(readings)) == len(readings),
              "hankan.txt: readings not in syllable order")
        ks_chars = {chr(c) for c in h.ks_unified}
        check(ks_chars <= set(hanja_in_file), "hankan.txt: KS Hanja missing")
        for c, rs in h.ks_readings.items():
            check(sorted(hanja_in_file[chr(c)]) == sorted(rs),
                  "hankan.txt: readings of %s differ from kHangul" % chr(c))
        pair_files = {hanja.hanja_list_file(i, m) for (i, m) in self.pairs}
        for c, rs in hanja_in_file.items():
            ok = any(hanja.hanja_list_file(*hanja.decompose(r)[:2]) in pair_files for r in rs)
            check(ok, "Hanja %s of hankan.txt has no reading with a Hkan file" % c)
        self.log("hankan.txt: %d readings, %d distinct Hanja (%d outside KS X 1001 from the kanji table: %s); "
                 "every Hanja has a reading with its Hkan file"
                 % (len(readings), len(hanja_in_file), len(h.extra_hanja), "".join(map(chr, h.extra_hanja))))

        # sample of readings against Unihan's kHangul
        samples = {"學": "학", "國": "국", "韓": "한", "金": "금김", "樂": "낙락악요", "氣": "기",
                   "日": "일", "本": "본", "語": "어", "大": "대", "人": "인", "不": "부불",
                   "行": "항행", "北": "배북"}
        for c, expect in samples.items():
            got = "".join(sorted(hanja_in_file[c]))
            check(got == "".join(sorted(expect)), "reading of %s: %s, expected %s" % (c, got, expect))
            from_unihan = "".join(sorted(r for r, s in h.hangul[ord(c)] if "0" in s))
            check(got == from_unihan, "reading of %s differs from kHangul" % c)
        self.log("  sample readings agree with kHangul: " + " ".join(
            c + "=" + "".join(sorted(hanja_in_file[c])) for c in samples))

        # Hkan files
        key_pairs = {}
        for s in hanja_table.HANJA_KEY_SYLLABLES:
            i, m, _ = hanja.decompose(s)
            check((i, m) not in key_pairs, "two key syllables for one pair: " + s)
            key_pairs[(i, m)] = s
        check(len(key_pairs) == 151, "the key syllable table should have 151 entries")
        for (i, m), s in sorted(key_pairs.items()):
            p = self.path("Tbl", hanja.hanja_list_file(i, m))
            check(os.path.exists(p), "no %s for key syllable %s" % (os.path.basename(p), s))
        long_files, total = [], 0
        for (i, m) in sorted(self.pairs):
            seq = "".join(read_lines(self.path("Tbl", hanja.hanja_list_file(i, m)), "utf-16"))
            check(0xAC00 <= ord(seq[0]) <= 0xD7A3, "Hkan file does not start with a reading")
            for ch in seq:
                if 0xAC00 <= ord(ch) <= 0xD7A3:
                    check(hanja.decompose(ch)[:2] == (i, m), "reading %s in the wrong Hkan file" % ch)
            total += sum(1 for ch in seq if not 0xAC00 <= ord(ch) <= 0xD7A3)
            if len(seq) > 200:
                long_files.append("%s(%d)" % (hanja.hanja_list_file(i, m), len(seq)))
        check(total == len(h.ks_positions), "Hkan files hold %d Hanja, KS X 1001 has %d" % (total, len(h.ks_positions)))
        extra = set(self.pairs) - set(key_pairs)
        self.log("Hkan files: %d (all 151 key syllables have theirs; %d further pairs with readings: %s); "
                 "%d Hanja entries in all" % (len(self.pairs), len(extra),
                                             " ".join(hanja.hanja_list_file(*p) for p in sorted(extra)), total))
        self.log("  sequences longer than the two pages shown (200): " + (" ".join(long_files) or "none"))

        # 1234kankan.txt read back
        lines = read_lines(self.path("Tbl", "1234kankan.txt"), "utf-16")
        kmap = collections.defaultdict(str)
        for line in lines:
            check(len(line) == 2, "1234kankan.txt: line of length %d" % len(line))
            kmap[line[0]] += line[1]
        for k, hs in kmap.items():
            for c in hs:
                check(c in hanja_in_file, "1234kankan.txt: %s%s has no reading in hankan.txt" % (k, c))
        # Kanji that Japanese uses as the new form of other Hanja: only KS X 1001 Hanja, and the kanji
        # itself only where it brings a reading of its own.
        for k, hs in hanja_table.KS_KANJI_AS_NEW_FORM.items():
            check(ord(k) in h.ks_unified and ord(k) in h.joyo, "new-form table: %s is not a jōyō KS Hanja" % k)
            check(kmap[k] == hs, "new-form table: 1234kankan.txt gives %s for %s, expected %s" % (kmap[k], k, hs))
            for c in hs:
                check(ord(c) in h.ks_unified, "new-form table: %s for %s is not a KS X 1001 Hanja" % (c, k))
        doubled = []
        for k, hs in kmap.items():
            if len(hs) > 1 and k in hs:
                others = {r for c in hs if c != k for r in hanja_in_file[c]}
                if set(hanja_in_file[k]) <= others:
                    doubled.append(k + hs)
        check(not doubled, "kanji listed beside other Hanja although it only repeats their readings: "
              + " ".join(doubled))
        # The note's table: its Hanja are what the conversion gives, its usual readings are among the readings
        # the conversion shows, character by character.
        for ja, ko, reading, example in hanja_table.NOTE_PAIRS:
            kos = ko.split("/")
            check(all(c in kmap[ja] for c in kos), "note: %s is not a Hanja of %s" % (ko, ja))
            for r in (c for c in reading if 0xAC00 <= ord(c) <= 0xD7A3):
                check(any(r in hanja_in_file[c] for c in kos), "note: %s is not a reading of %s" % (r, ko))
            for item in example.split("、"):
                word, rest = item.split("：")
                hanja_word, hangul = rest.split(" ")
                check(len(word) == len(hanja_word) == len(hangul), "note: example %r" % item)
                for w, c, r in zip(word, hanja_word, hangul):
                    check(c in kmap.get(w, w), "note: %s is not a Hanja of %s in %r" % (c, w, item))
                    check(r in hanja_in_file[c], "note: %s is not a reading of %s in %r" % (r, c, item))
        joyo = sorted(h.joyo)
        outside_bmp = [chr(c) for c in joyo if c > 0xFFFF]
        missing = [chr(c) for c in joyo if c <= 0xFFFF and chr(c) not in kmap]
        check(not missing, "jōyō kanji without a Hanja: " + "".join(missing))
        jis_missing = sorted(c for c in h.jis if chr(c) not in kmap)
        self.log("1234kankan.txt: %d lines for %d kanji (%d JIS X 0208 kanji, %d jōyō); every BMP jōyō kanji "
                 "has a Hanja; %d JIS X 0208 kanji have none (non-jōyō, no Korean Hanja found)"
                 % (len(lines), len(kmap), len(h.jis), len(joyo), len(jis_missing)))
        self.log("  jōyō kanji outside the 16-bit range, not representable in the table: " + "".join(outside_bmp))
        self.log("  sources: " + ", ".join("%s %d" % kv for kv in sorted(h.kankan_sources.items())))
        for k in "学国気体芸弁働画円万予台":
            self.log("  %s -> %s" % (k, kmap[k]))

    def check_books(self):
        for book in books_table.BOOKS:
            lines = read_lines(self.path("bookA", book["file"]), "utf-16")
            check(lines[0] == book["title"] and lines[1] in books_table.GROUP_NAMES,
                  book["file"] + ": header")
            words = [split_comma_text(line) for line in lines[3:]]
            check(all(len(w) == 7 for w in words), book["file"] + ": word line without seven fields")
            for w, src in zip(words, book["words"]):
                check(w[0] == src[0] and w[3] == src[3], book["file"] + ": word read back differs")
                for c in w[1]:
                    check(ord(c) in self.phonet_codes or c in " ",
                          book["file"] + ": IPA %r of %s not in DBPhonet.csv" % (c, w[0]))
                check(w[6] == "" or (len(w[6]) == 7 and w[6][0] == "#" and is_hex4(w[6][1:5])
                                     and is_hex4(w[6][3:7])), book["file"] + ": bad colour")
            self.log("%s: %d words; every IPA character is in DBPhonet.csv" % (book["file"], len(words)))
        groups = read_lines(self.path("Sys", "GroupName.txt"), "utf-8")
        self.log("GroupName.txt: %d groups: %s" % (len(groups), " ".join(groups)))


def key_table(keys, jamo):
    head = "".join("<th><kbd>%s</kbd></th>" % k for k in keys)
    cells = "".join('<td class="ko">%s</td>' % j for j in jamo)
    return "<table>\n<tr><th>キー</th>%s</tr>\n<tr><th>字母</th>%s</tr>\n</table>" % (head, cells)


def cand_table(table, rows):
    names = {r[1]: r[3] for r in rows}
    out = ["<table>", "<tr><th>キー</th><th>候補（1～9）</th></tr>"]
    for key in phonet.KEYBOARD_KEY_ORDER:
        if key in table:
            shown = " ".join(("\u25cc" + c) if names_kind(rows, c) else c for c in table[key])
            esc = key.replace("&", "&amp;").replace("<", "&lt;")
            out.append('<tr><td><kbd>%s</kbd></td><td class="l ipa">%s</td></tr>' % (esc, shown))
    out.append("</table>")
    return "\n".join(out)


def names_kind(rows, c):
    """True for combining marks, which the help shows on a dotted circle."""
    import unicodedata
    return unicodedata.combining(c) != 0 or 0x0300 <= ord(c) <= 0x036F or 0x1DC0 <= ord(c) <= 0x1DFF


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--unicode", default="/usr/share/unicode", help="folder of the Unicode data files")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(HERE), "data", "dist"),
                    help="installation data folder to write")
    args = ap.parse_args()
    g = Generator(args.unicode, args.out)
    try:
        g.gen_phonetic()
        g.gen_hanja()
        g.gen_books()
        g.gen_help()
        g.tidy_placeholders()
        g.run_checks()
    except CheckFailed as e:
        print("CHECK FAILED: " + str(e), file=sys.stderr)
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
