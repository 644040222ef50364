"""The pictures the room's scene names that its tool draws: the room's own, and plain
stand-ins for the item set's pictures that the content does not hold yet."""
import os

from roomkit.scene import pictures_named

import art
from layout import ROOT


def used_pictures(scene):
    pictures = set()
    for c, keys in pictures_named(scene):
        for key in keys:
            pictures.update(c[key] if isinstance(c[key], list) else [c[key]])
    return pictures


def missing_item_pictures(scene):
    """The item set's pictures that the scene names and the content does not hold yet."""
    return sorted(name for name in used_pictures(scene) if name.startswith(art.ITEMS_DIR + "/")
                  and not os.path.exists(os.path.join(ROOT, "content", "pictures", name)))


def use_stand_ins(scene, missing):
    """Points the scene at plain stand-ins for the item pictures still to come."""
    missing = set(missing)

    def swap(value):
        if isinstance(value, list):
            return [swap(v) for v in value]
        return art.stand_in_name(value) if value in missing else value

    for c, keys in pictures_named(scene):
        for key in keys:
            c[key] = swap(c[key])


def drawn_pictures(scene):
    """Every picture the tool draws for the scene, with its SVG source."""
    missing = missing_item_pictures(scene)
    use_stand_ins(scene, missing)
    return art.room_pictures() + art.stand_ins(missing)
