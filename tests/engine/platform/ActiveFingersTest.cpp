/*
 * Takes one set of pressed fingers through presses, moves and releases, checking that ids are
 * handed out from 0, kept while a finger is down and reused once freed.
 */
#include "engine/platform/ActiveFingers.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ActiveFingers, GivesEachFingerTheLowestFreeIdAndKeepsIt) {
    ActiveFingers fingers;
    const ActiveFingers::Source mouse{-1, 0}, thumb{3, 100}, index{3, 101};
    EXPECT_EQ(fingers.Press(thumb, {1, 1}), 0);
    EXPECT_EQ(fingers.Press(index, {2, 2}), 1);
    EXPECT_EQ(fingers.Press(thumb, {5, 5}), 0) << "a finger already down keeps its id";
    EXPECT_EQ(fingers.Release(thumb), 0);
    EXPECT_EQ(fingers.Press(mouse, {3, 3}), 0) << "freed ids are given again";
    EXPECT_EQ(fingers.Move(index, {7, 7}), 1);
    EXPECT_EQ(fingers.Move(thumb, {7, 7}), std::nullopt) << "not down";
    EXPECT_EQ(fingers.Release(thumb), std::nullopt);
    // Id 0 now belongs to the mouse, though it was pressed after the index finger, so the list
    // goes by id, not by press order. Positions are the latest ones: {7, 7} comes from the move.
    auto released = fingers.ReleaseAll();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0], (std::pair<int, Vector2>{0, {3, 3}}));
    EXPECT_EQ(released[1], (std::pair<int, Vector2>{1, {7, 7}}));
    EXPECT_FALSE(fingers.IsDown(index));
}
