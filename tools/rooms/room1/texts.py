"""Every text of the room a player reads, in English, Japanese and Korean.

Written clues are lists of lines: the engine wraps no text, and one label a line keeps each
translation's width checkable. Line i of each language goes on label i, so the three
versions of a clue have the same number of lines.
"""
from dataclasses import dataclass


@dataclass
class Text:
    """A label's text in the scene's language and, when it has them, in Japanese and Korean."""
    en: str
    ja: str = ""
    ko: str = ""
    font_size: int = 40


def lines(en, ja, ko, size):
    assert len(en) == len(ja) == len(ko), (en[0], len(en), len(ja), len(ko))
    return [Text(e, j, k, size) for e, j, k in zip(en, ja, ko)]


CLUE_SIZE = 34

DIARY_1 = lines(
    ["12 March. Rain all night, good:", "the great tree drinks only rainwater.",
     "Tap water sours its roots, so the", "can waits for the rain barrel.",
     "Something slipped off my key ring", "into the crack among the roots.",
     "Pitch dark down there; it will", "take a light to find it."],
    ["3月12日。一晩じゅう雨。よかった。", "大樹が飲むのは雨水だけ。", "水道の水は根を傷めるから、",
     "じょうろは雨水の樽を待つ。", "鍵束から何かが外れて、", "根のあいだの割れ目に落ちた。",
     "中は真っ暗。探すには", "明かりが要りそうだ。"],
    ["3월 12일. 밤새 비. 다행이다.", "큰 나무는 빗물만 마신다.", "수돗물은 뿌리를 상하게 하니",
     "물뿌리개는 빗물 통을 기다린다.", "열쇠고리에서 뭔가 빠져", "뿌리 사이 틈으로 떨어졌다.",
     "그 안은 칠흑같이 어둡다.", "찾으려면 불빛이 필요하겠다."], CLUE_SIZE)

DIARY_2 = lines(
    ["13 March. Tea. The six mugs from", "the fair stay plain white until hot",
     "water goes in; then each shows its", "colour and its sign. The heat fades",
     "fast. And the old locks of this", "house: they click as they take a",
     "key, and open only on the second try."],
    ["3月13日。お茶。市で買った", "六つのマグは、お湯を注ぐまで", "真っ白のまま。注ぐと色と印が",
     "浮かぶが、熱はすぐに冷める。", "それから、この家の古い錠前。", "鍵を入れるとカチッと鳴り、",
     "二度目でようやく開く。"],
    ["3월 13일. 차. 장터에서 산", "머그잔 여섯 개는 뜨거운 물을", "붓기 전엔 새하얗다. 부으면 색과",
     "무늬가 나오지만 열은 금방 식는다.", "그리고 이 집의 낡은 자물쇠들.",
     "열쇠를 넣으면 딸깍 소리가 나고", "두 번째에야 비로소 열린다."], CLUE_SIZE)

RECIPE_CARD = lines(
    ["Elderflower cordial.", "Steep the flower heads overnight,", "strain, sweeten, bottle.",
     "The kitchen timer keeps the hour I", "started the last batch, so I know",
     "when it is ready."],
    ["エルダーフラワーのシロップ", "花を一晩水に浸し、", "こして甘くし、瓶に詰める。",
     "台所のタイマーは、前回の", "仕込みを始めた時刻を覚えている。", "それで出来上がりがわかる。"],
    ["엘더플라워 시럽", "꽃송이를 하룻밤 담가 두고", "걸러서 달게 한 뒤 병에 담는다.",
     "부엌 타이머는 지난번에", "담그기 시작한 시각을 기억한다.", "그래서 언제 다 되는지 안다."],
    CLUE_SIZE)

SEED_NOTE = lines(
    ["Night-lily seed: sow after the frost.", "Cold nights freeze the rain barrel's",
     "clasp; something hot frees it.", "The great tree takes rain only.",
     "For fruit, the tonic goes into the", "can of rainwater, never neat on", "the soil."],
    ["夜百合の種：霜のあとにまく。", "寒い夜は雨水の樽の留め金が", "凍る。熱いもので解ける。",
     "大樹は雨水しか受けつけない。", "実をつけるには、栄養剤を", "雨水のじょうろに混ぜること。",
     "土に直接かけてはいけない。"],
    ["밤백합 씨앗: 서리 뒤에 뿌릴 것.", "추운 밤엔 빗물 통의 걸쇠가",
     "얼어붙는다. 뜨거운 것으로 녹는다.", "큰 나무는 빗물만 받는다.", "열매를 맺게 하려면 영양제를",
     "빗물 물뿌리개에 섞을 것.", "흙에 그대로 부으면 안 된다."], CLUE_SIZE)

