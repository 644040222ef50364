#!/usr/bin/env python3
"""Checks that what the Android build names is there, as far as no Android SDK is needed.

    check_android_project.py ROOT               the Gradle and CMake files of ROOT/android: what
        they name is there; the pinned NDK, CMake, plugin and Gradle versions and the store's
        target SDK; the manifest's ads meta-data, launch mode and back callback; shrinker rules
        that keep every class the native code calls
    check_android_project.py ROOT --javap JAVAP CLASSES
        also that every Java method the native bridges call exists with its JNI signature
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
    check_pins(android, gradle, problems)
    check_store_manifest(app, gradle, problems)
    check_proguard(app, problems)


def check_manifest(app, problems):
    manifest_file = os.path.join(app, "src/main/AndroidManifest.xml")
    if not os.path.exists(manifest_file):
        problems.append("app/src/main/AndroidManifest.xml is missing")
        return
    manifest = read(manifest_file)
    gradle_file = os.path.join(app, "build.gradle")
    namespace = re.search(r"namespace\s+['\"]([\w.]+)['\"]", read(gradle_file) if os.path.exists(gradle_file) else "")
    if not namespace:
        problems.append("app/build.gradle names no namespace (the package of the manifest's classes)")
        return
    java = os.path.join(app, "src/main/java", *namespace.group(1).split("."))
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
    root = os.path.normpath(os.path.join(app, "jni/src/../../../.."))
    for name in ("CMakeLists.txt", "sources.cmake"):
        src = os.path.join(app, "jni/src", name)
        if not os.path.exists(src):
            problems.append(f"jni/src/{name} is missing")
            continue
        for rel in re.findall(r"\$\{ROOT\}/([\w/.-]+)", read(src)):
            folder_or_file = os.path.join(root, rel.split("*")[0])
            if not os.path.exists(folder_or_file):
                problems.append(f"jni/src/{name} names {rel}, which the project does not have")


# The oldest tools the build works with, and what the store asks of a new app.
MIN_NDK = 25          # r25: clang 14, C++20 with `using enum`; r27 and later: 16 KB pages
CMAKE_VERSION = (3, 22)
MIN_AGP = 8
MIN_GRADLE = 8
MIN_TARGET_SDK = 35
ADS_APPLICATION_ID = "com.google.android.gms.ads.APPLICATION_ID"


def version_of(text):
    return tuple(int(part) for part in re.findall(r"\d+", text))


def check_pins(android, gradle, problems):
    """The tool versions app/build.gradle pins and the store's targets."""
    ndk = re.search(r"ndkVersion\s+['\"]([\d.]+)['\"]", gradle)
    if not ndk:
        problems.append("app/build.gradle pins no ndkVersion (the plugin would pick an NDK without C++20)")
    elif version_of(ndk.group(1))[0] < MIN_NDK:
        problems.append(f"app/build.gradle pins NDK {ndk.group(1)}; r{MIN_NDK} or later is needed")
    native = gradle[gradle.rfind("externalNativeBuild"):]
    cmake = re.search(r"cmake\s*\{[^}]*?version\s+['\"]([\d.]+)['\"]", native, re.S)
    if not cmake:
        problems.append("app/build.gradle pins no CMake version (the plugin would use 3.10.2)")
    elif version_of(cmake.group(1))[:2] < CMAKE_VERSION:
        problems.append(f"app/build.gradle pins CMake {cmake.group(1)}; 3.22 or later is needed")
    for setting in ("targetSdk", "compileSdk"):
        level = re.search(setting + r"(?:Version)?\s+(\d+)", gradle)
        if not level:
            problems.append(f"app/build.gradle sets no {setting}")
        elif int(level.group(1)) < MIN_TARGET_SDK:
            problems.append(f"app/build.gradle sets {setting} {level.group(1)}; the store asks for {MIN_TARGET_SDK}")
    if "minSdk" not in gradle:
        problems.append("app/build.gradle sets no minSdk")
    top = os.path.join(android, "build.gradle")
    agp = re.search(r"com\.android\.(?:application['\"]\s+version|tools\.build:gradle:)\s*['\"]?([\d.]+)",
                    read(top) if os.path.exists(top) else "")
    if not agp or version_of(agp.group(1))[0] < MIN_AGP:
        problems.append(f"build.gradle does not pin the Android Gradle plugin {MIN_AGP} or later")
    wrapper = os.path.join(android, "gradle/wrapper/gradle-wrapper.properties")
    dist = re.search(r"gradle-([\d.]+)-", read(wrapper) if os.path.exists(wrapper) else "")
    if not dist or version_of(dist.group(1))[0] < MIN_GRADLE:
        problems.append(f"gradle-wrapper.properties does not pin Gradle {MIN_GRADLE} or later")


