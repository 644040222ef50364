// The window's insets on a phone come from the activity through JNI, and a Java that cannot
// answer means none: the canvas then fills the window as before.
#include "backends/android_device/safe_area.h"

#include <gtest/gtest.h>

#include "fake_jni.h"

namespace {

// The order is that of the bridge's side numbers: 0 left, 1 top, 2 right, 3 bottom.
void expectInsets(const android_device::SafeInsets& got, int left, int top, int right, int bottom) {
    EXPECT_EQ(got.left, left);
    EXPECT_EQ(got.top, top);
    EXPECT_EQ(got.right, right);
    EXPECT_EQ(got.bottom, bottom);
}

TEST(AndroidSafeArea, AsksTheDeviceBridgeForEachSide) {
    FakeJni jni;
    // The four numbers differ, so two sides swapped on the way would fail the test.
    jni.numbers = {
        {"safeInset(0)", 12}, {"safeInset(1)", 96}, {"safeInset(2)", 0}, {"safeInset(3)", 63}};
    expectInsets(android_device::safeInsets(jni.env()), 12, 96, 0, 63);
    EXPECT_EQ(jni.calls, (std::vector<std::string>{"safeInset(0)", "safeInset(1)", "safeInset(2)",
                                                   "safeInset(3)"}));
    EXPECT_EQ(jni.liveLocalRefs(), 0);
}

TEST(AndroidSafeArea, ANegativeInsetReadsAsNone) {
    FakeJni jni;
    // Sides 0 and 2 have no number set and answer 0 by default; side 1 has -5 brought up to 0,
    // while side 3 keeps its 40.
    jni.numbers = {{"safeInset(1)", -5}, {"safeInset(3)", 40}};
    expectInsets(android_device::safeInsets(jni.env()), 0, 0, 0, 40);
}

TEST(AndroidSafeArea, AJavaThatCannotAnswerMeansNoInsets) {
    const struct {
        const char* what;
        bool classMissing;
        std::set<std::string> missing, throwing;
    } cases[] = {
        {"no class", true, {}, {}},
        {"no method", false, {"safeInset"}, {}},
        {"an exception", false, {}, {"safeInset"}},
    };
    for (const auto& c : cases) {
        FakeJni jni;
        // The throwing case still gets 7 back from the fake for sides 0 and 1, so an answer used
        // in spite of the exception would show up as an inset.
        jni.numbers = {{"safeInset(0)", 7}, {"safeInset(1)", 7}};
        jni.classMissing = c.classMissing;
        jni.missing = c.missing;
        jni.throwing = c.throwing;
        expectInsets(android_device::safeInsets(jni.env()), 0, 0, 0, 0);
        // The exception must be cleared as well as noticed, since a later JNI call with it pending
        // would be a fault.
        EXPECT_FALSE(jni.exceptionPending()) << c.what;
        EXPECT_EQ(jni.liveLocalRefs(), 0) << c.what;
    }
    // With no JNIEnv at all the answer is no insets too.
    expectInsets(android_device::safeInsets(nullptr), 0, 0, 0, 0);
}

}  // namespace
