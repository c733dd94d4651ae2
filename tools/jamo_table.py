"""Hand-written content of the Korean jamo database (DBKorean.csv).

The conjoining jamo U+1100..U+11FF get a Japanese name built from their Unicode
name (position + the letters spelled with compatibility jamo) and a note.  The
symbol library colours a cell by its note: 中声 red, 初声 blue, 終声 green, and
鍵となる (without a position word) magenta, so the notes of the letters a
learner should know first carry 鍵となる and leave the position to the name.
"""

POSITION = {"CHOSEONG": "初声", "JUNGSEONG": "中声", "JONGSEONG": "終声"}

# Unicode letter names -> compatibility jamo used to spell them.
LETTER = {
    "KIYEOK": "ㄱ", "SSANGKIYEOK": "ㄲ", "NIEUN": "ㄴ", "SSANGNIEUN": "ㅥ",
    "TIKEUT": "ㄷ", "SSANGTIKEUT": "ㄸ", "RIEUL": "ㄹ", "SSANGRIEUL": "ㄹㄹ",
    "MIEUM": "ㅁ", "PIEUP": "ㅂ", "SSANGPIEUP": "ㅃ", "SIOS": "ㅅ",
    "SSANGSIOS": "ㅆ", "IEUNG": "ㅇ", "SSANGIEUNG": "ㆀ", "CIEUC": "ㅈ",
    "SSANGCIEUC": "ㅉ", "CHIEUCH": "ㅊ", "KHIEUKH": "ㅋ", "THIEUTH": "ㅌ",
    "PHIEUPH": "ㅍ", "HIEUH": "ㅎ", "SSANGHIEUH": "ㆅ", "PANSIOS": "ㅿ",
    "YESIEUNG": "ㆁ", "YEORINHIEUH": "ㆆ",
    "KAPYEOUNPIEUP": "ㅸ", "KAPYEOUNSSANGPIEUP": "ㅹ", "KAPYEOUNMIEUM": "ㅱ",
    "KAPYEOUNPHIEUPH": "ㆄ", "KAPYEOUNRIEUL": "唇軽音ㄹ",
    "CHITUEUMSIOS": "歯頭音ㅅ", "CHITUEUMSSANGSIOS": "歯頭音ㅆ",
    "CEONGCHIEUMSIOS": "正歯音ㅅ", "CEONGCHIEUMSSANGSIOS": "正歯音ㅆ",
    "CHITUEUMCIEUC": "歯頭音ㅈ", "CHITUEUMSSANGCIEUC": "歯頭音ㅉ",
    "CEONGCHIEUMCIEUC": "正歯音ㅈ", "CEONGCHIEUMSSANGCIEUC": "正歯音ㅉ",
    "CHITUEUMCHIEUCH": "歯頭音ㅊ", "CEONGCHIEUMCHIEUCH": "正歯音ㅊ",
    "A": "ㅏ", "AE": "ㅐ", "YA": "ㅑ", "YAE": "ㅒ", "EO": "ㅓ", "E": "ㅔ",
    "YEO": "ㅕ", "YE": "ㅖ", "O": "ㅗ", "WA": "ㅘ", "WAE": "ㅙ", "OE": "ㅚ",
    "YO": "ㅛ", "U": "ㅜ", "WEO": "ㅝ", "WE": "ㅞ", "WI": "ㅟ", "YU": "ㅠ",
    "EU": "ㅡ", "YI": "ㅢ", "I": "ㅣ", "ARAEA": "ㆍ", "SSANGARAEA": "ㆍㆍ",
}

