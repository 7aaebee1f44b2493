/*
 * Exercises a resolver that stands for exactly one object, obtained in one of three ways: a shared
 * instance it co-owns, a component it reaches through a weak handle, or a type it instantiates on
 * first use. Static counters on the helper classes show how many objects were created and
 * destroyed, and instance counters show disposals. The resolvers are mostly called directly, with
 * a container passed in to supply the parameters of a created object. Contracts are checked
 * against the base classes declared in the DI::BaseClasses specializations below.
 */
#include "Framework/DI/SingletonResolver.h"
#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/InjectableClass.h"
#include "Framework/DI/Utils.h"

#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace SingletonResolverTests {

struct IService {
    virtual ~IService() = default;
};
// Puts a step between Service and engine::IDisposable, so that the base is reached through two
// declarations.
struct IDisposableService : engine::IDisposable {};
// Counts its disposals and its destruction.
struct Service : IService, IDisposableService {
    // Shared by all instances and never reset automatically, so a test that reads the static
    // counters sets them to zero first.
    static inline int Created = 0;
    static inline int Destroyed = 0;
    int Disposed = 0;
    Service() { ++Created; }
    ~Service() override { ++Destroyed; }
    void Dispose() override { ++Disposed; }
};
// A component the container refers to; counts its disposals.
struct Lamp : engine::Component, engine::IDisposable {
    int Disposed = 0;
    void Dispose() override { ++Disposed; }
};
// Declares no bases and is not disposable, which makes it both the contract that nothing else
// fulfils and the object whose disposal does nothing.
struct Unrelated {};
struct Settings {};
// Created by a type-based singleton; asks for Settings.
struct Consumer {
    static inline int Created = 0;
    Consumer() { ++Created; }
    // Remains null if injection failed, which distinguishes a created object from an injected one.
    Settings* Received = nullptr;
    void Initialize(Settings& settings) { Received = &settings; }
};

// Catches only the given exception type. Another type escapes and fails the test, and an action
// that does not throw yields "no error", which matches none of the expected texts.
template <class Error> std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace SingletonResolverTests

// C++ cannot list a class's bases by itself, so they are declared here. The specializations must
// precede the first use that would instantiate the primary template for these types, hence their
// place above the tests.
template <> struct DI::BaseClasses<SingletonResolverTests::Service> {
    using Types = std::tuple<SingletonResolverTests::IService, SingletonResolverTests::IDisposableService>;
};
template <> struct DI::BaseClasses<SingletonResolverTests::IDisposableService> {
    using Types = std::tuple<engine::IDisposable>;
};

using DI::SingletonResolver;
using DI::Type;
using namespace SingletonResolverTests;

// Bad arguments are reported by the constructor, so a faulty registration fails where it is made
// and not at the first resolve.
TEST(DISingletonResolver, RejectsBadRegistrationsWithTheirTexts) {
    struct Case {
        std::string Situation;
        std::function<void()> Make;
        std::string Expected;
    };
    const std::vector<Type> contracts{Type::Of<Service>()};
    const Case invalidArguments[] = {
        {"null shared instance", [&] { SingletonResolver(std::shared_ptr<Service>(), contracts); }, "'obj'"},
        {"handle to nothing", [] { SingletonResolver(engine::Weak<Lamp>(), {Type::Of<Lamp>()}); }, "'obj'"},
        {"null type", [&] { SingletonResolver(Type(), contracts); }, "'type'"},
        {"no contract", [] { SingletonResolver(std::make_shared<Service>(), {}); },
         "At least one contract is required (Parameter 'contracts')"},
        {"no contract for a type", [] { SingletonResolver(Type::Of<Service>(), {}); },
         "At least one contract is required (Parameter 'contracts')"},
    };
    // Only a part of the text is compared, because the standard library's exceptions carry the
    // parameter name inside a longer message.
    for (const Case& c : invalidArguments)
        EXPECT_NE(MessageOf<std::invalid_argument>(c.Make).find(c.Expected), std::string::npos) << c.Situation;

    // The first contract fits and the second does not, so one match does not excuse the rest. The
    // message names the object's concrete class and the contract that failed.
    EXPECT_EQ(MessageOf<DI::Utils::ContractDefinitionException>([] {
                  SingletonResolver(std::make_shared<Service>(), {Type::Of<IService>(), Type::Of<Unrelated>()});
              }),
              "Type SingletonResolverTests::Service does not implement contract SingletonResolverTests::Unrelated");
    // The type-based form is checked as well, without creating an object first.
    EXPECT_EQ(MessageOf<DI::Utils::ContractDefinitionException>(
                  [] { SingletonResolver(Type::Of<Unrelated>(), {Type::Of<IService>()}); }),
              "Type SingletonResolverTests::Unrelated does not implement contract SingletonResolverTests::IService");
}

// The asked type plays no part in the choice: a contract, the null type and even an unrelated type
// all yield the same object. Matching a request to a contract is therefore up to the caller.
TEST(DISingletonResolver, HandsOutItsOneObjectWhateverIsAsked) {
    auto service = std::make_shared<Service>();
    SingletonResolver resolver(service, {Type::Of<IService>(), Type::Of<Service>()});
    DI::Container container("Root");
    EXPECT_EQ(resolver.Contracts(), (std::vector{Type::Of<IService>(), Type::Of<Service>()}));
    for (Type asked : {Type::Of<IService>(), Type(), Type::Of<Unrelated>()}) {
        DI::ObjectRef obj = resolver.Resolve(asked, container);
        // The address is that of the whole Service and is paired with its concrete class, not with
        // the interface asked for, so a caller must cast from Service to reach a base.
        EXPECT_EQ(obj.Address, service.get());
        EXPECT_EQ(obj.Class, Type::Of<Service>());
    }
}

