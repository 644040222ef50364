"""The room's groups of components, one a function of the room, and the scene they make.

A group can be left out while the game does not register its component kinds, so that the
scene still loads.
"""
from dataclasses import dataclass, field

from ads import add_ads
from boxes import BOXES, add_boxes
from closeups import add_closeups
from covers import add_dialog, add_loading
from inventory import add_inventory
from music import add_music
from pump import add_pump
from remarks import add_remarks
from room import Room
from services import add_services
from trees import TREES, add_trees
from view_objects import add_views
from windows import add_toolbar, add_windows


@dataclass
class Group:
    build: object
    kinds: list      # the component kinds it adds to the scene
    default: bool    # written unless left out: its kinds are registered by the game
    needs: list = field(default_factory=list)  # groups whose objects it refers to


GROUPS = {
    "services": Group(add_services,
                      ["FlagManager", "GdManager", "FadeManager", "AudioManager"], True),
    "views": Group(add_views, ["Moves"], True),
    "closeups": Group(add_closeups, ["MoveAboutItems", "TextLocalizer"], True, ["inventory"]),
    "inventory": Group(add_inventory, ["ItemWaku", "IconShowDel", "ItemIcon", "ImageDel",
                                       "FlagPicture"], True),
    "remarks": Group(add_remarks, ["RoomRemark", "RemarkLine"], True, ["views"]),
    "boxes": Group(add_boxes, [b.kind for b in BOXES] + ["TextLocalizer"], True),
    "pump": Group(add_pump, ["Ponpu", "PhysicsWorld", "RigidBody", "BoxCollider",
                             "CircleCollider"], True),
    "trees": Group(add_trees, [k for k, _, _ in TREES], True),
    "windows": Group(add_windows, ["MovesWindow", "HintBoard", "TextLocalizer"], True),
    "music": Group(add_music, ["BgmManager", "Slider", "TextLocalizer"], True),
    "dialog": Group(add_dialog, ["Daiarogu", "TextLocalizer"], True),
    "loading": Group(add_loading, ["nowload", "load_icon", "TextLocalizer"], True),
    "ads": Group(add_ads, ["AdsHeader", "AdsFooter", "AdsBG", "AdsVideo"], True),
}
GROUP_ORDER = list(GROUPS)
DEFAULT_GROUPS = {g for g, group in GROUPS.items() if group.default}
REQUIRED = {"services", "views"}


def build(groups):
    room = Room(groups, GROUP_ORDER)
    for name in GROUP_ORDER:
        if room.on(name):
            GROUPS[name].build(room)
    add_toolbar(room)
    return room.scene()

