"""Symbol databases (DBPhonet.csv, DBKorean.csv), candidate files and their HTML tables."""

import ipa_table
import jamo_table

GROUP_NAMES = [chr(ord("A") + i) + "のグループ" for i in range(26)] + ["その他"]
OTHER_GROUP = 26

# Key positions of the Japanese keyboard: 48 shifted positions, then 47 unshifted.
# None marks Shift+0, which has no character.
KEYBOARD_KEY_ORDER = (
    list("!\"#$%&'()") + [None] + list("=~|")
    + list("QWERTYUIOP`{") + list("ASDFGHJKL+*}") + list("ZXCVBNM<>?_")
    + list("1234567890-^\\") + list("qwertyuiop@[") + list("asdfghjkl;:]") + list("zxcvbnm,./")
)
assert len(KEYBOARD_KEY_ORDER) == 95

# Candidates for learners of Korean; letters offer symbols that look or sound
# like them, and a few punctuation keys carry the marks of Korean transcription.
CAND_PHONET_KO = {
    "a": "aɐɑæʌɒ",
    "b": "bβɓʙ",
    "c": "ɕçʨcʑɟʥ",
    "d": "dʥɖðɾɗʣʤ",
    "e": "eɛəɘɜɚœø",
    "f": "fɸ",
    "g": "ɡɣɰŋɢɠˠ",
    "h": "hʰɦçxħɥʜɧ",
    "i": "iɪɨɯʲ",
    "j": "jʝʲɟʥʤɥʄ",
    "k": "kqʔɡx",
    "l": "lɭʎɫɬɮʟɺˡ",
    "m": "mɯɱɰ",
    "n": "nŋɲɳɴⁿ",
    "o": "oɔøɵœʌɤɒɶ",
    "p": "pɸβ",
    "q": "qʔɢʡʕ",
    "r": "rɾɹɻɽʁʀɺ˞",
    "s": "sɕʃʂθʦʧʨ",
    "t": "tʨʈθʦʧ",
    "u": "uɯʊʉʏɨyw",
    "v": "vʌʋɤⱱ",
    "w": "wɰʷʍɥɯ",
    "x": "xχħɧɣ",
    "y": "yʏjɥʎ",
    "z": "zʑʒʐʥʣʤð",
    ":": "ːˑ\u0306",
    "'": "ʼˈˌˀ",
    "*": "\u0348ʰ\u031aʼˀ",
    "^": "\u0361\u031a\u0303\u0308\u0306\u030a\u0301\u0300\u0304",
    "_": "\u0325\u032c\u0329\u032f\u0348\u032a\u0324\u0330\u035c",
}

# Every symbol of the database: letters on the upper-case keys, marks on the
# punctuation keys grouped by what they do.
CAND_ALL = {
    "A": "aɑɐæɒʌ",
    "B": "bβɓʙ",
    "C": "cçɕ",
    "D": "dɖðɗʥʣʤ",
    "E": "eəɘɛɜɞɚɝ",
    "F": "fɸʩ",
    "G": "ɡgɢɣɠʛɤˠ",
    "H": "hħɦɥʜɧʰ",
    "I": "iɨɪ",
    "J": "jɟʝʄʲ",
    "K": "kq",
    "L": "lɬɮɭʟɫꞎʪʫ",
    "M": "mɱɰɯ",
    "N": "nɳɲŋɴⁿ",
    "O": "oøɵœɔɶ",
    "P": "pɸ",
    "Q": "qɢ",
    "R": "rʀɾɽʁɹɻɺ˞",
    "S": "sʃʂɕ",
    "T": "tʈθʨʦʧ",
    "U": "uʉʊ",
    "V": "vⱱʋʌ",
    "W": "wʍʬʷ",
    "X": "xχ",
    "Y": "yʏʎ",
    "Z": "zʒʐʑ",
    "!": "ʘǀǃǂǁ¡ʬʭ",
    "?": "ʔʕʡʢʜˀʼˤ",
    "'": "ˈˌʼˀ",
    "|": "|‖.‿",
    "+": "ʰʷʲˠˤⁿˡ˞˭",
    "*": "\u0348ʰ\u031aːʼˀ\u0361",
    "=": "\u0361\u035c\u0362‿",
    "~": "\u0303\u0334\u034a\u034b\u034c",
    "`": "\u030b\u0301\u0304\u0300\u030f\u030c\u0302",
    "{": "\u1dc4\u1dc5\u1dc8\u1dc9ꜜꜛ↗↘",
    "}": "˥˦˧˨˩",
    "_": "\u0325\u032c\u0329\u032f\u0324\u0330\u0339\u031c\u0348",
    "^": "\u030a\u0308\u033d\u030d\u0311\u031a\u0306\u0303",
    "@": "\u032a\u033a\u033b\u033c\u0346\u0347\u031f\u0320",
    "[": "\u031d\u031e\u0318\u0319˔˕\u034d\u034e\u0349",
    ":": "ːˑ\u0306",
    "]": "↓↑˭",
}


def english_name(cp, unicode_name):
    """A readable lower-case English name from the Unicode name, ASCII only."""
    n = unicode_name
    for prefix, repl in (("LATIN SMALL LETTER ", ""), ("LATIN LETTER ", ""),
                         ("GREEK SMALL LETTER ", "greek ")):
        if n.startswith(prefix):
            n = repl + n[len(prefix):]
            break
    n = n.lower() + ipa_table.ENGLISH_SUFFIX.get(cp, "")
    if not all(32 <= ord(c) < 127 for c in n):
        raise SystemExit("English name of U+%04X is not ASCII: %r" % (cp, n))
    return n


