/*
 * Tests injection through registered classes: an object's registered methods are called with
 * arguments resolved from a container, or the object is built by a registered constructor.
 * RegisterClasses fills a registry reached through static functions, and the fixture fills a
 * container with a wallet and a clock. The test classes record what they receive, so a test can
 * compare it with the fixture's instances. Components are passed as FakeComponent references, so
 * their real class must be found at run time, while plain objects go by their static type and
 * declared bases.
 */
#include "Framework/DI/InjectorUtils.h"
#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/InjectableClass.h"
#include "Framework/DI/SingletonResolver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace InjectTests {

// Stands in for engine::Component: the polymorphic base that injected objects are seen through.
struct FakeComponent {
    // A virtual function makes the type polymorphic, without which neither dynamic_cast to a
    // derived class nor typeid could find the real class behind a reference.
    virtual ~FakeComponent() = default;
};

struct Wallet {};
struct ILabel {
    virtual ~ILabel() = default;
    int Label = 5;
};
struct IClock {
    virtual ~IClock() = default;
    int Ticks = 9;
};
// IClock is the second base, so converting a Clock to it normally moves the address. The different
// numbers, 5 in ILabel and 9 in IClock, show which part a pointer reached.
struct Clock : ILabel, IClock {};

struct Interactable : FakeComponent {
    int Injected = 0;
    Wallet* ReceivedWallet = nullptr;
    void Initialize(Wallet* wallet) {
        // A count and not a flag, so that a second injection of the same object would show.
        ++Injected;
        ReceivedWallet = wallet;
    }
};
struct Tower : Interactable {
    int TowerInjected = 0;
    IClock* ReceivedClock = nullptr;
    DI::Container* ReceivedContainer = nullptr;
    // Hides Interactable's Initialize without overriding it. The two are registered separately and
    // both run on a Tower. The parameters are references, one of them const, where the base takes
    // a pointer, so the different forms are covered.
    void Initialize(const IClock& clock, DI::Container& container) {
        ++TowerInjected;
        // The const is cast away only so that the field can hold the address; the tests just read
        // through it.
        ReceivedClock = const_cast<IClock*>(&clock);
        ReceivedContainer = &container;
    }
};
// Registered without methods of its own, so whatever it receives comes through the entries of
// Tower and Interactable.
struct ArrowTower : Tower {};

struct Enemy : FakeComponent {
    bool Called = false;
    // The clock comes first and the wallet second, so a container holding only a clock fails at
    // the second parameter.
    void Initializer(IClock&, Wallet*) { Called = true; }
};
// Has no entry of its own and is injected through Enemy's, yet the error text names this class.
struct FastEnemy : Enemy {};

// The injected base is not the first base: the instance test must adjust the address.
struct Decoration {
    virtual ~Decoration() = default;
    int Paint = 1;
};
struct Banner : Decoration, FakeComponent {
    Wallet* ReceivedWallet = nullptr;
    void Initialize(Wallet& wallet) { ReceivedWallet = &wallet; }
};

struct Unregistered : FakeComponent {};

// Without virtual functions there is no run-time class to look up, so a derived object can be
// matched only through its declared bases.
struct PlainBase {
    int Injected = 0;
    void Initialize(Wallet*) { ++Injected; }
};
struct PlainDerived : PlainBase {};

struct Built {
    // Leaves the class without a default constructor, so BuildInstance can create it only by
    // supplying both arguments.
    Built(Wallet& wallet, DI::Container& container) : ReceivedWallet(&wallet), ReceivedContainer(&container) {}
    Wallet* ReceivedWallet;
    DI::Container* ReceivedContainer;
};

// The method name is passed as text because C++ cannot derive it from the pointer, and it appears
// in error messages. The second template argument is the base that instances are seen through;
// classes registered without one are handled by their own type. The fixture runs this before each
// test, which works because registering again replaces an entry.
void RegisterClasses() {
    DI::InjectableClass::Register<Interactable, FakeComponent>().Method("Initialize", &Interactable::Initialize);
    DI::InjectableClass::Register<Tower, FakeComponent>().Method("Initialize", &Tower::Initialize);
    DI::InjectableClass::Register<ArrowTower, FakeComponent>();
    DI::InjectableClass::Register<Enemy, FakeComponent>().Method("Initializer", &Enemy::Initializer);
    DI::InjectableClass::Register<Banner, FakeComponent>().Method("Initialize", &Banner::Initialize);
    DI::InjectableClass::Register<PlainBase>().Method("Initialize", &PlainBase::Initialize);
    DI::InjectableClass::Register<Built>().Constructor<Wallet&, DI::Container&>();
}

