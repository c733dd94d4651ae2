"""Hand tables of the kanji -> Hanja conversion, for what Unihan does not link.

Japanese shinjitai and Korean Hanja are linked mostly through Unihan; these
tables fill the gaps found by the generator's jōyō check.
"""

# Jōyō kanji whose own glyph is also a KS X 1001 Hanja, but which Japanese uses
# as the new form of other characters: the Hanja that Korean writes for the
# Japanese words, in order.  The kanji itself stays a candidate only where
# Korean uses that character in the same sense and it adds a reading of its
# own; where it would only repeat a reading (万 만 = 萬 만) or give the reading
# of a sense Japanese does not use (芸 운, a herb), it is left out.
# (Readings and senses: Unihan kHangul, kDefinition, kJapaneseOn, variants.)
KS_KANJI_AS_NEW_FORM = {
    "芸": "藝",      # 芸術 = 藝術; 芸 itself is 운 (rue, a herb)
    "予": "豫",      # 予約 = 豫約; 予 itself is 여 (I; to give)
    "余": "餘",      # 余裕 = 餘裕; 余 itself is 여 (I), the same reading as 餘
    "欠": "缺",      # 欠席 = 缺席; 欠 itself is 흠 (to yawn, to owe)
    "弁": "辨辯瓣",  # 弁別 = 辨別, 弁論 = 辯論, 花弁 = 花瓣; 弁 itself is 변 (a cap), as 辨 and 辯
    "台": "臺颱",    # 舞台 = 舞臺, 台風 = 颱風 (태풍); 台 itself is 태, which 颱 already gives
    "缶": "罐",      # 缶詰 = 罐詰; 缶 itself is 부 (an earthen jar)
    "円": "圓円",    # 円形 = 圓形 (원); the yen is written 円 and read 엔 in Korean too
    "万": "萬",      # 万一 = 萬一; 万 itself is 만, the same reading as 萬
    "点": "點",      # 点数 = 點數; 点 itself is 점, the same reading as 點
    "浜": "濱",      # 海浜 = 海濱; 浜 itself is 빈, the same reading as 濱
}

# Kanji whose Hanja Unihan does not give (checked: every character on the
# right is a KS X 1001 Hanja, or has a Korean reading in Unihan).
KANJI_OVERRIDE = {
    # shinjitai -> the traditional form used in Korea
    "亀": "龜", "仮": "假", "剤": "劑", "労": "勞", "勧": "勸", "営": "營",
    "囲": "圍", "図": "圖", "圧": "壓", "塀": "屛", "壌": "壤", "壱": "壹",
    "姫": "姬", "対": "對", "尚": "尙", "帰": "歸", "廃": "廢", "弐": "貳",
    "悩": "惱", "戻": "戾", "択": "擇", "拠": "據", "拡": "擴", "挙": "擧",
    "斎": "齋", "既": "旣", "桟": "棧", "概": "槪", "権": "權", "歓": "歡",
    "歯": "齒", "毀": "毁", "沢": "澤", "清": "淸", "済": "濟", "渓": "溪",
    "満": "滿", "犠": "犧", "猟": "獵", "瓶": "甁", "画": "畵劃", "発": "發",
    "穏": "穩", "粛": "肅", "糸": "絲", "経": "經", "絵": "繪", "継": "繼",
    "続": "續", "総": "總", "縄": "繩", "脳": "腦", "舎": "舍", "舗": "鋪",
    "蛍": "螢", "覚": "覺", "観": "觀", "訳": "譯", "読": "讀", "軽": "輕",
    "辺": "邊", "遅": "遲", "釈": "釋", "鉱": "鑛", "銭": "錢", "閲": "閱",
    "闘": "鬪", "隠": "隱", "霊": "靈", "青": "靑", "頬": "頰", "飲": "飮",
    "駄": "馱", "駅": "驛", "駆": "驅", "髄": "髓", "麺": "麵", "齢": "齡",
    "殻": "殼",
    # Unihan offers two variants; Korean writing uses the first one
    "並": "竝", "強": "强",
    # 丼 began as a form of 井; Korean has no character of its own for どんぶり
    "丼": "井",
    # Chinese characters outside KS X 1001, written as they are
    "卸": "卸", "嚇": "嚇", "拶": "拶", "挨": "挨", "捗": "捗", "肘": "肘",
    "裾": "裾", "柿": "柿",
    # characters made in Japan (kokuji): the Hanja of the Korean word for the same meaning
    "働": "動",   # 労働 = 勞動
    "込": "入",   # 込む ≈ 入
    "匂": "香",   # 匂い ≈ 香
    "枠": "框",   # 枠 = 框 (광, frame)
    "栃": "橡",   # 栃の木 = 橡
}

# The key syllables that the Hanja corner shows for an (initial, medial) pair.
HANJA_KEY_SYLLABLES = (
    "가개갸거게겨계고과괘괴교구궈궤귀규그기"
    "끽"
    "나내녀노뇌뇨누뉴느니"
    "다대더도두드"
    "라래랴려례로뢰료루류르리"
    "마매며몌모묘무미"
    "바배버벼보부비"
    "사새서세소쇄쇠수스시"
    "싸씨"
    "아애야어에여예오와왜외요우워위유으의이"
    "자재저제조좌죄주즈지"
    "차채처체초촤최추췌취츠치"
    "쾌"
    "타태터토퇴투트"
    "파패퍄펴폐포표푸피"
    "하해햐허혀혜호화회효후훠훼휘휴흐희히"
)

# Pairs for the kanhanplus.rtf note: Japanese shinjitai, Korean Hanja, the usual
# reading of the Hanja, and a word with its usual reading.  The conversion tab
# gives every reading of a Hanja (來 → 내래); the note shows the one a word uses.
NOTE_PAIRS = [
    ("学", "學", "학", "学生：學生 학생"),
    ("国", "國", "국", "韓国：韓國 한국"),
    ("気", "氣", "기", "気分：氣分 기분"),
    ("会", "會", "회", "会社：會社 회사"),
    ("体", "體", "체", "体育：體育 체육"),
    ("来", "來", "래（語頭 내）", "未来：未來 미래、来日：來日 내일"),
    ("読", "讀", "독", "読書：讀書 독서"),
    ("発", "發", "발", "発音：發音 발음"),
    ("広", "廣", "광", "広告：廣告 광고"),
    ("図", "圖", "도", "図書館：圖書館 도서관"),
    ("駅", "驛", "역", "駅：驛 역"),
    ("鉄", "鐵", "철", "地下鉄：地下鐵 지하철"),
    ("楽", "樂", "악・락（語頭 낙）", "音楽：音樂 음악、楽園：樂園 낙원"),
    ("売", "賣", "매", "売買：賣買 매매"),
    ("万", "萬", "만", "万一：萬一 만일"),
    ("芸", "藝", "예", "芸術：藝術 예술"),
    ("予", "豫", "예", "予約：豫約 예약"),
    ("画", "畵/劃", "화/획", "映画：映畵 영화、計画：計劃 계획"),
    ("弁", "辨/辯/瓣", "변/판", "弁護士：辯護士 변호사"),
    ("青", "靑", "청", "青年：靑年 청년"),
]
