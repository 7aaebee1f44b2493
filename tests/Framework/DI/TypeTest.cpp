/*
 * Checks the runtime type handle that the container works with: its names, identity,
 * assignability, pointer casts, template definitions, factories and disposal lookup. The small
 * class hierarchies come first, followed by DI::BaseClasses specializations that declare their
 * direct bases. Assignability and casts follow those declarations step by step, while naming and
 * disposal also look at the object's dynamic type. A default-constructed Type is the null value
 * and is tried in several of the tests.
 */
#include "Framework/DI/Type.h"
#include "Framework/DI/Container.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

namespace TypeTests {

struct ILeft {
    virtual ~ILeft() = default;
    int LeftValue = 1;
};
// Has its own value so that a cast returning the wrong address would be noticed by reading 2 from
// it.
struct IRight {
    virtual ~IRight() = default;
    int RightValue = 2;
};
// With two polymorphic bases, the second cannot share the object's address, so reaching IRight
// needs a real pointer adjustment.
struct Both : ILeft, IRight {
    int Own = 3;
};
// Declares only Both as its base, so ILeft and IRight are two steps away.
struct MoreDerived : Both {};
struct Unrelated {};

struct Shared {
    virtual ~Shared() = default;
    int SharedValue = 7;
};
struct ViaA : virtual Shared {};
struct ViaB : virtual Shared {};
// Contains a single Shared, because both paths inherit it virtually.
struct Diamond : ViaA, ViaB {};

template <class T> struct Pool {};
template <class A, class B> struct Pair {};

// Cannot be instantiated at all, whereas NeedsArgument can, but not without an argument. Neither
// may offer a factory.
struct Abstract {
    virtual ~Abstract() = default;
    virtual void Run() = 0;
};
struct NeedsArgument {
    explicit NeedsArgument(int) {}
};
struct Disposable : engine::IDisposable {
    void Dispose() override {}
};
struct PolymorphicOnly {
    virtual ~PolymorphicOnly() = default;
};
// Its disposable part is invisible from PolymorphicOnly's static type and can be found only
// through the living object.
struct DisposableLater : PolymorphicOnly, engine::IDisposable {
    void Dispose() override {}
};

} // namespace TypeTests

template <> struct DI::BaseClasses<TypeTests::Both> { using Types = std::tuple<TypeTests::ILeft, TypeTests::IRight>; };
template <> struct DI::BaseClasses<TypeTests::MoreDerived> { using Types = std::tuple<TypeTests::Both>; };
template <> struct DI::BaseClasses<TypeTests::ViaA> { using Types = std::tuple<TypeTests::Shared>; };
template <> struct DI::BaseClasses<TypeTests::ViaB> { using Types = std::tuple<TypeTests::Shared>; };
// Two declared paths lead to Shared, so a search through the bases meets it twice.
template <> struct DI::BaseClasses<TypeTests::Diamond> { using Types = std::tuple<TypeTests::ViaA, TypeTests::ViaB>; };

using DI::Type;
using namespace TypeTests;

