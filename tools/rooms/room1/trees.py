"""The tree animations: the covers each one takes away, in the view its request shows."""
from roomkit.scene import ROOMS, view_path


TREES = [("TreeAmime1", 102, "Bud"), ("TreeAmime2", 103, "Pod")]  # the view its request shows


def add_trees(room):
    components = []
    for kind, view, cover in TREES:
        components.append(dict({"kind": kind, "PanelRooms": ROOMS},
                               **{"mo%d" % i: "%s/%s%d" % (view_path(view), cover, i)
                                  for i in range(1, 8)}))
    room.manager("Trees", *components)