# Korean names of the modern letters, in katakana, for the Japanese name.
KANA_NAME = {
    "ㄱ": "キヨク", "ㄲ": "サンギヨク", "ㄴ": "ニウン", "ㄷ": "ティグッ",
    "ㄸ": "サンディグッ", "ㄹ": "リウル", "ㅁ": "ミウム", "ㅂ": "ピウプ",
    "ㅃ": "サンビウプ", "ㅅ": "シオッ", "ㅆ": "サンシオッ", "ㅇ": "イウン",
    "ㅈ": "チウッ", "ㅉ": "サンジウッ", "ㅊ": "チウッ", "ㅋ": "キウク",
    "ㅌ": "ティウッ", "ㅍ": "ピウプ", "ㅎ": "ヒウッ",
    "ㅏ": "ア", "ㅐ": "エ", "ㅑ": "ヤ", "ㅒ": "イェ", "ㅓ": "オ", "ㅔ": "エ",
    "ㅕ": "ヨ", "ㅖ": "イェ", "ㅗ": "オ", "ㅘ": "ワ", "ㅙ": "ウェ", "ㅚ": "ウェ",
    "ㅛ": "ヨ", "ㅜ": "ウ", "ㅝ": "ウォ", "ㅞ": "ウェ", "ㅟ": "ウィ", "ㅠ": "ユ",
    "ㅡ": "ウ", "ㅢ": "ウィ", "ㅣ": "イ",
}

# Sound of the modern initials (U+1100..U+1112).
INITIAL_NOTE = {
    "ㄱ": "平音。語頭 [k]、有声音の間 [ɡ]",
    "ㄲ": "濃音 [k͈]。のどを緊張させ息を出さない",
    "ㄴ": "[n]",
    "ㄷ": "平音。語頭 [t]、有声音の間 [d]",
    "ㄸ": "濃音 [t͈]",
    "ㄹ": "母音の間 [ɾ]、パッチムの後 ㄹ では [l]",
    "ㅁ": "[m]",
    "ㅂ": "平音。語頭 [p]、有声音の間 [b]",
    "ㅃ": "濃音 [p͈]",
    "ㅅ": "[s]、ㅣ や ㅑ 類の前で [ɕ]",
    "ㅆ": "濃音 [s͈]、ㅣ の前で [ɕ͈]",
    "ㅇ": "音節の始めでは音がない（母音だけの音節を作る）",
    "ㅈ": "平音。語頭 [t͡ɕ]、有声音の間 [d͡ʑ]",
    "ㅉ": "濃音 [t͡ɕ͈]",
    "ㅊ": "激音 [t͡ɕʰ]。強く息を出す",
    "ㅋ": "激音 [kʰ]",
    "ㅌ": "激音 [tʰ]",
    "ㅍ": "激音 [pʰ]",
    "ㅎ": "[h]、有声音の間では弱まる [ɦ]",
}

MEDIAL_NOTE = {
    "ㅏ": "[a]。日本語のアに近い",
    "ㅐ": "[ɛ]。現代ソウル方言では ㅔ と区別しないことが多い",
    "ㅑ": "[ja]",
    "ㅒ": "[jɛ]",
    "ㅓ": "[ʌ]。口を大きく開けたオ",
    "ㅔ": "[e]",
    "ㅕ": "[jʌ]",
    "ㅖ": "[je]。ㅇ 以外の子音の後では [e] とも",
    "ㅗ": "[o]。唇を丸めて突き出すオ",
    "ㅘ": "[wa]",
    "ㅙ": "[wɛ]",
    "ㅚ": "[we]（単母音では [ø]）",
    "ㅛ": "[jo]",
    "ㅜ": "[u]。唇を丸めて突き出すウ",
    "ㅝ": "[wʌ]",
    "ㅞ": "[we]",
    "ㅟ": "[ɥi]（単母音では [y]）",
    "ㅠ": "[ju]",
    "ㅡ": "[ɯ]。唇を横に引いたウ",
    "ㅢ": "[ɰi]。語中では [i]、助詞「의」では [e] とも",
    "ㅣ": "[i]",
}

