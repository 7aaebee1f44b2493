/*
 * Checks the record of ended life tokens, which tells whether a certain object has died since an
 * earlier moment. The record is limited: after many ends it answers that it cannot tell, while the
 * running count of ends stays exact.
 */
#include "engine/scene/LifeTokens.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

struct EndCase {
    int othersEnded;
    bool watchedEnds;
    // False when the answer must be empty, as with 200 ends, whether or not the watched object was
    // among them.
    bool recordTells;
};

TEST(LifeTokensTest, TheRecordNamesTheTokensThatEndedOrSaysItCannotTell) {
    for (const EndCase c : {EndCase{0, false, true}, EndCase{3, false, true}, EndCase{3, true, true},
                            EndCase{200, false, false}, EndCase{200, true, false}}) {
        auto watched = std::make_unique<GameObject>("watched");
        std::vector<std::unique_ptr<GameObject>> others;
        for (int i = 0; i < c.othersEnded; ++i) others.push_back(std::make_unique<GameObject>("other"));
        const void* id = LifeTokens::IdOf(watched->GetWeak().Token());
        ASSERT_NE(id, nullptr);
        // Taken once all objects exist and before any ends, so the difference below counts this
        // case alone, for example 200 + 1 = 201.
        const auto since = LifeTokens::Ended();
        others.clear();
        if (c.watchedEnds) watched.reset();
        const auto ended = LifeTokens::AnyEndedSince(since, [id](const void* e) { return e == id; });
        ASSERT_EQ(ended.has_value(), c.recordTells) << c.othersEnded;
        if (c.recordTells) EXPECT_EQ(*ended, c.watchedEnds) << c.othersEnded;
        EXPECT_EQ(LifeTokens::Ended() - since, static_cast<std::uint64_t>(c.othersEnded + (c.watchedEnds ? 1 : 0)));
    }
}

TEST(LifeTokensTest, AnEndedTokenHasNoId) {
    auto object = std::make_unique<GameObject>("gone");
    const Weak<GameObject> handle = object->GetWeak();
    object.reset();
    EXPECT_EQ(LifeTokens::IdOf(handle.Token()), nullptr);
    EXPECT_FALSE(handle.IsAlive());
}

} // namespace
