"""The music: its player and the window with its switches and volume slider."""
from roomkit.scene import image, obj, picture

from layout import MUSIC
from texts import Text
from widgets import control, label
from windows import CLOSE, CONTROL_SIZE, window_object


def add_music(room):
    room.manager("Music", {"kind": "AudioSource", "clip": MUSIC, "loop": True, "volume": 0.8},
                 {"kind": "BgmManager", "BgmWindow": "Canvas/BgmWindow", "BgmSource": "Music",
                  "slider3": "Canvas/BgmWindow/Volume"})
    # The knob is drawn light over the bar; a dark plate round the bar keeps it from reading
    # as a gap through to the light window.
    plate = picture("VolumePlate", [0, -100], [840, 140], "room/background.png")
    volume = obj("Volume", [0, -100], [800, 100],
                 [image("room/slider.png"),
                  {"kind": "Slider", "onChange": "BgmManager.click_slider"}])
    volume_label = obj("VolumeLabel", [0, 10], [800, 80],
                       label(Text("volume: drag to change", "音量（ドラッグで変更）",
                                  "음량 (끌어서 조절)")))
    close = control("BgmClose", [0, -400], CONTROL_SIZE, "BgmManager.CloseBgmWindow",
                    text=CLOSE)
    switches = [("MusicOn", "BgmManager.BgmPlay", Text("on", "オン", "켜기")),
                ("MusicOff", "BgmManager.BgmStop", Text("off", "オフ", "끄기"))]
    room.layers.append(window_object("BgmWindow", [-4500, 0], Text("Music", "音楽", "음악", 64),
                                     switches, [volume_label, plate, volume, close]))

