"""The inventory bar: two rows of five slots, one an item."""
from roomkit.scene import icon_path, image, obj, picture, tap, view_path, waku_path

import art
import views as room_views
from layout import BAR_SIZE, BAR_Y


# Slot n holds item n's icon; inside the icon lie its variant overlays (overlay 1 drawn over
# overlay 2), its selection frame and, inside the frame, the badge that opens its close-up, so
# that all of them go with the icon when the item leaves the bar, and only a selected item can
# be examined.
VARIANTS = [3, 3, 3, 2, 2, 2, 2, 1, 2, 2]  # of items 1..10
OVERLAYS = {n: VARIANTS[n - 1] - 1 for n in range(1, 11) if VARIANTS[n - 1] > 1}
SLOT_SIZE = [art.SLOT_W, art.SLOT_H]
# The icon sits in the slot's left part and the badge in its right part, inside the frame
# (which is centred on the slot): the badge is a finger wide, and covers at most a quarter of
# the icon, so the selected item stays in sight.
ICON_POS, ICON_SIZE = [-44, 0], [art.ICON, art.ICON]
BADGE_POS, BADGE_SIZE = [46, 0], [art.BADGE, art.BADGE]
ROW_Y = [67, -67]


def slot_pos(n):
    row, column = divmod(n - 1, 5)
    return [-432 + 216 * column, ROW_Y[row]]


def overlays():
    return [(n, v) for n in sorted(OVERLAYS) for v in range(1, OVERLAYS[n] + 1)]


def overlay_path(n, v):
    return icon_path(n) + "/Icon%d_%d" % (n, v)


def icon_picture(n, k):
    return "%s/icon%d_%d.png" % (art.ITEMS_DIR, n, k)


def slot(room, n):
    # The icon's own picture is the item's last variant; each overlay an earlier one, drawn
    # over it until the item moves on.
    ovl = [obj("Icon%d_%d" % (n, v), [0, 0], ICON_SIZE, children=[
        picture("Backing", [0, 0], ICON_SIZE, "room/backing.png"),
        picture("Picture", [0, 0], ICON_SIZE, icon_picture(n, v))])
        for v in range(OVERLAYS.get(n, 0), 0, -1)]
    frame_kids = []
    if room.on("closeups"):
        frame_kids.append(obj("Look%d" % n, BADGE_POS, BADGE_SIZE,
                              [image("room/badge.png"), tap("MoveAboutItems.OpenItem%d" % n)]))
    frame = obj("Waku%d" % n, [-ICON_POS[0], 0], SLOT_SIZE,
                [image("room/frame.png", blocks_taps=False)], frame_kids)
    icon = obj("Item%d" % n, ICON_POS, ICON_SIZE,
               [image(icon_picture(n, VARIANTS[n - 1]), False)], ovl + [frame])
    return obj("Slot%d" % n, slot_pos(n), SLOT_SIZE,
               [image("room/slot.png"), slot_button(room, n)], [icon])


def slot_button(room, n):
    """The slot's tap selects its item; with the remarks on, a tap that only moved the selection
    from another item hears once where items are combined."""
    then = "RoomRemark.AfterSlot" if room.on("remarks") and room.on("closeups") else None
    return tap("ItemWaku.ITEM%02dwaku" % n, then)


def kesi():
    """The pictures that item uses switch off, and the view each lies in."""
    return [(o.name, n) for n, v in sorted(room_views.VIEWS.items()) for o in v.overlays
            if o.name.startswith("Kesi")]


def add_inventory(room):
    wakus = {"Waku%d" % n: waku_path(n) for n in range(1, 11)}
    room.manager("Inventory",
                 dict({"kind": "ItemWaku"}, **wakus),
                 dict({"kind": "IconShowDel"},
                      **{"Item%d" % n: icon_path(n) for n in range(1, 11)}),
                 dict({"kind": "ItemIcon"},
                      **{"Icon%d_%d" % (n, v): overlay_path(n, v) for n, v in overlays()}),
                 dict({"kind": "ImageDel"},
                      **{name: "%s/%s" % (view_path(v), name) for name, v in kesi()}))
    room.layers.append(obj("Bar", [0, BAR_Y], BAR_SIZE, [image("room/bar.png")],
                           [slot(room, n) for n in range(1, 11)]))

