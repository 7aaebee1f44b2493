/*
 * Tests the container's lookup by type, the precedence among registrations, copying between
 * containers, and disposal. Registrations go in through a builder and come out through Resolve,
 * which throws on failure, or TryResolve, which reports it. Many checks compare addresses, because
 * the question is which instance was returned and not what it contains. A scene container copies
 * the registrations of a root and adds its own on top, while disposal stays with the container
 * that was extended.
 */
#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/SingletonResolver.h"
#include "Framework/RecordingDisposable.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ContainerTests {

struct IClock {
    virtual ~IClock() = default;
};
struct ILabel {
    virtual ~ILabel() = default;
    std::string Label = "label";
};
// With two polymorphic bases, the ILabel part normally lies at another address than the Clock
// itself, so serving it under that contract takes a real pointer conversion.
struct Clock : IClock, ILabel {};
struct Wallet {
    int Coins = 0;
};
// Only the type matters: Pool<Wallet> and Pool<int> are two constructed types of one generic
// definition.
template <class T> struct Pool {};

// Answers for its contracts with one fixed object and remembers what it was asked for.
class RecordingResolver : public DI::IResolver {
public:
    RecordingResolver(std::vector<DI::Type> contracts, DI::ObjectRef obj)
        : _contracts(std::move(contracts)), _obj(obj) {}
    const std::vector<DI::Type>& Contracts() const override { return _contracts; }
    DI::ObjectRef Resolve(const DI::Type& type, DI::Container& container) override {
        // Keeps the type requested, which can differ from the contract: a resolver for the
        // definition of Pool is asked for Pool<Wallet>.
        Asked.push_back(type);
        AskedBy.push_back(&container);
        return _obj;
    }
    void Dispose() override {}
    std::vector<DI::Type> Asked;
    std::vector<DI::Container*> AskedBy;

private:
    std::vector<DI::Type> _contracts;
    DI::ObjectRef _obj;
};

// Wraps an existing wallet, so a test can tell by address which registration answered.
std::shared_ptr<DI::SingletonResolver> Singleton(std::shared_ptr<Wallet> wallet) {
    return std::make_shared<DI::SingletonResolver>(std::move(wallet), std::vector{DI::Type::Of<Wallet>()});
}

// Registers in the order of the vector. Each call is a build of its own, so a second call on the
// same container adds later registrations to the earlier ones. Build resolves eagerly, so a
// resolver may already have been asked when this returns.
void Register(DI::Container& container, std::vector<std::shared_ptr<DI::IResolver>> resolvers) {
    DI::ContainerBuilder builder;
    for (auto& resolver : resolvers) builder.Add(resolver);
    builder.Build(container);
}

} // namespace ContainerTests

// Lists the bases of Clock for the DI code, as C++ has no reflection to find them. The
// specialization must be declared before anything instantiates the template for Clock, so it
// stands ahead of the tests.
template <> struct DI::BaseClasses<ContainerTests::Clock> {
    using Types = std::tuple<ContainerTests::IClock, ContainerTests::ILabel>;
};

using DI::Container;
using DI::Type;
using namespace ContainerTests;

TEST(DIContainer, ResolvesContainerToItselfWithoutARegistration) {
    Container root("Root");
    Container scene("Bedroom");
    scene.CopyFrom(root);
    EXPECT_EQ(&root.Resolve<Container>(), &root);
    // CopyFrom does not carry over the root's identity; otherwise objects of the scene would be
    // handed the root container.
    EXPECT_EQ(&scene.Resolve<Container>(), &scene);
}

TEST(DIContainer, ResolvesARegistrationAsEachOfItsContracts) {
    Container container("Root");
    auto clock = std::make_shared<Clock>();
    Register(container, {std::make_shared<DI::SingletonResolver>(
                            clock, std::vector{Type::Of<Clock>(), Type::Of<IClock>(), Type::Of<ILabel>()})});

    EXPECT_EQ(&container.Resolve<Clock>(), clock.get());
    EXPECT_EQ(&container.Resolve<IClock>(), static_cast<IClock*>(clock.get()));
    ILabel* label = nullptr;
    ASSERT_TRUE(container.TryResolve(label));
    // The expected pointer is cast to the base first. A container that passed on the plain Clock
    // address as an ILabel would fail here, and reading Label through it would be undefined.
    EXPECT_EQ(label, static_cast<ILabel*>(clock.get()));
    EXPECT_EQ(label->Label, "label");
}