TEST(DIType, NamesTypesAsCppSpellsThem) {
    struct Case {
        Type Of;
        std::string Name;
    };
    // A const qualifier is dropped from the name, a template instance spells out its arguments, a
    // generic definition omits them, and the null type has an empty name.
    const Case cases[] = {
        {Type::Of<DI::Container>(), "DI::Container"},
        {Type::Of<const Both>(), "TypeTests::Both"},
        {Type::Of<Pool<Both>>(), "TypeTests::Pool<TypeTests::Both>"},
        {Type::GenericDefinitionOf<Pool>(), "TypeTests::Pool"},
        {Type(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Of.Name(), c.Name);
}

TEST(DIType, IdentityIsTheWrappedTypeIndex) {
    // As with typeid, a reference and top-level const do not make a different type.
    EXPECT_EQ(Type::Of<Both>(), Type::Of<const Both&>());
    EXPECT_NE(Type::Of<Both>(), Type::Of<ILeft>());
    EXPECT_EQ(Type::Of<Both>().Index(), std::type_index(typeid(Both)));
    EXPECT_EQ(Type(), Type());
    EXPECT_NE(Type(), Type::Of<Both>());
    EXPECT_TRUE(Type().IsNull());
    // Three entries go in and two remain, since hashing and equality agree on the repeated type.
    std::unordered_set<Type> set{Type::Of<Both>(), Type::Of<Both>(), Type::Of<ILeft>()};
    EXPECT_EQ(set.size(), 2u);
}

TEST(DIType, AssignabilityFollowsDeclaredBasesTransitively) {
    struct Case {
        Type Contract;
        Type Concrete;
        bool Assignable;
    };
    // The contract comes first and the concrete type second, and the relation holds in one
    // direction only. MoreDerived reaches IRight through Both. A null type on either side gives
    // false.
    const Case cases[] = {
        {Type::Of<Both>(), Type::Of<Both>(), true},
        {Type::Of<ILeft>(), Type::Of<Both>(), true},
        {Type::Of<IRight>(), Type::Of<Both>(), true},
        {Type::Of<IRight>(), Type::Of<MoreDerived>(), true},
        {Type::Of<Both>(), Type::Of<ILeft>(), false},
        {Type::Of<Unrelated>(), Type::Of<Both>(), false},
        {Type::Of<Shared>(), Type::Of<Diamond>(), true},
        {Type(), Type::Of<Both>(), false},
        {Type::Of<Both>(), Type(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Contract.IsAssignableFrom(c.Concrete), c.Assignable)
            << c.Contract.Name() << " from " << c.Concrete.Name();
}

// The result is a void pointer that the caller casts back statically, so it has to point exactly
// at the requested base part.
TEST(DIType, CastToAdjustsTheAddressLikeTheCompilerDoes) {
    MoreDerived object;
    void* address = &object;
    Type concrete = Type::Of<MoreDerived>();

    auto* right = static_cast<IRight*>(concrete.CastTo(Type::Of<IRight>(), address));
    ASSERT_EQ(right, static_cast<IRight*>(&object));
    // Guards the test itself: if the two addresses were equal, a cast that adjusts nothing would
    // pass as well.
    EXPECT_NE(static_cast<void*>(right), address);
    EXPECT_EQ(right->RightValue, 2);
    EXPECT_EQ(static_cast<ILeft*>(concrete.CastTo(Type::Of<ILeft>(), address)), static_cast<ILeft*>(&object));
    EXPECT_EQ(concrete.CastTo(Type::Of<MoreDerived>(), address), address);
    // An unrelated target gives null instead of an unadjusted address, and a null address stays
    // null.
    EXPECT_EQ(concrete.CastTo(Type::Of<Unrelated>(), address), nullptr);
    EXPECT_EQ(concrete.CastTo(Type::Of<IRight>(), nullptr), nullptr);
}

// The offset of a virtual base is found through the object itself, so the cast needs a living
// Diamond.
TEST(DIType, CastToReachesAVirtualBaseThroughEitherPath) {
    Diamond object;
    auto* shared = static_cast<Shared*>(Type::Of<Diamond>().CastTo(Type::Of<Shared>(), &object));
    ASSERT_EQ(shared, static_cast<Shared*>(&object));
    EXPECT_EQ(shared->SharedValue, 7);
}

TEST(DIType, ClassTemplateInstancesKnowTheirGenericDefinition) {
    EXPECT_TRUE(Type::Of<Pool<Both>>().IsConstructedGenericType());
    EXPECT_EQ(Type::Of<Pool<Both>>().GenericTypeDefinition(), Type::GenericDefinitionOf<Pool>());
    // Instances with different arguments share one definition, which lets a registration for the
    // template be found from either.
    EXPECT_EQ(Type::Of<Pool<int>>().GenericTypeDefinition(), Type::Of<Pool<Both>>().GenericTypeDefinition());
    EXPECT_EQ((Type::Of<Pair<int, Both>>().GenericTypeDefinition()), Type::GenericDefinitionOf<Pair>());
    EXPECT_NE(Type::GenericDefinitionOf<Pool>(), Type::GenericDefinitionOf<Pair>());
    EXPECT_FALSE(Type::Of<Both>().IsConstructedGenericType());
    EXPECT_TRUE(Type::Of<Both>().GenericTypeDefinition().IsNull());
    // The definition is not an instance of itself. An ordinary class is not one either, and its
    // definition is the null type.
    EXPECT_FALSE(Type::GenericDefinitionOf<Pool>().IsConstructedGenericType());
}

TEST(DIType, CarriesAFactoryForDefaultConstructibleTypesOnly) {
    EXPECT_TRUE(Type::Of<Both>().HasFactory());
    EXPECT_FALSE(Type::Of<Abstract>().HasFactory());
    EXPECT_FALSE(Type::Of<NeedsArgument>().HasFactory());
    EXPECT_FALSE(Type().HasFactory());

    std::shared_ptr<void> made = Type::Of<Both>().CreateInstance();
    ASSERT_NE(made, nullptr);
    // The factory returns an untyped shared pointer to the whole object, so casting straight back
    // to the created class is valid.
    EXPECT_EQ(static_cast<Both*>(made.get())->Own, 3);
    try {
        (void)Type::Of<NeedsArgument>().CreateInstance();
        // Reached only if no exception was thrown, so a silent success cannot pass the test.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No parameterless constructor defined for type TypeTests::NeedsArgument");
    }
}

TEST(DIType, FindsTheDisposablePartStaticallyOrDynamically) {
    Disposable disposable;
    DisposableLater later;
    Both notDisposable;
    EXPECT_EQ(Type::Of<Disposable>().AsDisposable(&disposable), &disposable);
    // PolymorphicOnly is not disposable, so the answer comes from the object's dynamic type. The
    // expected pointer is the IDisposable part, which lies at another address than the pointer
    // passed in.
    EXPECT_EQ(Type::Of<PolymorphicOnly>().AsDisposable(static_cast<PolymorphicOnly*>(&later)),
              static_cast<engine::IDisposable*>(&later));
    // Being polymorphic is not enough: without a disposable part the result is null, as it is for
    // a null address.
    EXPECT_EQ(Type::Of<Both>().AsDisposable(&notDisposable), nullptr);
    EXPECT_EQ(Type::Of<Disposable>().AsDisposable(nullptr), nullptr);
}

// A pointer to the base still yields the most derived name. Unrelated has no virtual functions and
// so no dynamic type to ask, and its static name is used.
TEST(DIType, NamesAPolymorphicObjectByItsMostDerivedClass) {
    MoreDerived object;
    ILeft* left = &object;
    EXPECT_EQ(Type::Of<ILeft>().RuntimeClassName(left), "TypeTests::MoreDerived");
    Unrelated plain;
    EXPECT_EQ(Type::Of<Unrelated>().RuntimeClassName(&plain), "TypeTests::Unrelated");
}
