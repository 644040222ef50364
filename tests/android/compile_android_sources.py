#!/usr/bin/env python3
"""Compiles the sources of the Android `main` library as the NDK would, as far as a desktop can.

    compile_android_sources.py COMPILER LIST_FILE [-I DIR ...]
        every source named in LIST_FILE (one a line: android/app/jni/src/sources.cmake's list)
        with COMPILER (clang 14), libc++, C++20 and __ANDROID__ defined, syntax only: the
        NDK's system headers are not here, the desktop's stand in for them
    compile_android_sources.py COMPILER --self-test [-I DIR ...]
        the check refuses what the NDK's clang would refuse

The NDK's clang is newer than 14 (r27: clang 18); what clang 14 with libc++ 14 accepts, it
accepts too, so C++ features of a newer compiler or library show here first.
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

FLAGS = ["-std=c++20", "-stdlib=libc++", "-fsyntax-only", "-D__ANDROID__", "-D__ANDROID_API__=21",
         "-Wno-unused-command-line-argument"]


def compile_one(compiler, source, includes):
    run = subprocess.run([compiler, *FLAGS, *includes, source], capture_output=True, text=True)
    return source, run.returncode, run.stderr


def compile_all(compiler, sources, includes):
    jobs = max(1, min(6, os.cpu_count() or 1))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(lambda s: compile_one(compiler, s, includes), sources))


def self_test(compiler, includes):
    """Code the NDK would refuse is refused; code it accepts passes."""
    cases = [
        ("the desktop's entry point on Android", "#ifdef __ANDROID__\n#error not here\n#endif\n", False),
        ("a C++23 library feature", "#include <expected>\nstd::expected<int, int> e;\n", False),
        ("the GNU library in place of libc++", "#include <version>\n#ifndef _LIBCPP_VERSION\n#error\n#endif\n", True),
        ("C++20's using enum", "enum class C { a };\nstruct S { using enum C; };\n", True),
        ("libc++'s filesystem", "#include <filesystem>\nstd::filesystem::path p;\n", True),
    ]
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for what, text, accepted in cases:
            path = os.path.join(tmp, "case.cpp")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            _, code, _ = compile_one(compiler, path, includes)
            if (code == 0) != accepted:
                print(f"self-test: {what} was {'refused' if code else 'accepted'}")
                failures += 1
    return failures == 0


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    compiler, target, rest = argv[1], argv[2], argv[3:]
    includes = []
    while rest:
        if rest[0] != "-I" or len(rest) < 2:
            print(__doc__)
            return 2
        includes.append("-I" + rest[1])
        rest = rest[2:]
    if target == "--self-test":
        return 0 if self_test(compiler, includes) else 1
    with open(target, encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    if not any(s.endswith("android_main.cpp") for s in sources):
        print(f"{target} does not name the Android entry (ports/android/android_main.cpp)")
        return 1
    failed = [r for r in compile_all(compiler, sources, includes) if r[1] != 0]
    for source, _, errors in failed:
        print(f"{source}:\n{errors}")
    print(f"{len(sources) - len(failed)} of {len(sources)} sources compile")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