def check_store_manifest(app, gradle, problems):
    """What the ads SDK, the launcher and the back gesture need of the manifest."""
    manifest_file = os.path.join(app, "src/main/AndroidManifest.xml")
    if not os.path.exists(manifest_file):
        return
    manifest = re.sub(r"<!--.*?-->", "", read(manifest_file), flags=re.S)
    if re.search(r"<manifest[^>]*\spackage=", manifest):
        problems.append("the manifest sets package=, which the Android Gradle plugin 8 refuses (namespace)")
    ads = re.search(r'<meta-data\s+android:name="' + re.escape(ADS_APPLICATION_ID) +
                    r'"\s+android:value="([^"]*)"', manifest)
    if not ads or not ads.group(1):
        problems.append(f"the manifest has no {ADS_APPLICATION_ID} meta-data (the ads SDK stops the app without it)")
    else:
        placeholder = re.fullmatch(r"\$\{(\w+)\}", ads.group(1))
        if placeholder and not re.search(r"manifestPlaceholders[^\n]*\b" + placeholder.group(1) + r"\s*:", gradle):
            problems.append(f"the ads meta-data's ${{{placeholder.group(1)}}} is not in app/build.gradle's manifestPlaceholders")
    activity = re.search(r"<activity\b[^>]*>", manifest, re.S)
    mode = re.search(r'android:launchMode="(\w+)"', activity.group(0)) if activity else None
    if not mode or mode.group(1) != "singleTask":
        problems.append("the activity's launchMode is not singleTask (Home and relaunch beside an ad's task)")
    if 'android:enableOnBackInvokedCallback="true"' not in manifest:
        problems.append("the manifest does not enable the back gesture's callback (enableOnBackInvokedCallback)")


def check_proguard(app, problems):
    """Every class the native code finds by name is kept by the release's shrinker rules."""
    rules_file = os.path.join(app, "proguard-rules.pro")
    if not os.path.exists(rules_file):
        return
    kept = re.findall(r"^-keep\s+class\s+([\w.*]+)", read(rules_file), re.M)
    root = os.path.normpath(os.path.join(app, "../.."))
    for folder in ("backends/android_ads", "backends/android_device", "ports/android"):
        base = os.path.join(root, folder)
        for name in sorted(os.listdir(base)) if os.path.isdir(base) else []:
            if not name.endswith((".cpp", ".h")):
                continue
            for cls in re.findall(r'"((?:org|com)/[\w/]+)"', read(os.path.join(base, name))):
                dotted = cls.replace("/", ".")
                if not any(k == dotted or (k.endswith(".**") and dotted.startswith(k[:-2])) for k in kept):
                    problems.append(f"proguard-rules.pro does not keep {dotted}, which {folder}/{name} calls")


