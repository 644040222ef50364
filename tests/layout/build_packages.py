#!/usr/bin/env python3
"""Each verb of build.sh installs what the programs it runs call.

A fresh machine has only what `./build.sh VERB` installs, so a package missing from a verb's
list shows there alone (CI runs `format --check` and `test` on one). This reads each verb's
list (`./build.sh packages VERB`) and the files the verb runs, and fails for a program or
library named there whose Debian package the verb does not install.

    build_packages.py [SOURCE_DIR]
"""
import os
import re
import subprocess
import sys

VERBS = ["play", "test", "bench", "soak", "fuzz", "web", "serve-web", "format"]

# The CMake files of the native build, which every verb that builds the game configures: the
# libraries they require.
NATIVE_CMAKE = ["CMakeLists.txt", "engine", "backends", "packaging", "soak"]
# The programs each verb runs, as folders or files of the tree (a folder includes what lies
# below it): the calls named in them.
WEB = ["web/CMakeLists.txt", "web/build_libs.sh", "web/make_site.mjs", "web/serve.mjs",
       "tools/debian_sources.sh"]
RUNS = {
    "play": [],
    "test": ["tests", "tools", "web", "bench/CMakeLists.txt", "bench/window/CMakeLists.txt",
             "packaging"],
    "bench": ["bench/CMakeLists.txt", "bench/run.sh", "bench/shipped_size.sh", "bench/window"],
    "soak": [],
    "fuzz": ["CMakeLists.txt", "fuzz"],
    "web": WEB,
    "serve-web": WEB,
    "format": [],
}
BUILDS_THE_GAME = ["play", "test", "bench", "soak", "fuzz"]

# A call, as it is written in a file, and the packages it needs.
CALLS = [
    (r"xvfb-run", ["xvfb", "xauth"]),
    (r"rsvg-convert", ["librsvg2-bin"]),
    (r"\bpngquant\b", ["pngquant"]),
    (r"\b(pamtopng|pngtopam|pnmtopng|pngtopnm)\b", ["netpbm"]),
    (r"desktop-file-validate", ["desktop-file-utils"]),
    (r"appstreamcli", ["appstream"]),
    (r"dpkg-shlibdeps|debian_fetch_sources", ["dpkg-dev"]),
    (r"\bem(cc|cmake|ar)\b", ["emscripten"]),
    (r"debian_sqlite_amalgamation|tclsh", ["tcl"]),
    (r"-G Ninja", ["ninja-build"]),
    (r"\.mjs\b", ["nodejs"]),
    (r"\bchromium\b", ["chromium"]),
    (r"\bjavac\b|find_package\(JNI", ["default-jdk-headless"]),
    (r"clang\+\+-14|CXX=clang", ["clang-14"]),
    (r"-stdlib=libc\+\+|llvm-14/include/c\+\+", ["libc++-14-dev", "libc++abi-14-dev"]),
    (r"-fsanitize=fuzzer", ["libclang-rt-14-dev"]),
    (r"iso_3166|/usr/share/iso-codes", ["iso-codes"]),
    (r"\bfontTools\b", ["python3-fonttools"]),
    (r"find_package\(benchmark", ["libbenchmark-dev"]),
    (r"\bcmake\b|CMakeLists", ["cmake"]),
]
# The libraries the native build requires, by their CMake names (GoogleTest: see below).
LIBRARIES = {"SQLite3": ["libsqlite3-dev"], "nlohmann_json": ["nlohmann-json3-dev"],
             "SDL2": ["libsdl2-dev"], "SDL2_image": ["libsdl2-image-dev"],
             "SDL2_mixer": ["libsdl2-mixer-dev"], "SDL2_ttf": ["libsdl2-ttf-dev"],
             "box2d": ["libbox2d-dev"], "GTest": []}

# Every verb that configures the native build has the tests on unless it says otherwise
# (only `play` does, and only where they are not installed), so it needs GoogleTest.
WITH_TESTS = ["test", "bench", "soak", "fuzz"]
TEST_LIBS = ["libgtest-dev", "libgmock-dev"]
# What no file names but every build or verb uses.
ALWAYS = {
    "play": ["cmake", "g++", "make", "fonts-noto-cjk", "fonts-dejavu-core"],
    "web": ["g++", "make"],  # sqlite's configure and make build on the machine
    "format": ["clang-format"],
}
# Verbs that hold all of another's packages.
SUPERSETS = {"test": ["play", "bench", "soak", "web"], "bench": ["play"], "soak": ["play"],
             "fuzz": ["play"], "serve-web": ["web"]}


def packages(source, verb):
    out = subprocess.run(["bash", os.path.join(source, "build.sh"), "packages", verb],
                         check=True, capture_output=True, text=True).stdout
    return set(out.split())


def files_of(source, paths):
    for path in paths:
        full = os.path.join(source, path)
        if os.path.isfile(full):
            yield full
        for root, _, names in os.walk(full):
            if "/corpus" in root or "/fixtures" in root:
                continue  # data, not programs
            for name in names:
                if os.path.join(root, name) == os.path.abspath(__file__):
                    continue  # its own table names every call
                if name.endswith((".cpp", ".h", ".py", ".sh", ".mjs", ".txt", ".cmake")) \
                        or "." not in name:
                    yield os.path.join(root, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def required_libraries(source):
    """{package: why} for every find_package(NAME ... REQUIRED) of the native build."""
    need = {}
    for path in files_of(source, NATIVE_CMAKE):
        if not path.endswith("CMakeLists.txt"):
            continue
        for name in re.findall(r"find_package\((\w+)[^)]*\bREQUIRED\b", read(path)):
            if name not in LIBRARIES:
                raise SystemExit("%s: no Debian package known for CMake package %s"
                                 % (os.path.relpath(path, source), name))
            for p in LIBRARIES[name]:
                need.setdefault(p, "%s: find_package(%s)" % (os.path.relpath(path, source), name))
    return need


def needed(source, verb):
    """{package: why} for the calls in the files the verb runs."""
    need = {p: "always" for p in ALWAYS.get(verb, [])}
    if verb in WITH_TESTS:
        need.update({p: "the tests are configured" for p in TEST_LIBS})
    if verb in BUILDS_THE_GAME:
        need.update(required_libraries(source))
    for path in files_of(source, RUNS[verb]):
        text = read(path)
        for pattern, pkgs in CALLS:
            if re.search(pattern, text):
                for p in pkgs:
                    need.setdefault(p, "%s: %s" % (os.path.relpath(path, source), pattern))
    return need


def faults(source):
    lists = {verb: packages(source, verb) for verb in VERBS}
    found = []
    for verb in VERBS:
        for package, why in sorted(needed(source, verb).items()):
            if package not in lists[verb]:
                found.append("%s does not install %s (%s)" % (verb, package, why))
    for verb, parts in SUPERSETS.items():
        for part in parts:
            for package in sorted(lists[part] - lists[verb]):
                found.append("%s does not install %s, which %s does" % (verb, package, part))
    return found


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../..")
    found = faults(os.path.abspath(source))
    for fault in found:
        print("build.sh: " + fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