TEST(DISingletonResolver, SharesAGivenSharedInstanceAndOnlyRefersToAComponent) {
    std::weak_ptr<Service> watched;
    {
        auto service = std::make_shared<Service>();
        watched = service;
        // The pointer is moved in, which makes the resolver the sole owner. The weak pointer then
        // expires exactly when the resolver goes.
        auto resolver = std::make_shared<SingletonResolver>(std::move(service), std::vector{Type::Of<Service>()});
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());

    Lamp lamp;
    engine::Weak<Lamp> handle = lamp.GetWeakAs<Lamp>();
    { SingletonResolver resolver(handle, {Type::Of<Lamp>()}); }
    // The lamp lives on the stack, and a resolver that merely refers to it must not end its life.
    EXPECT_TRUE(handle.IsAlive());
}

// The object is disposed although its only contract, IService, is not disposable, so the concrete
// class decides. Disposal does not release it, and later resolves return the same address.
TEST(DISingletonResolver, DisposeDisposesADisposableObjectWhichStaysHandedOut) {
    auto service = std::make_shared<Service>();
    SingletonResolver resolver(service, {Type::Of<IService>()});
    DI::Container container("Root");
    resolver.Dispose();
    EXPECT_EQ(service->Disposed, 1);
    EXPECT_EQ(resolver.Resolve(Type(), container).Address, service.get());

    SingletonResolver plain(std::make_shared<Unrelated>(), {Type::Of<Unrelated>()});
    EXPECT_NO_THROW(plain.Dispose());
}

// The same resolver is used before and after the component's deletion. Afterwards it yields a null
// reference without throwing, so callers have to check for null.
TEST(DISingletonResolver, AReferredComponentIsHandedOutAndDisposedOnlyWhileItLives) {
    auto lamp = std::make_unique<Lamp>();
    SingletonResolver resolver(lamp->GetWeakAs<Lamp>(), {Type::Of<Lamp>()});
    DI::Container container("Match");
    EXPECT_EQ(resolver.Resolve(Type(), container).Address, lamp.get());
    resolver.Dispose();
    EXPECT_EQ(lamp->Disposed, 1);

    lamp.reset();
    EXPECT_TRUE(resolver.Resolve(Type(), container).IsNull());
    // Reaching the deleted component here was a use after free.
    EXPECT_NO_THROW(resolver.Dispose());
}

// Construction of the resolver creates nothing. The first Resolve creates the consumer and injects
// it from the container passed in, and the second returns the same address, leaving the count at
// 1.
TEST(DISingletonResolver, ATypeBasedSingletonIsCreatedOnceOnFirstUseAndInjected) {
    DI::InjectableClass::Register<Consumer>().Method("Initialize", &Consumer::Initialize);
    Consumer::Created = 0;
    DI::Container container("Root");
    auto settings = std::make_shared<Settings>();
    DI::ContainerBuilder builder;
    builder.Add(std::make_shared<SingletonResolver>(settings, std::vector{Type::Of<Settings>()}));
    builder.Build(container);

    SingletonResolver resolver(Type::Of<Consumer>(), {Type::Of<Consumer>()});
    EXPECT_EQ(Consumer::Created, 0);
    auto* consumer = resolver.Resolve(Type(), container).As<Consumer>();
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer->Received, settings.get());
    EXPECT_EQ(resolver.Resolve(Type(), container).Address, consumer);
    EXPECT_EQ(Consumer::Created, 1);
}

// The object is kept before its injection is attempted. The first Resolve throws, while the second
// returns the same consumer without injecting it, so Received is null and the count stays at 1.
TEST(DISingletonResolver, AnObjectWhoseInjectionFailedIsNotCreatedAgain) {
    DI::InjectableClass::Register<Consumer>().Method("Initialize", &Consumer::Initialize);
    Consumer::Created = 0;
    DI::Container empty("Empty");
    SingletonResolver resolver(Type::Of<Consumer>(), {Type::Of<Consumer>()});

    EXPECT_THROW(resolver.Resolve(Type(), empty), std::runtime_error);
    auto* consumer = resolver.Resolve(Type(), empty).As<Consumer>();
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer->Received, nullptr);
    EXPECT_EQ(Consumer::Created, 1);
}

// Disposal and destruction are separate steps: Dispose leaves the object alive, and the end of the
// resolver's scope destroys it.
TEST(DISingletonResolver, ATypeBasedSingletonIsDisposedAndDestroyedWithItsResolver) {
    Service::Created = Service::Destroyed = 0;
    DI::Container container("Root");
    {
        SingletonResolver resolver(Type::Of<Service>(), {Type::Of<IService>()});
        auto* service = resolver.Resolve(Type(), container).As<Service>();
        ASSERT_NE(service, nullptr);
        resolver.Dispose();
        EXPECT_EQ(service->Disposed, 1);
        EXPECT_EQ(Service::Destroyed, 0);
    }
    // Read after the block, where the service pointer no longer refers to a living object and only
    // the static counters can be used.
    EXPECT_EQ(Service::Created, 1);
    EXPECT_EQ(Service::Destroyed, 1);
}
