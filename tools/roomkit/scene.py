"""Scene objects and components as the game's loader reads them, and the shape every room
shares: a frame that shows one view of the room strip (PanelRooms) or one close-up cell
(PanelItems), and the inventory bar below it."""
import json
import os

FRAME = "Canvas/Frame"
ROOMS = FRAME + "/PanelRooms"
ITEMS = FRAME + "/PanelItems"
BAR = "Canvas/Bar"
SOUND_COUNT = 36  # se00..se35: the highest effect number the game plays is 35


def obj(name, pos=None, size=None, components=(), children=(), shown=True, clip=False):
    o = {"name": name}
    if pos is not None:
        o["pos"] = pos
    if size is not None:
        o["size"] = size
    if not shown:
        o["shown"] = False
    if clip:
        o["clip"] = True
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def hidden(o):
    """The object, starting hidden (the field is written last)."""
    o["shown"] = False
    return o


def image(picture, blocks_taps=True):
    c = {"kind": "Image", "picture": picture}
    if not blocks_taps:
        c["blocksTaps"] = False
    return c


def picture(name, pos, size, pic):
    """A picture that lets taps through to what lies under it."""
    return obj(name, pos, size, [image(pic, blocks_taps=False)])


def tap(binding, then=None):
    button = {"kind": "Button", "onTap": binding}
    if then:
        button["thenTap"] = then
    return button


def svg_to_scene(box, size):
    """A box of a picture (top left, y down) as the position and size of a child object of
    an object of `size` (centre origin, y up)."""
    x, y, w, h = box
    return [x + w / 2 - size[0] / 2, size[1] / 2 - (y + h / 2)], [w, h]


# ---- the strip ---------------------------------------------------------------------------------
def view_name(n):
    return "View%03d" % n


def view_path(n):
    return "%s/%s" % (ROOMS, view_name(n))


def stage(n):
    """The room controller's handler that shows view n."""
    return "STAGE%02d" % n


def strip_view(n, stride, size, components=(), children=()):
    """View n of the room strip, one stride right of the view before it."""
    return obj(view_name(n), [stride * (n - 1), 0], size, components, children)


def strip_cell(name, index, stride, size, components=(), children=()):
    """Close-up cell `index` of the strip of cells, which runs to the left."""
    return obj(name, [-stride * index, 0], size, components, children)


def cell_names(cells_per_item):
    """ITEMn_k of every close-up cell, item by item, in strip order."""
    return ["ITEM%d_%d" % (item, k) for item, count in enumerate(cells_per_item, 1)
            for k in range(1, count + 1)]


# ---- the inventory bar -----------------------------------------------------------------------
def icon_path(n):
    return "%s/Slot%d/Item%d" % (BAR, n, n)


def waku_path(n):
    """Item n's selection frame, inside its icon so that it leaves the bar with it."""
    return icon_path(n) + "/Waku%d" % n


# ---- services ----------------------------------------------------------------------------------
def store_objects():
    """The flag store and the fade, each alone on its object: a later copy that a re-entered
    scene brings destroys its whole object."""
    return [{"name": "Flags", "components": [{"kind": "FlagManager"}]},
            {"name": "Fade", "components": [{"kind": "FadeManager"}]}]


def sound_components(source, count=SOUND_COUNT):
    """The sound effects se00.wav.. played through the AudioSource on object `source`."""
    return [{"kind": "AudioSource"},
            {"kind": "AudioManager", "SeSource": source,
             "clip": ["se%02d.wav" % n for n in range(count)]}]


def pictures_named(scene, keys=("picture", "boxPicture")):
    """Each component that names pictures, with the fields that name them, depth first."""
    def walk(o):
        for c in o.get("components", []):
            named = [k for k in keys if k in c]
            if named:
                yield c, named
        for child in o.get("children", []):
            yield from walk(child)

    for o in scene["objects"]:
        yield from walk(o)


# ---- files -------------------------------------------------------------------------------------
def scene_text(doc):
    return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(scene_text(doc))


def differs(path, text):
    if not os.path.exists(path):
        return True
    with open(path, encoding="utf-8") as f:
        return f.read() != text
