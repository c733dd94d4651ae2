"""Kanji -> Hanja -> Hangul tables: 1234kankan.txt, hankan.txt and the Hkan*.txt lists.

Sources:
  * KS X 1001 Hanja: kIRG_KSource K0-xxxx (Unihan_IRGSources), cross-checked with
    Python's euc_kr codec;
  * their readings: kHangul values whose source letters contain '0' (KS X 1001);
  * JIS X 0208 kanji: kJis0 (Unihan_OtherMappings), cross-checked with kIRG_JSource J0-;
  * jōyō kanji: kJoyoKanji; official old forms: kJinmeiyoKanji "2010:U+xxxx";
  * variants: kTraditionalVariant, kZVariant, kSemanticVariant,
    kSpecializedSemanticVariant (Unihan_Variants), kCompatibilityVariant;
  * the hand tables of hanja_table.py where Unihan has no link.
"""

import collections

import hanja_table
from unidata import code_points

SBASE, LCOUNT, VCOUNT, TCOUNT = 0xAC00, 19, 21, 28


def decompose(syllable):
    """Hangul syllable -> (initial, medial, final) indices."""
    s = ord(syllable) - SBASE
    return s // (VCOUNT * TCOUNT), (s // TCOUNT) % VCOUNT, s % TCOUNT


def hanja_list_file(i, m):
    return "Hkan%02d%02d.txt" % (i, m)


