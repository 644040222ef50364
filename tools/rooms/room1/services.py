"""The flag stores, the fade and the sound effects."""
from roomkit.scene import sound_components


def add_services(room):
    # A copy of a store that arrives with a re-entered scene destroys its whole object, so each
    # store sits alone on its own object.
    room.manager("Flags", {"kind": "FlagManager"})
    room.manager("ConsentFlags", {"kind": "GdManager"})
    room.manager("Fade", {"kind": "FadeManager"})
    room.manager("Sound", *sound_components("Sound"))

