"""The ads: the banners, the resume interstitial with the cover it shows first, the video."""
from roomkit.scene import image, obj

import texts
from layout import CANVAS, WHITE
from remarks import REMARK_POS, REMARK_SIZE
from widgets import label


BANNERS = [("AdsHeader", "escape-banner-top"), ("AdsFooter", "escape-banner-bottom")]


def add_ads(room):
    banners = [{"kind": kind, "Android_Banner": unit} for kind, unit in BANNERS]
    # The opening interstitial belongs to the title: here, closing it would count as a return
    # from the background and bring the resume interstitial straight after it.
    room.manager("Ads", *banners,
                 {"kind": "AdsBG", "Load1": "Canvas/ResumeCover"},
                 {"kind": "AdsVideo", "NoVideoNotice": "Canvas/NoVideoNotice"})
    room.layers.append(obj("NoVideoNotice", REMARK_POS, REMARK_SIZE,
                           [image("room/remark.png", blocks_taps=False)],
                           [obj("Text", None, REMARK_SIZE, label(texts.NO_VIDEO, WHITE))],
                           shown=False))
    # Shown by the resume interstitial just before it comes up; drawn under the loading cover.
    room.covers.insert(0, obj("ResumeCover", None, CANVAS, [image("room/cover.png")], shown=False))