TEST(DIContainer, TheLastRegistrationOfAContractWins) {
    Container container("Root");
    auto first = std::make_shared<Wallet>();
    auto second = std::make_shared<Wallet>();
    Register(container, {Singleton(first), Singleton(second)});
    EXPECT_EQ(&container.Resolve<Wallet>(), second.get());
    // The older registration is not replaced: both stay in the list for the type, and lookup takes
    // the last.
    EXPECT_EQ(container.Resolvers().at(Type::Of<Wallet>()).size(), 2u);

    auto third = std::make_shared<Wallet>();
    // A separate build ranks after the earlier ones, so its wallet takes over from the second.
    Register(container, {Singleton(third)});
    EXPECT_EQ(&container.Resolve<Wallet>(), third.get());
}

TEST(DIContainer, ASceneRegistrationWinsInTheSceneOnly) {
    Container root("Root");
    auto rootWallet = std::make_shared<Wallet>();
    Register(root, {Singleton(rootWallet)});
    Container scene("Bedroom");
    scene.CopyFrom(root);
    auto sceneWallet = std::make_shared<Wallet>();
    Register(scene, {Singleton(sceneWallet)});

    EXPECT_EQ(&scene.Resolve<Wallet>(), sceneWallet.get());
    EXPECT_EQ(&root.Resolve<Wallet>(), rootWallet.get());
    // The scene's addition must not show up in the root. If the copy shared its lists with the
    // root, the size here would be 2.
    EXPECT_EQ(root.Resolvers().at(Type::Of<Wallet>()).size(), 1u);
}

TEST(DIContainer, CopyFromIsASnapshotOfTheOtherContainer) {
    Container root("Root");
    Container scene("Bedroom");
    scene.CopyFrom(root);
    auto late = std::make_shared<Wallet>();
    // Registered after the copy, so the scene cannot see it until CopyFrom runs again.
    Register(root, {Singleton(late)});
    Wallet* wallet = nullptr;
    EXPECT_FALSE(scene.TryResolve(wallet));
    EXPECT_EQ(wallet, nullptr);

    scene.CopyFrom(root);
    EXPECT_EQ(&scene.Resolve<Wallet>(), late.get());
}

TEST(DIContainer, AConstructedGenericTypeResolvesThroughItsGenericDefinition) {
    Container container("Root");
    Wallet shared;
    auto resolver =
        std::make_shared<RecordingResolver>(std::vector{Type::GenericDefinitionOf<Pool>()}, DI::ObjectRef::To(shared));
    Register(container, {resolver});
    // Drops what was asked during Build, so that only the request below is counted.
    resolver->Asked.clear();

    // The untyped overload is used because the resolver answers with a Wallet, which is no
    // Pool<Wallet>; a typed lookup treats an object of the wrong class as unresolved.
    std::optional<DI::ObjectRef> obj = container.TryResolve(Type::Of<Pool<Wallet>>());
    ASSERT_TRUE(obj.has_value());
    EXPECT_EQ(obj->Address, &shared);
    ASSERT_EQ(resolver->Asked.size(), 1u);
    // Although registered for the definition, the resolver is told the full type, so it can see
    // the type argument.
    EXPECT_EQ(resolver->Asked[0], Type::Of<Pool<Wallet>>());
    EXPECT_EQ(resolver->AskedBy[0], &container);
}

TEST(DIContainer, ARegistrationOfTheConstructedTypeComesBeforeItsGenericDefinition) {
    Container container("Root");
    Wallet general, specific;
    auto definition =
        std::make_shared<RecordingResolver>(std::vector{Type::GenericDefinitionOf<Pool>()}, DI::ObjectRef::To(general));
    auto constructed =
        std::make_shared<RecordingResolver>(std::vector{Type::Of<Pool<Wallet>>()}, DI::ObjectRef::To(specific));
    // The definition is added last on purpose of the check: if the newest registration simply won,
    // Pool<Wallet> would resolve to general.
    Register(container, {constructed, definition});
    EXPECT_EQ(container.TryResolve(Type::Of<Pool<Wallet>>())->Address, &specific);
    // Pool<int> has no registration of its own and falls back to the definition.
    EXPECT_EQ(container.TryResolve(Type::Of<Pool<int>>())->Address, &general);
}

