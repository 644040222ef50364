// The phone's network check asks Java, and a Java that cannot answer means offline.
#include "backends/android_device/network.h"

#include <gtest/gtest.h>

#include "fake_jni.h"

namespace {

// Checks that the network check gives Java's answer, and gives false when the method throws, is
// missing or there is no environment at all; in the first two cases no exception may stay pending.
TEST(AndroidNetwork, AsksTheDeviceBridge) {
    FakeJni jni;
    jni.answers["isOnline"] = true;
    EXPECT_TRUE(android_device::networkReachable(jni.env()));
    jni.answers["isOnline"] = false;
    EXPECT_FALSE(android_device::networkReachable(jni.env()));
    EXPECT_EQ(jni.calls, (std::vector<std::string>{"isOnline()", "isOnline()"}));
    EXPECT_EQ(jni.liveLocalRefs(), 0);
}

TEST(AndroidNetwork, AJavaThatCannotAnswerMeansOffline) {
    FakeJni throwing;
    // The Java side would answer true, so the false below comes from the exception and not from
    // the answer.
    throwing.answers["isOnline"] = true;
    throwing.throwing = {"isOnline"};
    EXPECT_FALSE(android_device::networkReachable(throwing.env()));
    EXPECT_FALSE(throwing.exceptionPending());
    EXPECT_FALSE(android_device::networkReachable(nullptr));
}

TEST(AndroidNetwork, AMissingMethodMeansOffline) {
    FakeJni jni;
    jni.missing = {"isOnline"};
    EXPECT_FALSE(android_device::networkReachable(jni.env()));
    EXPECT_FALSE(jni.exceptionPending());
    EXPECT_EQ(jni.liveLocalRefs(), 0);
}

}  // namespace