class Injection : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClasses();
        DI::ContainerBuilder builder;
        // Both resolvers wrap instances the fixture keeps, so the tests can compare injected
        // pointers with Wallet_ and Clock_.
        builder.Add(std::make_shared<DI::SingletonResolver>(Wallet_, std::vector{DI::Type::Of<Wallet>()}));
        // The clock is offered as IClock alone, which makes the resolver convert from Clock to its
        // second base.
        builder.Add(std::make_shared<DI::SingletonResolver>(Clock_, std::vector{DI::Type::Of<IClock>()}));
        builder.Build(Scene);
    }

    std::shared_ptr<Wallet> Wallet_ = std::make_shared<Wallet>();
    std::shared_ptr<Clock> Clock_ = std::make_shared<Clock>();
    DI::Container Scene{"Bedroom"};
};

// Returns the error text for an exact comparison; if nothing is thrown, "no error" makes that
// comparison fail readably. Only runtime_error is caught: an invalid_argument is a logic_error and
// passes through to the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace InjectTests

template <> struct DI::BaseClasses<InjectTests::Clock> {
    using Types = std::tuple<InjectTests::ILabel, InjectTests::IClock>;
};
// Without this entry a PlainDerived would have no visible link to PlainBase, whose Initialize it
// needs.
template <> struct DI::BaseClasses<InjectTests::PlainDerived> { using Types = std::tuple<InjectTests::PlainBase>; };

using DI::InjectorUtils;
using namespace InjectTests;

TEST_F(Injection, RunsTheMethodsOfEveryRegisteredClassTheComponentIsAnInstanceOf) {
    ArrowTower tower;
    FakeComponent& component = tower;
    InjectorUtils::Inject(Scene, component);

    // The entries of Interactable and Tower both match the ArrowTower, and each method runs once.
    EXPECT_EQ(tower.Injected, 1);
    EXPECT_EQ(tower.TowerInjected, 1);
    EXPECT_EQ(tower.ReceivedWallet, Wallet_.get());
    EXPECT_EQ(tower.ReceivedClock, static_cast<IClock*>(Clock_.get()));
    // The 9 proves that the pointer reaches the IClock part; an unadjusted address would lead to
    // the ILabel part, which holds 5.
    EXPECT_EQ(tower.ReceivedClock->Ticks, 9);
    EXPECT_EQ(tower.ReceivedContainer, &Scene);
}

TEST_F(Injection, RunsOnlyTheMethodsOfTheClassesAnObjectIsAnInstanceOf) {
    Interactable interactable;
    FakeComponent& component = interactable;
    InjectorUtils::Inject(Scene, component);
    EXPECT_EQ(interactable.Injected, 1);

    Unregistered unregistered;
    FakeComponent& other = unregistered;
    // An object that matches no entry is left alone; that is not an error.
    EXPECT_NO_THROW(InjectorUtils::Inject(Scene, other));
}

TEST_F(Injection, FindsAComponentWhoseInjectedBaseIsNotItsFirstBase) {
    Banner banner;
    FakeComponent& component = banner;
    InjectorUtils::Inject(Scene, component);
    EXPECT_EQ(banner.ReceivedWallet, Wallet_.get());
    // Decoration precedes FakeComponent in Banner. A method run on an unadjusted address could
    // write over other parts of the object, so the first base is checked as well.
    EXPECT_EQ(banner.Paint, 1);
}

TEST_F(Injection, AnUnresolvableParameterNamesItselfTheObjectTheMethodAndTheContainer) {
    DI::Container scene("Attic");
    DI::ContainerBuilder builder;
    // Only the clock is registered, so the wallet is the parameter that cannot be resolved.
    builder.Add(std::make_shared<DI::SingletonResolver>(Clock_, std::vector{DI::Type::Of<IClock>()}));
    builder.Build(scene);
    FastEnemy enemy;
    FakeComponent& component = enemy;

    EXPECT_EQ(ErrorOf([&] { InjectorUtils::Inject(scene, component); }),
              "Could not resolve InjectTests::Wallet for InjectTests::FastEnemy.Initializer from container Attic");
    // Arguments are resolved before the call, so a missing one means the method does not run at
    // all.
    EXPECT_FALSE(enemy.Called);
}