TEST(DIContainer, FailsToResolveWhatNothingRegistered) {
    Container container("Root");
    EXPECT_FALSE(container.TryResolve(Type::Of<Wallet>()).has_value());
    EXPECT_FALSE(container.TryResolve(Type::Of<Pool<Wallet>>()).has_value());
    EXPECT_EQ(container.TryGetResolver(Type::Of<Wallet>()), nullptr);
    try {
        container.Resolve<Wallet>();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not resolve ContainerTests::Wallet");
    }
    Wallet* wallet = nullptr;
    // The form that fills a pointer throws as well; only TryResolve reports failure by its result.
    EXPECT_THROW(container.Resolve(wallet), std::runtime_error);
}

TEST(DIContainer, TreatsAnInstanceOfTheWrongClassAsUnresolved) {
    Container container("Root");
    Wallet wallet;
    // The resolver claims the Clock contract but hands out a Wallet. The mismatch has to be
    // noticed before the pointer is converted, or the caller would use a Wallet as a Clock.
    Register(container,
             {std::make_shared<RecordingResolver>(std::vector{Type::Of<Clock>()}, DI::ObjectRef::To(wallet))});
    Clock* clock = nullptr;
    EXPECT_FALSE(container.TryResolve(clock));
    EXPECT_EQ(clock, nullptr);
}

TEST(DIContainer, DisposeDisposesEveryBuildAndStillResolvesAfterwards) {
    std::vector<std::string> record;
    Container container("Bedroom");
    // Extend is called without resolvers, so each disposable stands for one build with nothing
    // registered.
    container.Extend({}, std::make_shared<RecordingDisposable>("first", record));
    // The last argument makes this one fail. It stands in the middle, so an exception that ended
    // the loop would leave "last" unrecorded.
    container.Extend({}, std::make_shared<RecordingDisposable>("failing", record, true));
    container.Extend({}, std::make_shared<RecordingDisposable>("last", record));
    auto wallet = std::make_shared<Wallet>();
    Register(container, {Singleton(wallet)});

    engine::LogCapture capture;
    container.Dispose();
    // Builds are disposed oldest first, the reverse of the order inside a DisposableCollection.
    EXPECT_EQ(record, (std::vector<std::string>{"first", "failing", "last"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception, "failing failed"), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "Bedroom"));
    // Disposal does not remove registrations, so the wallet is still found.
    EXPECT_EQ(&container.Resolve<Wallet>(), wallet.get());

    container.Dispose();
    // The second Dispose adds nothing to the record: each build is disposed once.
    EXPECT_EQ(record.size(), 3u);
}

TEST(DIContainer, ExtendWithoutADisposableIsAnArgumentError) {
    Container container("Root");
    try {
        container.Extend({}, nullptr);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("disposable"), std::string::npos);
    }
}

TEST(DIContainer, DisposingASceneContainerLeavesTheRootsSingletons) {
    struct Counted : engine::IDisposable {
        int Disposed = 0;
        void Dispose() override { ++Disposed; }
    };
    auto rootService = std::make_shared<Counted>();
    auto sceneService = std::make_shared<Counted>();
    Container root("Root");
    Register(root, {std::make_shared<DI::SingletonResolver>(rootService, std::vector{Type::Of<Counted>()})});
    Container scene("Bedroom");
    scene.CopyFrom(root);
    Register(scene, {std::make_shared<DI::SingletonResolver>(sceneService, std::vector{Type::Of<Counted>()})});

    // The scene copied the root's registration, but disposing the scene reaches only what was
    // built into it. Otherwise closing one scene would shut down services that the root still
    // hands out.
    scene.Dispose();
    EXPECT_EQ(sceneService->Disposed, 1);
    EXPECT_EQ(rootService->Disposed, 0);
}