STAR_CHART = lines(
    ["The two stars over the great tree.", "The first wakes when the tree",
     "blossoms: press it then.", "The second sleeps until the", "tree bears fruit."],
    ["大樹の上の二つの星。", "一つ目の星は、木が花を", "咲かせると目覚める。その時に押す。",
     "二つ目の星は、木が実を", "つけるまで眠っている。"],
    ["큰 나무 위의 두 별.", "첫째 별은 나무에 꽃이 피면", "깨어난다. 그때 누를 것.",
     "둘째 별은 나무에 열매가", "맺힐 때까지 잠들어 있다."], CLUE_SIZE)

WORKBENCH_NOTE = lines(
    ["The warmer runs on the big battery,", "not the little ones, and its pump",
     "needs the handle in the socket.", "Each pull lifts one float; the",
     "switch picks which. Both floats", "over the red line together, and",
     "the dome opens on my tea water."],
    ["保温器は大きな電池で動く。", "小さな電池ではだめ。ポンプは", "ソケットにハンドルが要る。",
     "ひと押しで浮きが一つ上がる。", "どちらかはスイッチで選ぶ。", "二つの浮きが同時に赤い線を",
     "越えると、ドームが開いて湯が出る。"],
    ["보온기는 큰 배터리로 움직인다.", "작은 건 안 된다. 펌프에는", "소켓에 손잡이가 있어야 한다.",
     "한 번 당기면 부표 하나가 뜬다.", "어느 쪽인지는 스위치가 정한다.", "두 부표가 함께 빨간 선을",
     "넘으면 돔이 열리고 찻물이 나온다."], CLUE_SIZE)

SINK_NOTE = lines(["Tap water is NOT for", "my plants. Rain only!"],
                  ["水道水は植物にダメ。", "雨水だけ！"],
                  ["수돗물은 식물에", "주지 말 것. 빗물만!"], 38)

VASE_GLAZE = lines(["cold water only"], ["冷たい水だけ"], ["찬물만"], 30)

CABINET_PLATE = lines(["This lock keeps its key."], ["この錠は鍵を返さない。"],
                      ["열쇠를 돌려주지 않는 자물쇠."], 38)

DISPENSER_LABEL = lines(["Dilute: one flask to a can", "of rainwater. Never neat."],
                        ["薄めて使う：一瓶を雨水の", "じょうろ一杯に。原液は厳禁。"],
                        ["희석할 것: 한 병을 빗물", "물뿌리개 하나에. 원액 금지."], 38)

RED_LINE_PLATE = lines(["both above"], ["両方とも上へ"], ["둘 다 위로"], 28)

STORY = lines(
    ["You came to the botanist's house", "at night, but she is nowhere to be seen.",
     "The front door locked behind you.", "Her great tree keeps the house's secrets.",
     "Find the keys, wake the stars", "and find your way out."],
    ["夜、植物学者の家を訪ねたが、", "彼女の姿はどこにもない。", "玄関の扉は背後で閉ざされた。",
     "家の秘密は大樹が守っている。", "鍵を探し、星を目覚めさせ、", "ここから抜け出そう。"],
    ["밤에 식물학자의 집을 찾았지만", "그녀는 어디에도 보이지 않는다.", "등 뒤에서 현관문이 잠겼다.",
     "집의 비밀은 큰 나무가 지키고 있다.", "열쇠를 찾고 별을 깨우며", "이곳을 빠져나가자."], 40)