def quote_row(group, code, *fields):
    for f in fields:
        if '"' in f:
            raise SystemExit("double quote in a database field: %r" % f)
    return str(group) + "".join(',"' + f + '"' for f in (code,) + fields)


def database_lines(script, font, rows, extra_groups=()):
    """rows: (group id, code point, English, Japanese, kind, note)."""
    lines = ['"' + script + '","' + font + '"']
    for i, name in enumerate(GROUP_NAMES + list(extra_groups)):
        lines.append("Group," + str(i) + ',"' + name + '"')
    for group, cp, en, ja, kind, note in rows:
        lines.append(quote_row(group, "%04X" % cp, en, ja, str(kind), note))
    return lines


def phonet_rows(names):
    rows, seen = [], set()
    for cp, letter, ja, kind, note in ipa_table.IPA_SYMBOLS:
        if cp in seen:
            raise SystemExit("U+%04X listed twice in the IPA table" % cp)
        seen.add(cp)
        if cp not in names:
            raise SystemExit("U+%04X has no Unicode name" % cp)
        group = ord(letter) - ord("A") if letter else OTHER_GROUP
        rows.append((group, cp, english_name(cp, names[cp]), ja, kind, note))
    # A to Z, then その他; the chart order is kept inside a group.
    rows.sort(key=lambda r: r[0])
    return rows


# Extra groups of DBKorean.csv, after the 27 fixed ones.
KOREAN_GROUPS = ["CHOSEONG", "JUNGSEONG", "JONGSEONG"]
KOREAN_GROUP_NAMES = ["初声字母", "中声字母", "終声字母"]


def korean_rows(names):
    rows = []
    for cp in range(0x1100, 0x1200):
        ja, note = jamo_table.jamo_row(cp, names[cp])
        en = names[cp].lower()
        group = KOREAN_GROUPS.index(names[cp].split(" ")[1]) + len(GROUP_NAMES)
        rows.append((group, cp, en, ja, 0, note))
    return rows


def candidate_lines(database, mode, table):
    lines = ['"' + database + '",' + mode]
    for key in KEYBOARD_KEY_ORDER:
        if key is None or key not in table:
            continue
        cands = table[key]
        if len(cands) > 9:
            raise SystemExit("key %r has %d candidates" % (key, len(cands)))
        if key.isdigit():
            raise SystemExit("digit key %r cannot carry candidates" % key)
        if mode == "Alphabet_Lower" and "A" <= key <= "Z":
            raise SystemExit("upper-case key %r in a lower-case file" % key)
        if mode == "Alphabet_Upper" and "a" <= key <= "z":
            raise SystemExit("lower-case key %r in an upper-case file" % key)
        text = "0022" if key == '"' else key
        fields = ["%04X" % ord(c) for c in cands] + [""] * (9 - len(cands))
        lines.append('"' + text + '",' + ",".join(fields))
    unknown = set(table) - set(k for k in KEYBOARD_KEY_ORDER if k)
    if unknown:
        raise SystemExit("keys not on the keyboard: %r" % sorted(unknown))
    return lines


def _html_text(text):
    """Text in the page's body, never markup: the four characters the tool escapes."""
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def candidate_html(file_name, title, cand_lines, split):
    """The page that the candidate table tool makes for a candidate file."""
    j = "ＭＳ Ｐゴシック"
    k = "Segoe UI"
    s = "160"
    c = "#0099DD"
    ind = " " * 8
    title = _html_text(title)
    out = [
        '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">',
        '<html lang="ja">', "<head>",
        '<meta http-equiv="Content-Type" content="text/html; charset=Shift_JIS">',
        '<meta http-equiv="Content-Style-Type" content="text/css">',
        "<title>" + title + "</title>", '<style type="text/css">', "<!--",
        "body {", ind + "width:  600px;", ind + "margin:  20px;", ind + "padding: 20px;",
        ind + "text-align: center;", ind + "background-color: " + c + ";",
        ind + 'font-family: "' + j + '";', ind + "color: black;", "}",
        "h1 {", ind + "text-align: center;", ind + "padding:   10px;",
        ind + "background-color: white;", ind + 'font-family: "' + j + '";', "}",
        "table {", ind + "margin-left: auto;", ind + "margin-right: auto;",
        ind + "border: 2px solid;", ind + "border-collapse: collapse;", "}",
        "th {", ind + "width: 50px;", ind + "height: 40px;", ind + "border: 2px solid;",
        ind + "background-color: #ffe4e1;", ind + "font-size: 120%;",
        ind + 'font-family: "Arial";', "}",
        "td {", ind + "width: 50px;", ind + "height: 50px;", ind + "background-color: ivory;",
        ind + "border: 2px solid;", ind + "font-size: " + s + "%;",
        ind + 'font-family: "' + k + '";', "}",
        "td.trigger {", ind + "width: 50px;", ind + "border: 2px solid;",
        ind + "background-color: #ffe4e1;", ind + "font-size: 120%;",
        ind + 'font-family: "Arial";', "}",
        "-->", "</style>", "</head>", "<body>", "<h1>" + title + "</h1>", "<table>",
        '  <caption>"' + _html_text(file_name) + '"</caption>',
        "    <tr><th>Trigger</th>" + "".join("<th>%d</th>" % i for i in range(1, 10)) + "</tr>",
    ]
    for line in cand_lines:
        f = split(line)
        if len(f) != 10 or not any(f[1:]):
            continue
        key = '"' if f[0] == "0022" else f[0]
        cells = "".join("<td>&#x" + _html_text(x) + ";</td>" if x else "<td></td>" for x in f[1:])
        out.append('    <tr><td class="trigger">' + _html_text(key) + "</td>" + cells + "</tr>")
    out += ["</table>", "</body>", "</html>"]
    return ("".join(line + "\r\n" for line in out)).encode("cp932")
