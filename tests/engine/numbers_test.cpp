// Numbers typed into scripts and settings: the whole text is one finite number, or nothing.
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One text and what each parser makes of it; nullopt means refused, so a text can be good for one
// type and not for another.
struct NumberCase {
    std::string text;
    std::optional<double> asDouble;
    std::optional<float> asFloat;
    std::optional<int> asInt;
};

class NumbersTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumbersTest, ReadTheWholeTextOrNothing) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::parseDouble(c.text), c.asDouble) << c.text;
    EXPECT_EQ(engine::parseFloat(c.text), c.asFloat) << c.text;
    EXPECT_EQ(engine::parseInt(c.text), c.asInt) << c.text;
}

constexpr std::nullopt_t no = std::nullopt;

// An integer takes digits only: "1e3" is refused although it is 1000. The large ones go by range:
// 1e39 is above the largest float (about 3.4e38), 1e400 above the largest double, and 3000000000
// above the largest 32-bit int, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumbersTest,
    ::testing::Values(NumberCase{"42", 42, 42, 42}, NumberCase{"-7", -7, -7, -7},
                      NumberCase{"+3", 3, 3, 3}, NumberCase{"2.5", 2.5, 2.5f, no},
                      NumberCase{"1e3", 1000, 1000, no}, NumberCase{"", no, no, no},
                      NumberCase{"+", no, no, no}, NumberCase{"+-1", no, no, no},
                      NumberCase{"3x", no, no, no}, NumberCase{" 3", no, no, no},
                      NumberCase{"soon", no, no, no}, NumberCase{"nan", no, no, no},
                      NumberCase{"inf", no, no, no}, NumberCase{"-inf", no, no, no},
                      NumberCase{"1e39", 1e39, no, no}, NumberCase{"1e400", no, no, no},
                      NumberCase{"3000000000", 3e9, 3e9f, no}));

// The result tells whether the target was written, so a caller can put its default there first and
// keep it on a refusal.
TEST(Numbers, ARefusedTextLeavesTheTargetAsItWas) {
    int n = 5;
    EXPECT_FALSE(engine::readNumber("5x", n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(engine::readNumber("-2", n));
    EXPECT_EQ(n, -2);
}

}  // namespace