HOW_TO = lines(
    ["Tap the arrows to look around the house.", "Tap a thing to look closer or use it.",
     "Tap a slot to pick its item; tap the", "gold badge on it to see it up close.",
     "Tap the picked slot again to put it away.",
     "With a close-up open, pick another item", "and tap the close-up to use it there.",
     "A lock that takes your key clicks:", "tap it again to open it.",
     "Only Save in the menu keeps your game."],
    ["矢印をタップして家の中を見て回ろう。", "物をタップすると近くで見たり使えたりする。",
     "スロットをタップしてアイテムを選び、", "金色の印をタップすると拡大して見られる。",
     "選んだスロットをもう一度タップでしまう。",
     "拡大図を開いたまま別のアイテムを選び、", "拡大図をタップするとそこで使える。",
     "鍵を受け取った錠はカチッと鳴る。", "もう一度タップすると開く。",
     "進行はメニューのセーブでのみ記録される。"],
    ["화살표를 눌러 집 안을 둘러보세요.", "물건을 누르면 가까이 보거나 쓸 수 있어요.",
     "칸을 눌러 아이템을 고르고", "금색 표시를 누르면 확대해 봐요.",
     "고른 칸을 한 번 더 누르면 내려놓아요.",
     "확대 화면을 연 채 다른 아이템을 고르고", "확대 화면을 누르면 거기에 써요.",
     "열쇠를 받은 자물쇠는 딸깍 소리가 나요.", "한 번 더 누르면 열려요.",
     "진행은 메뉴의 저장으로만 남아요."], 38)

HINT_HEADER = lines(["A nudge for the step at hand:"], ["いまの一歩へのヒント："],
                    ["지금 할 일에 대한 힌트:"], 40)

# ---- the room's remarks: its answer to a tap that changed nothing, and what it points out ----
REMARK_SIZE = 40
NOTHING_SPECIAL = Text("Nothing special.", "特に何もない。", "별다른 건 없다.", REMARK_SIZE)
NO_VIDEO = Text("No video right now.", "今は動画がありません。", "지금은 동영상이 없습니다.", REMARK_SIZE)
DOES_NOT_FIT = Text("It doesn't fit.", "ここでは使えない。", "여기엔 맞지 않는다.", REMARK_SIZE)


def remark(en, ja, ko):
    return Text(en, ja, ko, REMARK_SIZE)


# Drawn things with nothing to do, each with a line of its own.
CRATES = remark("Empty crates.", "空の木箱だ。", "빈 나무 상자다.")
BOILER = remark("The old boiler is cold.", "古いボイラーは冷えている。", "낡은 보일러는 차갑다.")
WORKBENCH = remark("Old tools, nothing you need.", "古い道具ばかり。使えそうな物はない。",
                   "낡은 공구뿐. 쓸 만한 건 없다.")
GREY_BOX = remark("A box of rusty screws.", "錆びたネジの箱だ。", "녹슨 나사 상자다.")
BENCH_BOX = remark("A little box of seeds.", "種の入った小箱だ。", "씨앗이 든 작은 상자다.")
OVEN = remark("The oven is cold.", "オーブンは冷えている。", "오븐은 차갑다.")
FRIDGE = remark("Nothing but cold air.", "冷たい空気しかない。", "차가운 공기뿐이다.")
TV_SNOW = remark("Only snow on every channel.", "どのチャンネルも砂嵐だ。", "모든 채널이 지직거린다.")
RAIN = remark("Rain, and the night.", "雨と夜空だけ。", "비와 밤하늘뿐.")

# Use spots tapped with empty hands: what the spot wants, said plainly.
LOCKED_STAR = remark("Locked. The keyhole is a star.", "鍵がかかっている。星形の鍵穴だ。",
                     "잠겨 있다. 별 모양 열쇠 구멍이다.")
LOCKED_SILVER = remark("Locked. A silver keyhole.", "鍵がかかっている。銀の鍵穴だ。",
                       "잠겨 있다. 은색 열쇠 구멍이다.")
LOCKED_BRASS = remark("Locked. A brass keyhole.", "鍵がかかっている。真鍮の鍵穴だ。",
                      "잠겨 있다. 황동 열쇠 구멍이다.")
SOIL = remark("Dry soil. The dark crack is in the root on the right.",
              "乾いた土。暗い割れ目は右の根にある。", "마른 흙. 어두운 틈은 오른쪽 뿌리에 있다.")
SOIL_WITH_ITEM = remark("Only soil here, for water. The crack is in the root on the right.",
                        "ここは水をやる土。割れ目は右の根にある。", "여긴 물을 주는 흙. 틈은 오른쪽 뿌리에 있다.")