TEST_F(Injection, RegisteringAClassAgainStartsItsEntryAfresh) {
    // SetUp has registered the classes once already. If methods piled up in the entry, Injected
    // would be 2 and the list would hold two names.
    RegisterClasses();
    Interactable interactable;
    FakeComponent& component = interactable;
    InjectorUtils::Inject(Scene, component);
    EXPECT_EQ(interactable.Injected, 1);
    const DI::InjectableClass* entry = DI::InjectableClass::Find(DI::Type::Of<Interactable>());
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->Methods().size(), 1u);
    EXPECT_EQ(entry->Methods()[0].Name, "Initialize");
}

TEST_F(Injection, APlainObjectIsInjectedThroughItsDeclaredBases) {
    PlainDerived plain;
    InjectorUtils::Inject(Scene, plain);
    EXPECT_EQ(plain.Injected, 1);
}

TEST_F(Injection, TellsWhetherAnObjectIsAnInstanceOfARegisteredClass) {
    Tower tower;
    FakeComponent& component = tower;
    const auto* interactable = DI::InjectableClass::Find(DI::Type::Of<Interactable>());
    const auto* arrow = DI::InjectableClass::Find(DI::Type::Of<ArrowTower>());
    ASSERT_NE(interactable, nullptr);
    ASSERT_NE(arrow, nullptr);
    // The result is the object's address as the registered class, ready to call a method on, and
    // not merely a yes or no.
    EXPECT_EQ(interactable->InstanceOf(DI::ObjectRef::To(component)), static_cast<Interactable*>(&tower));
    // Matching goes from an object to its bases only: a Tower is not an ArrowTower.
    EXPECT_FALSE(arrow->IsInstance(DI::ObjectRef::To(component)));
}

TEST_F(Injection, InjectingNothingIsAnArgumentError) {
    try {
        InjectorUtils::Inject(Scene, DI::ObjectRef{});
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        // The quotes tie the match to the parameter's name; a bare obj would also be found in a
        // word like "object".
        EXPECT_NE(std::string(error.what()).find("'obj'"), std::string::npos);
    }
}

TEST_F(Injection, BuildInstanceUsesTheInjectConstructorWhenTheClassHasOne) {
    std::shared_ptr<void> instance;
    // The type is known only at run time, so the instance comes back as shared_ptr<void>, and the
    // cast below must name the same type that was asked for.
    InjectorUtils::BuildInstance(Scene, DI::Type::Of<Built>(), instance);
    auto* built = static_cast<Built*>(instance.get());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->ReceivedWallet, Wallet_.get());
    EXPECT_EQ(built->ReceivedContainer, &Scene);

    DI::Container empty("Empty");
    std::shared_ptr<void> none;
    // A constructor appears in the message under the class name, hence "Built.Built".
    EXPECT_EQ(ErrorOf([&] { InjectorUtils::BuildInstance(empty, DI::Type::Of<Built>(), none); }),
              "Could not resolve InjectTests::Wallet for InjectTests::Built.Built from container Empty");
    // A failed build leaves the output pointer null.
    EXPECT_EQ(none, nullptr);
}

TEST_F(Injection, BuildInstanceOtherwiseDefaultConstructsAndInjects) {
    std::shared_ptr<void> instance;
    // PlainBase is registered with a method but no constructor, so it is default constructed and
    // then injected, which the count of 1 confirms.
    InjectorUtils::BuildInstance(Scene, DI::Type::Of<PlainBase>(), instance);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(static_cast<PlainBase*>(instance.get())->Injected, 1);
}

TEST_F(Injection, BuildInstanceNeedsAType) {
    std::shared_ptr<void> instance;
    try {
        // A default Type stands for no class, so there is nothing to build; the error must name
        // the type parameter.
        InjectorUtils::BuildInstance(Scene, DI::Type(), instance);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'type'"), std::string::npos);
    }
}
