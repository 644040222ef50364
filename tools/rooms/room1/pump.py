"""The ball pump: two floats in their tubes, pushed by the lever, under their own physics."""
from roomkit.scene import ROOMS, image, obj, view_path

import views as room_views
from layout import svg_to_scene


# The floats rest at the bottom of their tubes, below the red line; a push from rest lifts a
# float to about 85 % of its tube, and it stays above the line for about two seconds: long
# enough for "push, flip the switch, push". The physics world sits on the view that holds the
# floats, so it moves with the strip and a move between views leaves them as they are.
PUMP_VIEW = 111
TUBE_TOP, TUBE_BOTTOM = svg_to_scene((0, room_views.TUBE_TOP, 0, 0))[0][1], \
    svg_to_scene((0, room_views.TUBE_TOP + room_views.TUBE_H, 0, 0))[0][1]
BALL_SIZE = 80
OK_HEIGHT = svg_to_scene((0, room_views.PUMP_LINE_Y, 0, 0))[0][1]
PUMP_GRAVITY = 300  # gentle: a lifted float stays over the line long enough to lift the other
FLAP_VELOCITY = 553  # sqrt(2 g h) for h = 85 % of the float's travel
PUMP = {"maxHeight": 200, "okHeight": OK_HEIGHT, "flapVelocity": FLAP_VELOCITY}
PUMP_WORLD = {"gravity": [0, -PUMP_GRAVITY], "unitsPerMeter": 100}
BALLS = [("Ball1", 0), ("Ball2", 1)]  # name, tube


def tube_walls(i):
    x = room_views.TUBE_X[i] - 540
    half = 60 + 20  # the glass wall's inner face at 60 units from the tube's axis
    height = TUBE_TOP - TUBE_BOTTOM
    mid = (TUBE_TOP + TUBE_BOTTOM) / 2
    return [("Tube%dFloor" % (i + 1), [x, TUBE_BOTTOM - 20], [160, 40]),
            ("Tube%dTop" % (i + 1), [x, TUBE_TOP + 20], [160, 40]),
            ("Tube%dLeft" % (i + 1), [x - half, mid], [40, height]),
            ("Tube%dRight" % (i + 1), [x + half, mid], [40, height])]


def add_pump(room):
    path = view_path(PUMP_VIEW)
    room.manager("Pump", dict({"kind": "Ponpu", "BALL1": path + "/Ball1", "BALL2": path + "/Ball2",
                               "PanelRooms": ROOMS}, **PUMP))
    room.on_view[PUMP_VIEW].append(dict({"kind": "PhysicsWorld"}, **PUMP_WORLD))
    kids = room.in_view[PUMP_VIEW]
    for i in range(2):
        kids.extend(obj(name, pos, size, [{"kind": "BoxCollider"}])
                    for name, pos, size in tube_walls(i))
    rest = TUBE_BOTTOM + BALL_SIZE / 2
    kids[:0] = [obj(name, [room_views.TUBE_X[tube] - 540, rest], [BALL_SIZE, BALL_SIZE],
                    [image("room/ball.png", False),
                     {"kind": "RigidBody", "mass": 1, "fixedRotation": True},
                     {"kind": "CircleCollider", "friction": 0}])
                for name, tube in BALLS]