def declared_statics(javap, classes, cls):
    out = subprocess.run([javap, "-s", "-cp", classes, cls],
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
    return declared


def device_calls(root):
    """The DeviceBridge methods backends/android_device/ looks up, as (name, signature)."""
    base = os.path.join(root, "backends/android_device")
    text = "".join(read(os.path.join(base, n)) for n in sorted(os.listdir(base)) if n.endswith(".cpp"))
    return re.findall(r'GetStaticMethodID\(\s*\w+,\s*"(\w+)",\s*"([^"]+)"\)', text)


def check_signatures(root, javap, classes, problems, bridge=None, device=None):
    if bridge is None:
        bridge = read(os.path.join(root, "backends/android_ads/java_bridge.cpp"))
    if device is None:
        device = device_calls(root)
    called = re.findall(r'\{"(\w+)",\s*"([^"]+)"\}', bridge)
    if not called:
        problems.append("java_bridge.cpp names no Java methods")
    if not device:
        problems.append("backends/android_device/ looks up no Java methods")
    for cls, methods in (("AdBridge", called), ("DeviceBridge", device)):
        declared = declared_statics(javap, classes, "org.escape.game." + cls)
        for method in methods:
            if method not in declared:
                problems.append(f"{cls} has no public static {method[0]}{method[1]}")


def problems_of(root):
    problems = []
    check_gradle(os.path.join(root, "android"), problems)
    return problems


def self_test(root):
    """Copies the project's android/ and breaks it one way at a time."""
    root = os.path.abspath(root)
    manifest = "app/src/main/AndroidManifest.xml"
    breaks = [
        ("app/proguard-rules.pro", None),
        ("app/jni/src/CMakeLists.txt", ("add_library(main SHARED", "add_library(game SHARED")),
        (manifest, ('android:name=".EscapeActivity"', 'android:name=".Other"')),
        ("app/src/main/res/values/strings.xml", ('name="app_name"', 'name="title"')),
        ("app/src/main/res/mipmap-mdpi/ic_launcher.png", None),
        ("app/jni/src/sources.cmake", ("${ROOT}/ports/android/android_main.cpp", "${ROOT}/ports/android/gone.cpp")),
        ("app/jni/src/sources.cmake", None),
        # the pinned tools and the store's targets
        ("app/build.gradle", ("ndkVersion '27.2.12479018'", "")),
        ("app/build.gradle", ("ndkVersion '27.2.12479018'", "ndkVersion '21.4.7075529'")),
        ("app/build.gradle", ("version '3.22.1'", "")),
        ("app/build.gradle", ("version '3.22.1'", "version '3.10.2'")),
        ("app/build.gradle", ("targetSdk 35", "")),
        ("app/build.gradle", ("targetSdk 35", "targetSdk 31")),
        ("app/build.gradle", ("compileSdk 35", "compileSdk 31")),
        ("app/build.gradle", ("namespace 'org.escape.game'", "")),
        ("build.gradle", ("version '8.7.3'", "version '7.0.3'")),
        ("gradle/wrapper/gradle-wrapper.properties", ("gradle-8.9-bin", "gradle-7.3-bin")),
        # what the ads SDK, the launcher and the back gesture need of the manifest
        (manifest, ('android:name="com.google.android.gms.ads.APPLICATION_ID"', 'android:name="other"')),
        (manifest, ('android:value="${adsApplicationId}"', 'android:value=""')),
        ("app/build.gradle", ("manifestPlaceholders = [adsApplicationId: adsApplicationId]",
                              "manifestPlaceholders = [:]")),
        (manifest, ('android:launchMode="singleTask"', 'android:launchMode="singleInstance"')),
        (manifest, ('android:launchMode="singleTask"', "")),
        (manifest, ('android:enableOnBackInvokedCallback="true"', "")),
        (manifest, ('<manifest xmlns:android="http://schemas.android.com/apk/res/android"',
                    '<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="org.escape.game"')),
        ("app/proguard-rules.pro", ("-keep class org.escape.game.DeviceBridge { *; }", "")),
    ]
    failures = 0
    for rel, change in breaks:
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(os.path.join(root, "android"), os.path.join(tmp, "android"), symlinks=True)
            shutil.copytree(os.path.join(root, "app"), os.path.join(tmp, "app"), dirs_exist_ok=True)
            os.makedirs(os.path.join(tmp, "content"), exist_ok=True)
            for folder in ("game", "platform", "check", "ports", "engine", "backends", "tools"):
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
                if change[0] not in text:
                    print(f"self-test: {rel} has no {change[0]!r} to break")
                    failures += 1
                    continue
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
    device = device_calls(root)
    if ("safeInset", "(I)I") not in device:
        print("self-test: backends/android_device/ does not look up safeInset(I)I")
        return False
    for changed in [("safeInsets", "(I)I"), ("safeInset", "()I")]:
        problems = []
        check_signatures(root, javap, classes, problems, bridge,
                         [m for m in device if m != ("safeInset", "(I)I")] + [changed])
        if not problems:
            print(f"self-test: DeviceBridge's {changed[0]}{changed[1]} went unnoticed")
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
