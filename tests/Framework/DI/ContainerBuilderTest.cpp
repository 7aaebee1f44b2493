/*
 * Tests how a ContainerBuilder hands its resolvers to a container. Add only collects them; Build
 * extends the container and then resolves singletons eagerly. A service that counts its
 * constructions shows when objects come into being, and a resolver that throws shows what remains
 * of a build that breaks off.
 */
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/Container.h"
#include "Framework/DI/SingletonResolver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ContainerBuilderTests {

// The count is static and outlives a test, so a test that reads it sets it to 0 first.
struct Service {
    static inline int Created = 0;
    Service() { ++Created; }
};

// Fails every resolution and counts how often it was asked.
class FailingResolver : public DI::IResolver {
public:
    const std::vector<DI::Type>& Contracts() const override { return _contracts; }
    DI::ObjectRef Resolve(const DI::Type&, DI::Container&) override {
        ++Asked;
        throw std::runtime_error("broken registration");
    }
    void Dispose() override {}
    int Asked = 0;

private:
    // Its own type is the contract, so it can be looked up without clashing with Service.
    std::vector<DI::Type> _contracts{DI::Type::Of<FailingResolver>()};
};

} // namespace ContainerBuilderTests

using namespace ContainerBuilderTests;
using DI::Type;

TEST(DIContainerBuilder, AddingANullResolverIsAnArgumentError) {
    DI::ContainerBuilder builder;
    try {
        builder.Add(nullptr);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        // The message has to name the parameter; the exception type alone would not tell which
        // argument was wrong.
        EXPECT_NE(std::string(error.what()).find("resolver"), std::string::npos);
    }
}

TEST(DIContainerBuilder, BuildCreatesTypeBasedSingletonsEagerly) {
    Service::Created = 0;
    DI::Container container("Root");
    DI::ContainerBuilder builder;
    builder.Add(std::make_shared<DI::SingletonResolver>(Type::Of<Service>(), std::vector{Type::Of<Service>()}));
    EXPECT_EQ(Service::Created, 0);
    builder.Build(container);
    EXPECT_EQ(Service::Created, 1);
    Service& first = container.Resolve<Service>();
    EXPECT_EQ(&container.Resolve<Service>(), &first);
    EXPECT_EQ(Service::Created, 1);
}

TEST(DIContainerBuilder, AFailingEagerResolutionLeavesTheContainerExtendedAndStopsTheRest) {
    Service::Created = 0;
    DI::Container container("Root");
    DI::ContainerBuilder builder;
    auto failing = std::make_shared<FailingResolver>();
    // Added ahead of Service: eager resolution follows the order of adding, so the throw comes
    // before Service is constructed.
    builder.Add(failing);
    builder.Add(std::make_shared<DI::SingletonResolver>(Type::Of<Service>(), std::vector{Type::Of<Service>()}));
    EXPECT_THROW(builder.Build(container), std::runtime_error);

    EXPECT_EQ(Service::Created, 0);
    // Both registrations are found after the throw, because the container is extended before the
    // first eager resolution and is not rolled back.
    EXPECT_EQ(container.TryGetResolver(Type::Of<FailingResolver>()), failing);
    EXPECT_NE(container.TryGetResolver(Type::Of<Service>()), nullptr);
}
