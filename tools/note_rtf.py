"""kanhanplus.rtf: a short note on Japanese shinjitai and Korean Hanja."""

import hanja_table

PARAGRAPHS_BEFORE = [
    ("h", "日本の漢字と韓国の漢字（韓漢字）"),
    ("p", "韓国では漢字を「한자（漢字）」と呼び、戦後の日本で簡略化された新字体ではなく、"
          "昔からの形（日本でいう旧字体）を使います。たとえば日本の「学」は韓国では「學」と書きます。"),
    ("p", "ほとんどの漢字はハングルの読み（音）が一つに決まっています。「學」はいつも「학」と読むので、"
          "漢字語の読み方を覚える手がかりになります。ただし「樂」（악・락）のように読みが二つ以上ある字もあります。"),
    ("p", "一つ目の「変換」ボタンは日本の漢字を一字ずつ韓漢字に置き換えます。"
          "韓漢字が二つ以上ある字は（ ）の中に並びます（例：画 → （畵劃））。"),
    ("p", "二つ目の「変換」ボタンは、韓漢字ごとに、その字のすべての読みを区切らずに続けて出します。"
          "たとえば「樂」は 낙・락・악・요 と読むので「낙락악요」となり、「音樂」は「음낙락악요」になります。"
          "この中から、その単語で使う読みを選んでください（音樂なら 악 で「음악」）。"),
    ("p", "語頭では ㄹ が ㄴ に、ㅣ・ㅑ・ㅕ・ㅖ・ㅛ・ㅠ の前の ㄹ と ㄴ が ㅇ に変わります（두음법칙、頭音法則）。"
          "そのため語頭の形も読みとして出ます。「來」は「내래」と出ますが、語頭では 내（來日 내일）、"
          "それ以外では 래（未來 미래）と読みます。"),
    ("h", "よく使う漢字の対応"),
    ("p", "表のハングルは、その字と単語のふつうの読みです（変換タブは上のようにすべての読みを出します）。"),
]

PARAGRAPHS_AFTER = [
    ("h", "気をつけたい点"),
    ("p", "・「芸」「予」「余」「欠」「弁」「台」「缶」などは、日本の字形が韓国では別の意味の漢字です"
          "（「芸」は韓国では「운」と読む香草の名）。変換では韓国で書く字（藝・豫・餘・缺 など）を出します。"),
    ("p", "・「働」「込」「匂」などは日本で作られた漢字（国字）で、韓国語には同じ字がありません。"
          "変換では意味の近い韓漢字（働→動、込→入 など）を示します。"),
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
    # The table as tab-aligned columns: 日本 | 韓国 | ふつうの読み | 単語の例
    tabs = "\\pard\\tx700\\tx1900\\tx3900 "
    parts.append(tabs + "\\b " + rtf_text("日本\t韓国\tふつうの読み\t単語の例（ふつうの読み）").replace("\t", "\\tab ")
                 + "\\b0\\par")
    for ja, ko, reading, example in hanja_table.NOTE_PAIRS:
        row = rtf_text(ja) + "\\tab " + rtf_text(ko) + "\\tab \\f1 " + rtf_text(reading) + \
            "\\f0\\tab " + rtf_text(example)
        parts.append(tabs + row + "\\par")
    for kind, text in PARAGRAPHS_AFTER:
        para(kind, text)
    parts.append("}")
    return ("\r\n".join(parts) + "\r\n").encode("ascii")