# Representative sound of each modern final (U+11A8..U+11C2).
FINAL_SOUND = {
    "ㄱ": "k̚", "ㄲ": "k̚", "ㄱㅅ": "k̚", "ㄴ": "n", "ㄴㅈ": "n", "ㄴㅎ": "n",
    "ㄷ": "t̚", "ㄹ": "l", "ㄹㄱ": "k̚", "ㄹㅁ": "m", "ㄹㅂ": "l", "ㄹㅅ": "l",
    "ㄹㅌ": "l", "ㄹㅍ": "p̚", "ㄹㅎ": "l", "ㅁ": "m", "ㅂ": "p̚", "ㅂㅅ": "p̚",
    "ㅅ": "t̚", "ㅆ": "t̚", "ㅇ": "ŋ", "ㅈ": "t̚", "ㅊ": "t̚", "ㅋ": "k̚",
    "ㅌ": "t̚", "ㅍ": "p̚", "ㅎ": "t̚",
}

# The letters to learn first: the 14 basic consonants as initials, the 10 basic
# vowels, and the 7 finals that name the representative sounds.
KEY_INITIALS = set("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ")
KEY_MEDIALS = set("ㅏㅑㅓㅕㅗㅛㅜㅠㅡㅣ")
KEY_FINALS = set("ㄱㄴㄷㄹㅁㅂㅇ")

# Compound finals spelled with compatibility jamo in the Unicode name order.
COMPOUND_FINAL = {"ㄳ": "ㄱㅅ", "ㄵ": "ㄴㅈ", "ㄶ": "ㄴㅎ", "ㄺ": "ㄹㄱ", "ㄻ": "ㄹㅁ",
                  "ㄼ": "ㄹㅂ", "ㄽ": "ㄹㅅ", "ㄾ": "ㄹㅌ", "ㄿ": "ㄹㅍ", "ㅀ": "ㄹㅎ", "ㅄ": "ㅂㅅ"}


def spell(parts):
    """Spells the hyphen-separated letter names of a jamo name."""
    out = []
    for p in parts:
        if p not in LETTER:
            raise KeyError("no spelling for jamo letter name " + p)
        out.append(LETTER[p])
    return "".join(out)


def jamo_row(cp, uname):
    """Returns (japanese name, note) of one conjoining jamo."""
    words = uname.split(" ")
    assert words[0] == "HANGUL" and words[1] in POSITION, uname
    pos = POSITION[words[1]]
    rest = " ".join(words[2:])
    if rest == "FILLER":
        return (pos + "フィラー",
                pos + "の位置を埋める字。単独では表示されない")
    letters = spell(rest.split("-"))
    modern_initial = 0x1100 <= cp <= 0x1112
    modern_medial = 0x1161 <= cp <= 0x1175
    modern_final = 0x11A8 <= cp <= 0x11C2
    if modern_initial or modern_medial:
        name = pos + " " + letters + "（" + KANA_NAME[letters] + "）"
        if modern_initial:
            sound = INITIAL_NOTE[letters]
            key = letters in KEY_INITIALS
            kind = "基本子音" if key else "子音"
        else:
            sound = MEDIAL_NOTE[letters]
            key = letters in KEY_MEDIALS
            kind = "基本母音" if key else "複合母音"
        if key:
            return name, "鍵となる" + kind + "。" + sound
        return name, pos + "（" + kind + "）。" + sound
    if modern_final:
        sound = FINAL_SOUND[letters]
        name = pos + " " + letters
        if len(letters) == 1 and letters in KANA_NAME:
            name += "（" + KANA_NAME[letters] + "）"
        if letters in KEY_FINALS:
            return name, "鍵となるパッチム（代表音 [" + sound + "]）"
        if len(letters) == 2 and letters not in ("ㄲ", "ㅆ"):
            return name, pos + "（二重パッチム）。単独では [" + sound + "] と発音"
        return name, pos + "（パッチム）。発音は代表音 [" + sound + "]"
    return pos + " " + letters, pos + "（古ハングル・現代語では使わない字母）"
