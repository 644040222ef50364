"""The room's windows (how to play, story, menu, follow, hints) and the toolbar that opens them;
each covers the canvas when shown at (0, 0) and is parked off screen."""
from dataclasses import dataclass, field

from roomkit.scene import image, obj

import texts
from layout import CANVAS, TOOLBAR
from texts import Text
from widgets import caption, control, label


# Each window covers the canvas when shown at (0, 0) and is parked off screen.
@dataclass
class Window:
    name: str
    parked: list
    title: Text
    controls: list  # (name, handler, text)
    body: list = field(default_factory=list)  # lines of text between the title and controls


MENU = "MovesWindow."
CLOSE = Text("close", "閉じる", "닫기")
# The windows opened from the menu close back onto it: their close says so, and the menu's own
# close says where it leads.
BACK_TO_MENU = Text("to the menu", "メニューへ", "메뉴로")
BACK_TO_ROOM = Text("to the room", "部屋へ戻る", "방으로")
STORY = texts.STORY
HOW_TO = texts.HOW_TO
HINTS = texts.HINT_HEADER
HINT_TEXT_POS, HINT_TEXT_SIZE = [0, 280], [900, 360]
WINDOWS = [
    Window("Howto", [-3000, 0], Text("How to play", "遊び方", "플레이 방법", 64),
           [("HowToClose", MENU + "HowToCL", CLOSE)], HOW_TO),
    # Drawn over the how-to window: both open on a first visit and the story is read first.
    Window("Storywindow", [-7500, 0], Text("The story", "ストーリー", "스토리", 64),
           [("StoryClose", MENU + "CloseStory", Text("start", "はじめる", "시작"))], STORY),
    Window("MenuWindow", [3000, 0], Text("Menu", "メニュー", "메뉴", 64),
           [("SaveButton", MENU + "Save", Text("save", "セーブ", "저장")),
            ("SnsButton", MENU + "SNSOpen", Text("follow", "フォロー", "팔로우")),
            ("HintButton", MENU + "HINTOpen", Text("hints", "ヒント", "힌트")),
            ("MenuClose", MENU + "MenuCL", BACK_TO_ROOM)]),
    Window("SNSwindow", [-6000, 0], Text("Follow us", "フォロー", "팔로우", 64),
           [("Forum", MENU + "OnBBSgoto", Text("forum", "掲示板", "게시판")),
            ("Twitter", MENU + "FollowTwitter", Text("twitter", "ツイッター", "트위터")),
            ("Facebook", MENU + "FollowFacebook", Text("facebook", "フェイスブック", "페이스북")),
            ("Games", MENU + "GamesApp", Text("more games", "他のゲーム", "다른 게임")),
            ("SnsClose", MENU + "SNSClose", BACK_TO_MENU)]),
    Window("HINTwindow", [-9000, 0], Text("Hints", "ヒント", "힌트", 64),
           [("HintVideo", MENU + "HintYoutube", Text("hint video", "ヒント動画", "힌트 동영상")),
            ("HintClose", MENU + "HINTClose", BACK_TO_MENU)], HINTS),
]
TOOLBAR_CONTROLS = [  # name, x, handler, text, group
    ("HowToButton", -420, MENU + "HowToOP", Text("how to", "遊び方", "도움말"), "windows"),
    ("MenuButton", -210, MENU + "MenuOP", Text("menu", "メニュー", "메뉴"), "windows"),
    ("MusicButton", 210, "BgmManager.OpenBgmWindow", Text("music", "音楽", "음악"), "music"),
    # Every button of the bar at the bar's one size: the texts are kept short enough for it.
    # Watching grants nothing: the label says it is an ad that supports the game, not a hint.
    ("VideoButton", 420, "AdsVideo.MoviePlay", Text("support: ad", "応援広告", "응원 광고"), "ads"),
]
CONTROL_SIZE = [300, 120]


LINE_TOP, LINE_STRIDE, LINE_SIZE = 580, 66, [1000, 66]


def text_lines(lines, top=LINE_TOP, stride=LINE_STRIDE, size=LINE_SIZE, colour=None):
    """One label a line: the engine wraps only text of one font, and a line of its own keeps
    each translation's width checkable."""
    return [obj("Line%d" % (i + 1), [0, top - stride * i], size, label(line, colour))
            for i, line in enumerate(lines)]


def window_object(name, parked, title, controls, extra=(), body=(), first=None):
    kids = [obj("Title", [0, 700], [900, 120], label(title))] + text_lines(body)
    if first is None:
        first = LINE_TOP - LINE_STRIDE * (len(body) - 1) - 160 if body else 400
    for i, (cname, binding, text) in enumerate(controls):
        kids.append(control(cname, [0, first - 200 * i], CONTROL_SIZE, binding, text=text))
    return obj(name, parked, CANVAS, [image("room/window.png")], kids + list(extra))


def add_toolbar(room):
    for name, x, binding, text, group in TOOLBAR_CONTROLS:
        if room.on(group):
            room.toolbar.append(control(name, [x, 0], [190, 120], binding, text=text))


def add_windows(room):
    fields = {w.name: "Canvas/" + w.name for w in WINDOWS}
    room.manager("Windows", dict({"kind": "MovesWindow", "seikou": "Canvas/MenuWindow/Seikou",
                                  "saveFailed": "Canvas/MenuWindow/SaveFailed",
                                  "NetworkWindow": TOOLBAR + "/NetworkWindow"}, **fields),
                 {"kind": "HintBoard", "hintList": "room1",
                  "HintText": "Canvas/HINTwindow/HintText"})
    room.toolbar.append(obj("NetworkWindow", [0, 0], [200, 100],
                            [image("room/notice.png", False)],
                            [caption(Text("offline", "オフライン", "오프라인"), [200, 100])]))
    for w in WINDOWS:
        extra = []
        if w.name == "MenuWindow":
            extra.append(obj("Seikou", [0, 560], [500, 100], [image("room/notice.png", False)],
                             [caption(Text("saved", "セーブしました", "저장했습니다"), [500, 100])]))
            # In the saved notice's place when the store could not keep the save.
            extra.append(obj("SaveFailed", [0, 560], [500, 100], [image("room/notice.png", False)],
                             [caption(Text("could not save", "セーブできませんでした",
                                           "저장하지 못했습니다"), [500, 100])]))
            extra.append(obj("SaveNote", [0, -420], [1000, 66], label(
                Text("Load on the title goes back to your save.", "タイトルの「ロード」でセーブから再開。",
                     "타이틀의 불러오기로 저장한 곳부터 해요.", 36))))
        first = None
        if w.name == "HINTwindow":
            # The hint for the player's next step, written by the hint board in the device's
            # language as the flags change; the label wraps it.
            extra.append(obj("HintText", HINT_TEXT_POS, HINT_TEXT_SIZE,
                             [{"kind": "Label", "text": "", "fontSize": 44,
                               "color": [0, 0, 0, 1]}]))
            first = HINT_TEXT_POS[1] - HINT_TEXT_SIZE[1] / 2 - 120
        room.layers.append(window_object(w.name, w.parked, w.title, w.controls, extra, w.body,
                                         first))

