/*
 * Tests a value that holds either an int or a string, along with a flag for the side in force.
 * Both values are stored, so the tests also check what remains on the inactive side.
 */
#include "Framework/Either.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using Choice = Either<int, std::string>;

namespace {

// Returns "no error" when nothing was thrown, so a missing exception shows up as a text mismatch.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(Either, HoldsTheSideItWasBuiltFrom) {
    Choice left = 4;
    EXPECT_TRUE(left.IsLeft());
    EXPECT_EQ(left.Left(), 4);
    EXPECT_EQ(ErrorOf([&] { (void)left.Right(); }), "Either doesn't hold Right");

    Choice right = std::string("moon");
    EXPECT_FALSE(right.IsLeft());
    EXPECT_EQ(right.Right(), "moon");
    // The side not given starts at its default value.
    EXPECT_EQ(right._left, 0);
    EXPECT_EQ(ErrorOf([&] { (void)right.Left(); }), "Either doesn't hold Left");
}

TEST(Either, SettingASideSwitchesToItAndKeepsTheOtherValue) {
    Choice value = 4;
    value.SetRight("star");
    EXPECT_FALSE(value.IsLeft());
    EXPECT_EQ(value.Right(), "star");
    EXPECT_EQ(ErrorOf([&] { (void)value.Left(); }), "Either doesn't hold Left");
    // Switching sides only makes the old value unreadable through Left; it is not erased.
    EXPECT_EQ(value._left, 4);

    value.SetLeft(5);
    EXPECT_EQ(value.Left(), 5);
    EXPECT_EQ(ErrorOf([&] { (void)value.Right(); }), "Either doesn't hold Right");
}

TEST(Either, ComparesOnlyTheHeldSide) {
    // The hidden left values 1 and 2 differ on purpose, yet the two compare equal by their right
    // side.
    Choice a = 1;
    a.SetRight("same");
    Choice b = 2;
    b.SetRight("same");
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);

    struct Case {
        Choice X;
        Choice Y;
        bool Equal;
    };
    // The third pair holds 0 and an empty string, both defaults, so only the side tells them
    // apart.
    const Case cases[] = {
        {Choice(3), Choice(3), true},
        {Choice(3), Choice(4), false},
        {Choice(0), Choice(std::string()), false},
        {Choice(std::string("x")), Choice(std::string("y")), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.X.Equals(c.Y), c.Equal);

    EXPECT_TRUE(Choice(3).Equals(3));
    // The inactive left value is 0 here, but a right-sided value never equals an int.
    EXPECT_FALSE(Choice(std::string("3")).Equals(0));
    EXPECT_TRUE(Choice(std::string("3")).Equals(std::string("3")));
    EXPECT_FALSE(Choice(0).Equals(std::string()));
    EXPECT_TRUE(Choice::LeftComparer(1, 1));
}

TEST(Either, IsCopiedOnAssignment) {
    Choice original = 1;
    Choice copy = original;
    copy.SetLeft(2);
    EXPECT_EQ(original.Left(), 1);
}
