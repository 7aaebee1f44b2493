/*
 * Checks that looking up components by type gives the same answer as dynamic_cast, for derived
 * classes, const types and interfaces that are not components. The small classes form a hierarchy
 * in which a cast has to adjust the pointer, so a lookup that merely reinterpreted it would fail.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
/// Component not its first base, so a cast to it moves the pointer.
class Ear : public Listener, public Component {};
class SharpEar : public Ear {};
class Plain : public Component {};

} // namespace

TEST(ComponentCast, FindsWhatADynamicCastFindsForEveryKindOfAsk) {
    GameObject object("o");
    Plain& plain = object.AddComponent<Plain>();
    SharpEar& sharp = object.AddComponent<SharpEar>();
    Ear& ear = object.AddComponent<Ear>();

    // The SharpEar was added before the Ear, so it is the first match although its exact type
    // differs.
    EXPECT_EQ(object.GetComponent<Ear>(), static_cast<Ear*>(&sharp)) << "a derived class counts, in component order";
    EXPECT_EQ(object.GetComponent<SharpEar>(), &sharp);
    EXPECT_EQ(object.GetComponent<Plain>(), &plain);
    EXPECT_EQ(object.GetComponent<Listener>(), static_cast<Listener*>(&sharp)) << "an interface beside Component";
    EXPECT_EQ(object.GetComponent<const Ear>(), static_cast<const Ear*>(&sharp));
    EXPECT_EQ(object.GetComponents<Ear>(), (std::vector<Ear*>{&sharp, &ear}));
    for (auto& component : object.Components()) {
        // The Plain component is in this loop too, and there both sides have to be null.
        EXPECT_EQ(ComponentCast<Ear>(component.get()), dynamic_cast<Ear*>(component.get()));
        EXPECT_EQ(ComponentCast<Listener>(component.get()), dynamic_cast<Listener*>(component.get()));
    }
    EXPECT_EQ(ComponentCast<Ear>(nullptr), nullptr);
    EXPECT_EQ(ear.GetWeakAs<Ear>().Get(), &ear);
    // Asking for a weak handle of an unrelated type gives an empty handle.
    EXPECT_EQ(plain.GetWeakAs<Ear>().Get(), nullptr);
}
