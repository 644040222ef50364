"""The room's views in the scene: each row of the view table becomes its view on the strip,
with its overlays, its written clues and its controls."""
from roomkit.scene import ITEMS, ROOMS, hidden, obj, picture, tap

import art
import views as room_views
from layout import svg_to_scene
from remarks import AFTER_USE, is_use, remark_line
from widgets import label


def hot_spot(room, c):
    """A control of a view: its thing is drawn in the view's picture, under its tap area."""
    pos, size = svg_to_scene(c.box)
    then = c.then or (AFTER_USE if room.on("remarks") and is_use(c.binding) else None)
    components = [tap(c.binding, then)]
    if c.remark is not None and room.on("remarks"):
        components.append(remark_line(c.remark, c.item_remark))
    return obj(c.name, pos, size, components)


def text_block(block):
    """The lines of a written clue over the paper the picture draws."""
    pos, size = svg_to_scene(block.box)
    n = len(block.lines)
    stride = size[1] / n
    kids = [obj("Line%d" % (i + 1), [0, size[1] / 2 - stride * (i + 0.5)], [size[0], stride],
                label(t, list(block.colour)))
            for i, t in enumerate(block.lines)]
    return obj(block.name, pos, size, children=kids)


def overlay_object(n, o):
    pos, size = svg_to_scene(o.box)
    made = picture(o.name, pos, size, art.overlay_picture(n, o.name))
    if o.follows_flags():
        # It starts as a new game shows it; from the first frame on it follows the flags.
        if o.shown_while_set:
            hidden(made)
        made["components"].append({"kind": "FlagPicture",
                                   "shownWhileSet": list(o.shown_while_set),
                                   "shownWhileClear": list(o.shown_while_clear)})
    return made


def overlay_group(o):
    if o.follows_flags():
        return "inventory"  # the pictures that follow flags are the inventory's, like Kesi
    return OVERLAY_GROUP.get(o.name[:3], "views")


def add_views(room):
    room.manager("Room", {"kind": "Moves", "PanelRooms": ROOMS, "PanelItems": ITEMS})
    for n, v in room_views.VIEWS.items():
        kids = room.in_view[n]
        kids.extend(overlay_object(n, o) for o in v.overlays if room.on(overlay_group(o)))
        kids.extend(text_block(t) for t in v.texts)
        for c in v.controls:
            if room.on(CONTROL_GROUP.get(c.binding.split(".")[0], "views")):
                kids.append(hot_spot(room, c))
        if v.arrival is not None and room.on("remarks"):
            room.on_view[n].append(remark_line(v.arrival))


# Controls and pictures that belong to a group of components other than the room controller.
CONTROL_GROUP = {"Ponpu": "pump", "ImageDel": "inventory", "TvBoxAnswer": "boxes",
                 "EndBoxAnswer": "boxes", "KitchenBox1Answer": "boxes",
                 "KitchenBox2Answer": "boxes", "RoomRemark": "remarks"}
OVERLAY_GROUP = {"Kes": "inventory", "Bud": "trees", "Pod": "trees"}

