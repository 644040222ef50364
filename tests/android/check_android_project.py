#!/usr/bin/env python3
"""Checks that what the Android build names is there, as far as no Android SDK is needed.

    check_android_project.py ROOT               the Gradle and CMake files of ROOT/android
    check_android_project.py ROOT --javap JAVAP CLASSES
        also that every Java method the native bridge calls exists with its JNI signature
        (CLASSES: the compiled org.escape.game classes)
    check_android_project.py ROOT --self-test   each file check refuses what it should
    check_android_project.py ROOT --javap JAVAP CLASSES --self-test
        the signature check refuses a renamed method and a changed signature

What the build machine provides (SDL's and the libraries' source trees, SDL's Java sources,
the ad SDKs) is listed in android/README.md and not looked for.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

PROVIDED = {"SDL", "SDL_image", "SDL_mixer", "SDL_ttf", "box2d", "nlohmann_json", "sqlite"}


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def check_gradle(android, problems):
    def need(rel, why):
        if not os.path.exists(os.path.join(android, rel)):
            problems.append(f"{rel} is missing ({why})")

    need("settings.gradle", "the Gradle project")
    need("build.gradle", "the Gradle project")
    need("gradle/wrapper/gradle-wrapper.properties", "the Gradle version")
    if not os.path.exists(os.path.join(android, "settings.gradle")):
        return
    for module in re.findall(r"include\s+['\"]:(\w+)['\"]", read(os.path.join(android, "settings.gradle"))):
        need(f"{module}/build.gradle", "included by settings.gradle")
    app = os.path.join(android, "app")
    gradle_file = os.path.join(app, "build.gradle")
    if not os.path.exists(gradle_file):
        return
    gradle = read(gradle_file)
    for rel in re.findall(r"path\s+['\"]([^'\"]+)['\"]", gradle):
        need(f"app/{rel}", "externalNativeBuild path")
    for rel in re.findall(r"proguardFiles[^\n]*?['\"]([\w.-]+\.pro)['\"]", gradle):
        need(f"app/{rel}", "proguardFiles")
    for rel in re.findall(r"file\(['\"]([^'\"$]+)['\"]\)", gradle):
        need(f"app/{rel}", "a folder app/build.gradle names")
    check_manifest(app, problems)
    check_native(app, problems)


def check_manifest(app, problems):
    manifest_file = os.path.join(app, "src/main/AndroidManifest.xml")
    if not os.path.exists(manifest_file):
        problems.append("app/src/main/AndroidManifest.xml is missing")
        return
    manifest = read(manifest_file)
    package = re.search(r'package="([\w.]+)"', manifest)
    if not package:
        problems.append("the manifest names no package")
        return
    java = os.path.join(app, "src/main/java", *package.group(1).split("."))
    for activity in re.findall(r'<activity\s+android:name="\.?([\w.]+)"', manifest):
        path = os.path.join(java, activity + ".java")
        if not os.path.exists(path):
            problems.append(f"the manifest's activity {activity} has no {os.path.relpath(path, app)}")
        elif "extends SDLActivity" not in read(path):
            problems.append(f"{activity} does not extend SDLActivity")
        else:
            check_libraries(read(path), app, problems)
    strings = ""
    values = os.path.join(app, "src/main/res/values/strings.xml")
    if os.path.exists(values):
        strings = read(values)
    for name in re.findall(r"@string/(\w+)", manifest):
        if f'name="{name}"' not in strings:
            problems.append(f"@string/{name} is not in res/values/strings.xml")
    for name in re.findall(r"@mipmap/(\w+)", manifest):
        res = os.path.join(app, "src/main/res")
        densities = [d for d in (os.listdir(res) if os.path.isdir(res) else []) if d.startswith("mipmap")]
        lacking = [d for d in densities if not os.path.exists(os.path.join(res, d, name + ".png"))]
        if not densities or lacking:
            problems.append(f"@mipmap/{name} has no picture in res/{', '.join(lacking) or 'mipmap-*'}/")


def check_libraries(activity, app, problems):
    libraries = re.findall(r'"(\w+)"', activity[activity.find("getLibraries"):])
    src = os.path.join(app, "jni/src/CMakeLists.txt")
    native = read(src) if os.path.exists(src) else ""
    if "main" in libraries and not re.search(r"add_library\(\s*main\s+SHARED", native):
        problems.append("getLibraries() loads main but jni/src/CMakeLists.txt does not build it")


def check_native(app, problems):
    top = os.path.join(app, "jni/CMakeLists.txt")
    if not os.path.exists(top):
        return
    for sub in re.findall(r"add_subdirectory\((\w+)\)", read(top)):
        if sub not in PROVIDED and not os.path.exists(os.path.join(app, "jni", sub, "CMakeLists.txt")):
            problems.append(f"jni/CMakeLists.txt adds jni/{sub}, which has no CMakeLists.txt")
    src = os.path.join(app, "jni/src/CMakeLists.txt")
    if not os.path.exists(src):
        return
    root = os.path.normpath(os.path.join(app, "jni/src/../../../.."))
    for rel in re.findall(r"\$\{ROOT\}/([\w/.-]+)", read(src)):
        folder_or_file = os.path.join(root, rel.split("*")[0])
        if not os.path.exists(folder_or_file):
            problems.append(f"jni/src/CMakeLists.txt names {rel}, which the project does not have")


def check_signatures(root, javap, classes, problems, bridge=None):
    if bridge is None:
        bridge = read(os.path.join(root, "backends/android_ads/java_bridge.cpp"))
    called = re.findall(r'\{"(\w+)",\s*"([^"]+)"\}', bridge)
    if not called:
        problems.append("java_bridge.cpp names no Java methods")
    out = subprocess.run([javap, "-s", "-cp", classes, "org.escape.game.AdBridge"],
                         capture_output=True, text=True, check=True).stdout
    declared = set()
    name = None
    for line in out.splitlines():
        m = re.search(r"public static (?:synchronized )?\S+ (\w+)\(", line)
        if m:
            name = m.group(1)
            continue
        m = re.search(r"descriptor: (\S+)", line)
        if m and name:
            declared.add((name, m.group(1)))
            name = None
    for method in called:
        if method not in declared:
            problems.append(f"AdBridge has no public static {method[0]}{method[1]}")


def problems_of(root):
    problems = []
    check_gradle(os.path.join(root, "android"), problems)
    return problems


def self_test(root):
    """Copies the project's android/ and breaks it one way at a time."""
    root = os.path.abspath(root)
    breaks = [
        ("app/proguard-rules.pro", None),
        ("app/jni/src/CMakeLists.txt", ("add_library(main SHARED", "add_library(game SHARED")),
        ("app/src/main/AndroidManifest.xml", ('android:name="EscapeActivity"', 'android:name="Other"')),
        ("app/src/main/res/values/strings.xml", ('name="app_name"', 'name="title"')),
        ("app/src/main/res/mipmap-mdpi/ic_launcher.png", None),
        ("app/jni/src/CMakeLists.txt", ("${ROOT}/app/android/android_main.cpp", "${ROOT}/app/android/gone.cpp")),
    ]
    failures = 0
    for rel, change in breaks:
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(os.path.join(root, "android"), os.path.join(tmp, "android"), symlinks=True)
            shutil.copytree(os.path.join(root, "app"), os.path.join(tmp, "app"), dirs_exist_ok=True)
            os.makedirs(os.path.join(tmp, "content"), exist_ok=True)
            for folder in ("state", "screens", "room", "inventory", "puzzles", "ui", "ads", "engine",
                           "backends", "tools"):
                os.symlink(os.path.join(root, folder), os.path.join(tmp, folder))
            if problems_of(tmp):
                print(f"self-test: the unbroken copy is refused: {problems_of(tmp)}")
                failures += 1
                continue
            path = os.path.join(tmp, "android", rel)
            if change is None:
                os.remove(path)
            else:
                text = read(path)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text.replace(*change))
            if not problems_of(tmp):
                print(f"self-test: breaking {rel} went unnoticed")
                failures += 1
    return failures == 0


def signatures_self_test(root, javap, classes):
    """The signature check refuses a renamed method and a changed signature."""
    bridge = read(os.path.join(root, "backends/android_ads/java_bridge.cpp"))
    failures = 0
    for change in [('{"showBanner", "(I)V"}', '{"showBanners", "(I)V"}'),
                   ('{"showBanner", "(I)V"}', '{"showBanner", "(J)V"}')]:
        if change[0] not in bridge:
            print(f"self-test: java_bridge.cpp has no {change[0]}")
            return False
        problems = []
        check_signatures(root, javap, classes, problems, bridge.replace(*change))
        if not problems:
            print(f"self-test: {change[1]} went unnoticed")
            failures += 1
    return failures == 0


def main(argv):
    if len(argv) == 3 and argv[2] == "--self-test":
        return 0 if self_test(argv[1]) else 1
    if len(argv) == 6 and argv[2] == "--javap" and argv[5] == "--self-test":
        return 0 if signatures_self_test(argv[1], argv[3], argv[4]) else 1
    if len(argv) not in (2, 5):
        print(__doc__)
        return 2
    root = argv[1]
    problems = problems_of(root)
    if len(argv) == 5 and argv[2] == "--javap":
        check_signatures(root, argv[3], argv[4], problems)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
