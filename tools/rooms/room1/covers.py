"""What covers the room: the quit dialog and the loading cover."""
from roomkit.scene import image, obj

from layout import CANVAS, WHITE
from texts import Text
from widgets import control, label


def add_dialog(room):
    room.manager("Dialog", {"kind": "Daiarogu", "End1": "Canvas/End1"})
    panel = obj("Panel", [0, 0], [800, 500], [image("room/panel.png")], [
        obj("Question", [0, 150], [700, 100],
            label(Text("End the game?", "ゲームを終了しますか？", "게임을 종료하시겠습니까?", 48))),
        obj("Warning", [0, 55], [760, 70],
            label(Text("What you have not saved is lost.", "セーブしていない進行は失われます。",
                       "저장하지 않은 진행은 사라져요.", 36))),
        control("Yes", [-190, -110], [300, 130], "Daiarogu.PushYes", text=Text("yes", "はい", "예")),
        control("No", [190, -110], [300, 130], "Daiarogu.PushNo", text=Text("no", "いいえ", "아니요"))])
    room.dialogs.append(obj("End1", [4500, 0], CANVAS, [image("room/cover.png")], [panel]))


def add_loading(room):
    # Covers the room while it settles.
    room.manager("Loading", {"kind": "nowload", "Del_time": 1.5})
    # Laid out as the title's loading cover: the turning mark above the words.
    room.covers.append(obj("NowLoading", None, CANVAS, [image("room/cover.png")], [
        obj("Text", [0, -100], [900, 120], label(Text("Now loading", "読み込み中", "로딩 중", 56),
                                                 WHITE)),
        # The cover under it takes the taps; the mark is only drawn.
        obj("LoadIcon", [0, 100], [120, 120], [image("screens/icon.png", False),
                                                {"kind": "load_icon"}])]))