# The tree's animations run for many seconds with no control to tap: the view says to wait.
TREE_GROWING = remark("The tree drinks. Wait a little: it is growing.",
                      "木が水を吸っている。少し待とう。育っている。",
                      "나무가 물을 마신다. 잠깐 기다려요. 자라는 중이다.")
ENGRAVING_TOO_FINE = remark("A fine engraving, too small to read by eye.",
                            "細かい彫りもの。目だけでは小さすぎて読めない。",
                            "가는 새김. 맨눈으로 읽기엔 너무 작다.")
STAR_WOKE = remark("A star woke. Tap the panel, then press the star.",
                   "星が目覚めた。パネルをタップして星を押そう。", "별이 깨어났다. 패널을 누른 뒤 별을 눌러요.")
COMBINE_IN_CLOSE_UP = remark("To combine, tap the lens badge and use the other item there.",
                             "組み合わせは虫めがねマークから。もう一つをそこで使おう。",
                             "조합은 돋보기 표시에서. 다른 아이템을 거기서 써요.")
DARK_CRACK = remark("Too dark to see inside.", "暗くて中が見えない。", "너무 어두워 안이 안 보인다.")
FROZEN_CLASP = remark("The clasp is frozen solid.", "留め金が凍りついている。", "걸쇠가 꽁꽁 얼었다.")
BOX_SHUT = remark("It stays shut.", "開かない。", "열리지 않는다.")
# The end box opens only once the brass tag is taken from the orb; the right letters with the tag
# left inside must not read as a wrong code.
END_BOX_SHUT = remark("It stays shut. Check the letters, with the brass tag in hand.",
                      "開かない。真ちゅうの札を持って、文字を確かめよう。",
                      "열리지 않는다. 놋쇠 꼬리표를 챙겨서 글자를 확인해 봐요.")
STAR_ASLEEP = remark("The star is asleep. Nothing happens.", "星は眠っている。何も起きない。",
                     "별이 잠들어 있다. 아무 일도 없다.")
STAR_DONE = remark("This star's work is done: its door stands open.",
                   "この星の役目は終わった。扉は開いている。", "이 별의 일은 끝났다. 문이 열려 있다.")
COMPARTMENT_SHUT = remark("Shut fast. The star above it opens it.", "固く閉じている。上の星が開けるようだ。",
                          "굳게 닫혀 있다. 위의 별이 여는 것 같다.")
EMPTY_HOLDER = remark("An empty round holder.", "空の丸い受け皿だ。", "비어 있는 둥근 받침이다.")
EMPTY_COMPARTMENT = remark("An empty battery compartment.", "空の電池入れだ。", "빈 배터리 칸이다.")
DRY_SOIL = remark("Dry soil.", "乾いた土だ。", "마른 흙이다.")
DRY_VASE = remark("The vase is dry.", "花瓶は空っぽだ。", "꽃병이 말라 있다.")
CLASP_MELTS = remark("The ice melts and the clasp springs open.", "氷が溶けて、留め金が外れた。",
                     "얼음이 녹아 걸쇠가 툭 열렸다.")

# A view with a thing to take, when it opens: the first tap only looked closer.
SOMETHING_HERE = remark("Something is here. Tap it to take it.", "何かある。タップして取ろう。",
                        "뭔가 있다. 눌러서 집자.")
ON_THE_SHELF = remark("A small box sits between the books.", "本の間に小箱がある。",
                      "책 사이에 작은 상자가 있다.")
IN_THE_DRAWER = remark("Something lies in the drawer.", "引き出しに何か入っている。",
                       "서랍 안에 뭔가 있다.")
ON_THE_SILL = remark("Something stands on the sill.", "窓辺に何か置いてある。",
                     "창턱에 뭔가 놓여 있다.")
IN_THE_CRACK = remark("Something glints in the crack.", "割れ目で何かが光った。",
                      "틈에서 뭔가 반짝인다.")

# Items that change by themselves when something is picked up (variant flag: line).
VARIANT_LINES = {
    84: remark("The lamp clips onto the magnifier.", "ライトが虫眼鏡に取りついた。",
               "조명이 돋보기에 끼워졌다."),
    90: remark("You fill the flask with tonic.", "水筒に栄養剤を詰めた。", "보온병에 영양제를 담았다."),
}