class HanjaData:
    def __init__(self, src, log):
        self.log = log
        irg = src.unihan("Unihan_IRGSources.txt.bz2")
        other = src.unihan("Unihan_OtherMappings.txt.bz2")
        readings = src.unihan("Unihan_Readings.txt.bz2")
        variants = src.unihan("Unihan_Variants.txt.bz2")
        self.compat = {cp: code_points(v)[0] for cp, v in irg["kCompatibilityVariant"].items()}
        self.hangul = {cp: [(r.split(":")[0], r.split(":")[1] if ":" in r else "")
                            for r in v.split()] for cp, v in readings["kHangul"].items()}
        self.variants = variants
        self.on = {cp: set(v.split()) for cp, v in readings["kJapaneseOn"].items()}
        self.korean = {cp: set(v.split()) for cp, v in readings["kKorean"].items()}
        self.joyo = set(other["kJoyoKanji"])
        self.jis = set(other["kJis0"])
        self.ks_src = irg["kIRG_KSource"]
        self.j_src = irg["kIRG_JSource"]
        self.jinmeiyo = other["kJinmeiyoKanji"]
        self._load_ks()

    # ---- KS X 1001 -------------------------------------------------------------
    def _load_ks(self):
        pos = {}
        for cp, v in self.ks_src.items():
            if v.startswith("K0-"):
                pos[int(v[3:], 16)] = cp
        self.ks_positions = [(code, pos[code]) for code in sorted(pos)]
        # euc_kr of Python as a second source of the same repertoire
        diffs = []
        for code, cp in self.ks_positions:
            ch = bytes([(code >> 8) + 0x80, (code & 0xFF) + 0x80]).decode("euc_kr")
            if ord(ch) != cp:
                diffs.append("K0-%04X: Unihan U+%04X, euc_kr U+%04X" % (code, cp, ord(ch)))
        self.codec_differences = diffs
        self.ks_unified = {self.compat.get(cp, cp) for _, cp in self.ks_positions}

        # Reading of every KS position: a compatibility ideograph has its own
        # reading; the unified character takes the one KS reading left over.
        ks_readings = {}
        for cp in self.ks_unified:
            ks_readings[cp] = [r for r, s in self.hangul.get(cp, []) if "0" in s]
        left = {cp: list(rs) for cp, rs in ks_readings.items()}
        compat_reading = {}
        for _, cp in self.ks_positions:
            if cp in self.compat:
                rs = [r for r, s in self.hangul.get(cp, [])]
                if len(rs) != 1:
                    raise SystemExit("compatibility Hanja U+%04X has readings %r" % (cp, rs))
                compat_reading[cp] = rs[0]
                u = self.compat[cp]
                if rs[0] not in left.get(u, []):
                    raise SystemExit("reading %s of U+%04X is not a KS reading of U+%04X" % (rs[0], cp, u))
                left[u].remove(rs[0])
        self.position_reading = []
        for code, cp in self.ks_positions:
            if cp in self.compat:
                r = compat_reading[cp]
            else:
                if len(left[cp]) != 1:
                    raise SystemExit("U+%04X: cannot tell its KS reading from %r" % (cp, left[cp]))
                r = left[cp][0]
            self.position_reading.append((code, cp, r))
        self.ks_readings = ks_readings

    # ---- kanji -> Hanja -----------------------------------------------------------
    def _old_forms(self, k):
        out = []
        for cp, v in self.jinmeiyo.items():
            if ":U+" in v and int(v.split(":U+")[1], 16) == k:
                out.append(cp)
        return sorted(out)

    def _variant_tiers(self, k):
        yield "kJinmeiyoKanji", self._old_forms(k)
        for f in ("kTraditionalVariant", "kZVariant", "kSemanticVariant"):
            yield f, code_points(self.variants[f][k]) if k in self.variants.get(f, {}) else []

    def same_sound(self, k, h):
        """A variant counts only when it shares a Japanese on reading with the kanji,
        or, for a kanji without one, a Korean reading: variant links of Unihan also
        join radicals and loosely related characters."""
        if self.on.get(k):
            return bool(self.on[k] & self.on.get(h, set()))
        return bool(self.korean.get(k, set()) & self.korean.get(h, set()))

    def kanji_candidates(self, k):
        """(list of Hanja, source) for kanji k; the list may be empty."""
        ch = chr(k)
        if ch in hanja_table.KANJI_OVERRIDE:
            return [ord(c) for c in hanja_table.KANJI_OVERRIDE[ch]], "hand table"
        if ch in hanja_table.KS_KANJI_AS_NEW_FORM:
            return [ord(c) for c in hanja_table.KS_KANJI_AS_NEW_FORM[ch]], "KS X 1001 new form, hand table"
        if k in self.ks_unified:
            return [k], "KS X 1001"
        for name, cands in self._variant_tiers(k):
            hs = []
            for h in cands:
                h = self.compat.get(h, h)
                if h == k or h not in self.ks_unified or h in hs:
                    continue
                # the official old forms need no further test
                if name == "kJinmeiyoKanji" or self.same_sound(k, h):
                    hs.append(h)
            if hs:
                return hs, name
        return [], ""

    def build_kankan(self):
        """Lines 'kanji + Hanja' for every JIS X 0208 kanji and every BMP jōyō kanji."""
        kanji = sorted(cp for cp in (self.jis | self.joyo) if cp <= 0xFFFF)
        lines, sources = [], collections.Counter()
        self.kankan = {}
        for k in kanji:
            hs, source = self.kanji_candidates(k)
            if not hs:
                continue
            self.kankan[k] = hs
            sources[source] += 1
            for h in hs:
                lines.append(chr(k) + chr(h))
        self.kankan_sources = sources
        return lines

    # ---- Hanja -> Hangul ----------------------------------------------------------
    def reading_lines(self):
        """{reading: [Hanja]} for hankan.txt, in KS order within a reading."""
        by_reading = collections.OrderedDict()
        for r in sorted({r for rs in self.ks_readings.values() for r in rs}):
            by_reading[r] = []
        # unified Hanja under each of their KS readings, in the order of their KS positions
        first_pos = {}
        for code, cp, r in self.position_reading:
            u = self.compat.get(cp, cp)
            if u not in by_reading[r]:
                by_reading[r].append(u)
            first_pos.setdefault(u, code)
        # compatibility ideographs under their own reading, so pasted ones convert too
        for code, cp, r in self.position_reading:
            if cp in self.compat:
                by_reading[r].append(cp)
        # Hanja outside KS X 1001 that the kanji table produces
        extra = sorted({h for hs in self.kankan.values() for h in hs if h not in self.ks_unified})
        self.extra_hanja = extra
        for h in extra:
            rs = [r for r, s in self.hangul.get(h, [])]
            if not rs:
                raise SystemExit("Hanja U+%04X from the kanji table has no Hangul reading" % h)
            for r in rs:
                by_reading.setdefault(r, []).append(h)
        return collections.OrderedDict(sorted(by_reading.items()))

    def pair_lists(self):
        """{(i, m): [(reading, [Hanja])]} from the KS X 1001 repertoire only."""
        pairs = collections.defaultdict(list)
        per_reading = collections.OrderedDict()
        for code, cp, r in self.position_reading:
            u = self.compat.get(cp, cp)
            lst = per_reading.setdefault(r, [])
            if u not in lst:
                lst.append(u)
        for r in sorted(per_reading):
            i, m, _ = decompose(r)
            pairs[(i, m)].append((r, per_reading[r]))
        return pairs
