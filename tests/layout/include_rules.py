#!/usr/bin/env python3
"""Checks which folder may include which.

The game's folders see only platform/, each other and the standard library; platform/ sees
only itself; engine/ never reaches a backend or the app; backends/ never reach the app; the
room check (check/) sees the engine and platform/, never the game's folders, a backend or the
app.

    include_rules.py ROOT         check the tree at ROOT; prints every broken rule
    include_rules.py --self-test  shows that each rule refuses what it should
"""
import os
import re
import sys
import tempfile

GAME = ["game/" + g for g in ["state", "screens", "room", "inventory", "puzzles", "sound", "ui", "ads"]]

STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
cwctype deque exception execution expected filesystem format forward_list fstream functional
future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale
map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
version
""".split())

# folder -> (quoted prefixes allowed, or None for any; quoted prefixes refused;
#            whether angle includes must be standard)
RULES = {game: (["platform/"] + [g + "/" for g in GAME], [], True) for game in GAME}
RULES["platform"] = (["platform/"], [], True)
RULES["engine"] = (None, ["backends/", "app/", "ports/"] + [g + "/" for g in GAME], False)
RULES["backends"] = (None, ["app/", "ports/"] + [g + "/" for g in GAME], False)
RULES["check"] = (["check/", "engine/", "platform/"], [], False)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def broken_rules(root):
    found = []
    for folder, (allowed, refused, standard_only) in RULES.items():
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, target = m.groups()
                        if kind == "<":
                            ok = not standard_only or target in STANDARD
                        else:
                            ok = not any(target.startswith(p) for p in refused) and (
                                allowed is None or any(target.startswith(p) for p in allowed))
                        if not ok:
                            found.append(f"{rel}:{number}: {folder}/ may not include {kind}{target}")
    return found


def self_test():
    cases = [
        ("game/room/a.cpp", '#include "platform/object.h"\n#include <vector>\n', False),
        ("game/room/a.cpp", '#include "game/state/flags.h"\n', False),
        ("game/room/a.cpp", '#include "engine/engine.h"\n', True),
        ("game/ui/a.cpp", "#include <SDL.h>\n", True),
        ("game/ads/a.h", '#include "backends/ads_sim/simulated_ads.h"\n', True),
        ("game/state/a.cpp", "#include <sqlite3.h>\n", True),
        ("platform/a.h", '#include "game/room/moves.h"\n', True),
        ("engine/a.cpp", '#include "backends/sdl/sdl_backend.h"\n', True),
        ("engine/physics/a.cpp", '#include "backends/headless/headless_backend.h"\n', True),
        ("engine/a.cpp", "#include <box2d/box2d.h>\n", False),
        ("backends/sdl/a.cpp", '#include "app/options.h"\n', True),
        ("backends/sdl/a.cpp", '#include "engine/engine.h"\n#include <SDL.h>\n', False),
        ("check/a.cpp", '#include "engine/scene_states.h"\n#include "platform/solvable.h"\n', False),
        ("check/a.cpp", "#include <nlohmann/json.hpp>\n", False),
        ("check/a.cpp", '#include "game/puzzles/ponpu.h"\n', True),
        ("check/a.cpp", '#include "game/state/flag_manager.h"\n', True),
        ("check/a.cpp", '#include "app/session.h"\n', True),
        ("check/a.cpp", '#include "backends/headless/headless_backend.h"\n', True),
    ]
    failures = 0
    for path, text, refused in cases:
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
            got = bool(broken_rules(root))
            if got != refused:
                failures += 1
                print(f"self-test: {path} with {text.strip()!r}: "
                      f"{'refused' if got else 'accepted'}, expected the opposite")
    return failures == 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return 0 if self_test() else 1
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = broken_rules(argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
