"""kanhanplus.rtf: a short note on Japanese shinjitai and Korean Hanja."""

import hanja_table

PARAGRAPHS_BEFORE = [
    ("h", "日本の漢字と韓国の漢字（韓漢字）"),
    ("p", "韓国では漢字を「한자（漢字）」と呼び、戦後の日本で簡略化された新字体ではなく、"
          "昔からの形（日本でいう旧字体）を使います。たとえば日本の「学」は韓国では「學」と書きます。"),
    ("p", "一つの漢字には原則として一つのハングルの読み（音）が対応します。"
          "「學」はいつも「학」と読むので、漢字語の読み方を覚える手がかりになります。"),
    ("p", "「変換」ボタンは日本の漢字を一字ずつ韓漢字に置き換え、もう一つの「変換」ボタンは"
          "韓漢字をハングルの読みに置き換えます。候補が複数あるときは（ ）の中に並びます。"),
    ("h", "よく使う漢字の対応"),
]

PARAGRAPHS_AFTER = [
    ("h", "気をつけたい点"),
    ("p", "・「芸」「予」「余」「欠」「弁」「台」などは、日本の字形が韓国では別の漢字です"
          "（「芸」は韓国では「운」と読む別の字）。変換では旧字体の候補を先に出します。"),
    ("p", "・「働」「込」「匂」などは日本で作られた漢字（国字）で、韓国語には同じ字がありません。"
          "変換では意味の近い韓漢字（働→動、込→入 など）を示します。"),
    ("p", "・語頭の ㄹ と ㄴ は読みが変わります（頭音法則）。「來」は「래」ですが、"
          "「來日」は「내일」と読みます。表の読みは辞書の見出しの形です。"),
]


def rtf_text(text):
    """Non-ASCII characters as \\uN? with N a signed 16-bit number."""
    out = []
    for ch in text:
        c = ord(ch)
        if ch in "\\{}":
            out.append("\\" + ch)
        elif 32 <= c < 127:
            out.append(ch)
        else:
            if c > 0xFFFF:
                raise SystemExit("character outside the BMP in the note: %r" % ch)
            n = c - 0x10000 if c > 32767 else c
            out.append("\\u%d?" % n)
    return "".join(out)


def build():
    parts = [
        "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041",
        "{\\fonttbl{\\f0\\fnil\\fcharset128 MS PGothic;}{\\f1\\fnil\\fcharset129 GulimChe;}}",
        "\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs20",
    ]

    def para(kind, text):
        if kind == "h":
            parts.append("\\pard\\sb120\\sa60\\b\\fs24 " + rtf_text(text) + "\\b0\\fs20\\par")
        else:
            parts.append("\\pard\\sa60 " + rtf_text(text) + "\\par")

    for kind, text in PARAGRAPHS_BEFORE:
        para(kind, text)
    # The table as tab-aligned columns: 日本 | 韓国 | 読み | 例
    tabs = "\\pard\\tx1000\\tx2200\\tx3400 "
    parts.append(tabs + "\\b " + rtf_text("日本\t韓国\t読み\t例").replace("\t", "\\tab ") + "\\b0\\par")
    for ja, ko, reading, example in hanja_table.NOTE_PAIRS:
        row = rtf_text(ja) + "\\tab " + rtf_text(ko) + "\\tab \\f1 " + rtf_text(reading) + \
            "\\f0\\tab " + rtf_text(example)
        parts.append(tabs + row + "\\par")
    for kind, text in PARAGRAPHS_AFTER:
        para(kind, text)
    parts.append("}")
    return ("\r\n".join(parts) + "\r\n").encode("ascii")
