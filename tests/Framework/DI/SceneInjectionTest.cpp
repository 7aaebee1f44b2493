/*
 * Loads small scenes into a real engine and reads back who was injected, with what, and when
 * relative to the creation hooks. The fixture registers the injectable classes, scans them and
 * publishes a root container holding a "root" wallet. Each test then registers a scene or
 * template, loads or instantiates it, and checks the components. Readers write their hooks and
 * injections to a journal shared through a global pointer, so the order of events is one list of
 * strings. Installer components add to or override the root's registrations, and errors are
 * observed through captured log output, not as exceptions reaching the test.
 */
#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/DICore.h"
#include "Framework/DI/GameObjectContainer.h"
#include "Framework/DI/IInstaller.h"
#include "Framework/DI/InjectableClass.h"
#include "Framework/DI/SceneContainer.h"
#include "Framework/DI/SingletonResolver.h"
#include "Framework/DI/VantorInjectUtils.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Wallet {
    std::string Owner;
};

// Points at the running fixture's lines, since the engine creates the components and they have no
// link to the fixture. It is null outside a fixture's lifetime, and Note then drops the line.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

/// Notes its hooks and its injection, so the order of the two can be read back.
class Reader : public Component {
public:
    // Stays null until Initialize runs, so the tests read null as "never injected".
    Wallet* Received = nullptr;
    int Injections = 0;
    void Initialize(Wallet& wallet) {
        Received = &wallet;
        ++Injections;
        Note(GetGameObject().Name() + ":inject");
    }

protected:
    void OnCreate() override { Note(GetGameObject().Name() + ":create"); }
    void OnEnable() override { Note(GetGameObject().Name() + ":enable"); }
    void OnStart() override { Note(GetGameObject().Name() + ":start"); }
};

/// Inherits Reader's method and adds one of its own.
class SpecialReader : public Reader {
public:
    int OwnInjections = 0;
    // Hides Reader's Initialize instead of overriding it, because neither is virtual. Both are
    // registered under the same name, and one pass over a SpecialReader can run the two bodies.
    void Initialize(Wallet&) { ++OwnInjections; }
};

/// Only inherits Reader's method.
class InheritingReader : public Reader {};

// Has no inject method and is not registered, so it stands for a component that injection has to
// pass over.
class Bystander : public Component {};

/// Starts a second pass over its own object from inside its inject method.
class Reinjector : public Component {
public:
    // Set only after the nested call comes back normally, so false together with a logged refusal
    // shows the call was left by an exception.
    bool Returned = false;
    void Initialize(DI::Container& container) {
        DI::VantorInjectUtils::InjectRoot(container, GetGameObject());
        Returned = true;
    }
};

/// A scene service that is a component, counting its disposals across its deletion.
class Lamp : public Component, public engine::IDisposable {
public:
    // Static so that the count can still be read after the component itself is gone.
    static inline int Disposals = 0;
    void Dispose() override { ++Disposals; }
};

class LampUser : public Component {
public:
    // Null as long as no lamp could be resolved for this user.
    Lamp* Received = nullptr;
    void Initialize(Lamp& lamp) { Received = &lamp; }
};

/// Registers a lamp of another object, as a match installer registers the scene's components.
class LampInstaller : public Component, public DI::IInstaller {
public:
    // Keeps a weak handle and no reference, so the installer and the resolver it registers do not
    // prolong the lamp's life.
    explicit LampInstaller(Lamp& lamp) : _lamp(lamp.GetWeakAs<Lamp>()) {}
    void Install(DI::ContainerBuilder& builder) override {
        builder.Add(std::make_shared<DI::SingletonResolver>(_lamp, std::vector{DI::Type::Of<Lamp>()}));
    }

private:
    engine::Weak<Lamp> _lamp;
};

class WalletInstaller : public Component, public DI::IInstaller {
public:
    // The wallet is made once here, so each Install call registers the same object.
    explicit WalletInstaller(std::string owner) : _wallet(std::make_shared<Wallet>(Wallet{std::move(owner)})) {}
    void Install(DI::ContainerBuilder& builder) override {
        builder.Add(std::make_shared<DI::SingletonResolver>(_wallet, std::vector{DI::Type::Of<Wallet>()}));
    }

private:
    std::shared_ptr<Wallet> _wallet;
};

class FailingInstaller : public Component, public DI::IInstaller {
public:
    // Throws before registering anything, which leaves the builder as it was.
    void Install(DI::ContainerBuilder&) override { throw std::runtime_error("installer broke"); }
};

class SceneInjectionTest : public testing::Test {
protected:
    // Runs after the members are constructed, so the engine already exists. The classes are
    // registered before Scan, and the root is filled before it is published. GoogleTest builds a
    // new fixture per test, so the registrations are repeated for each one.
    SceneInjectionTest() {
        journal = &lines;
        DI::InjectableClass::Register<Reader, Component>().Method("Initialize", &Reader::Initialize);
        DI::InjectableClass::Register<SpecialReader, Component>().Method("Initialize", &SpecialReader::Initialize);
        // Registered without a method of its own, so whatever gets injected must come from
        // Reader's registration.
        DI::InjectableClass::Register<InheritingReader, Component>();
        DI::InjectableClass::Register<Reinjector, Component>().Method("Initialize", &Reinjector::Initialize);
        DI::InjectableClass::Register<LampUser, Component>().Method("Initialize", &LampUser::Initialize);
        DI::VantorInjectUtils::Scan();
        root = std::make_shared<DI::Container>("Root");
        auto rootWallet = std::make_shared<Wallet>(Wallet{"root"});
        DI::ContainerBuilder builder;
        builder.Add(std::make_shared<DI::SingletonResolver>(rootWallet, std::vector{DI::Type::Of<Wallet>()}));
        builder.Build(*root);
        DI::DICore::SetRoot(root);
    }
    // The engine shuts down while the root and the journal are still in place. The journal must be
    // cleared here because it points into lines, which is destroyed right after this body.
    ~SceneInjectionTest() override {
        engine.Shutdown();
        DI::DICore::SetRoot(nullptr);
        journal = nullptr;
    }

    // Declared before the engine and therefore destroyed after it, as members go in reverse order.
    std::vector<std::string> lines;
    std::shared_ptr<DI::Container> root;
    Engine engine;
};

} // namespace

// The container is the last root object, yet both readers are injected before the first create
// hook. An inactive object is injected too, but gets no create, enable or start.
TEST_F(SceneInjectionTest, TheSceneContainerInjectsTheWholeSceneBeforeAnyOtherCreationStep) {
    engine.Scenes().Register("Match", [](Scene& s) {
        s.CreateRoot("a").AddComponent<Reader>();
        auto& hidden = s.CreateRoot("hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Reader>();
        s.CreateRoot("container").AddComponent<DI::SceneContainer>();
    });
    Scene* scene = engine.Scenes().LoadScene("Match");
    EXPECT_THAT(lines, ElementsAre("a:inject", "hidden:inject", "a:create", "a:enable"));
    auto* hidden = scene->RootObjects()[1]->GetComponent<Reader>();
    EXPECT_EQ(hidden->Received->Owner, "root");
    // OnStart waits for the first frame, so loading alone does not produce "a:start".
    engine.Frame(1.0 / 60);
    EXPECT_THAT(lines, ElementsAre("a:inject", "hidden:inject", "a:create", "a:enable", "a:start"));
    auto* container = scene->RootObjects()[2]->GetComponent<DI::SceneContainer>();
    // The scene container takes the scene's name, not that of the object it sits on, which is
    // "container".
    EXPECT_EQ(container->ContainerName(), "Match");
}

// SpecialReader and its base Reader both have an inject method, so the object is visited once for
// each: 2 visits times 1 call per method gives 2 for both counters. Inject methods therefore have
// to tolerate being called again.
TEST_F(SceneInjectionTest, AClassAndItsBaseWithInjectMethodsAreInjectedOncePerQualifyingClass) {
    engine.Scenes().Register("Match", [](Scene& s) {
        s.CreateRoot("special").AddComponent<SpecialReader>();
        s.CreateRoot("plain").AddComponent<Bystander>();
        s.CreateRoot("container").AddComponent<DI::SceneContainer>();
    });
    Scene* scene = engine.Scenes().LoadScene("Match");
    auto* special = scene->RootObjects()[0]->GetComponent<SpecialReader>();
    // Two qualifying classes, and each pass runs both methods.
    EXPECT_EQ(special->Injections, 2);
    EXPECT_EQ(special->OwnInjections, 2);
}

// InheritingReader counts as a qualifying class beside Reader, so the one inherited method runs
// twice although it was registered once.
TEST_F(SceneInjectionTest, AClassThatOnlyInheritsAnInjectMethodQualifiesToo) {
    engine.Scenes().Register("Match", [](Scene& s) {
        s.CreateRoot("inheriting").AddComponent<InheritingReader>();
        s.CreateRoot("container").AddComponent<DI::SceneContainer>();
    });
    Scene* scene = engine.Scenes().LoadScene("Match");
    EXPECT_EQ(scene->RootObjects()[0]->GetComponent<InheritingReader>()->Injections, 2);
}

// The nested pass is refused while the outer one is running. The refusal ends only that
// component's injection, and the reader on the next object still gets its wallet.
TEST_F(SceneInjectionTest, APassStartedFromInsideAnInjectMethodIsRefusedAndLogged) {
    engine.Scenes().Register("Match", [](Scene& s) {
        s.CreateRoot("nested").AddComponent<Reinjector>();
        s.CreateRoot("reader").AddComponent<Reader>();
        s.CreateRoot("container").AddComponent<DI::SceneContainer>();
    });
    LogCapture log;
    Scene* scene = engine.Scenes().LoadScene("Match");
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Injecting 'nested' refused"));
    EXPECT_FALSE(scene->RootObjects()[0]->GetComponent<Reinjector>()->Returned);
    EXPECT_EQ(scene->RootObjects()[1]->GetComponent<Reader>()->Injections, 1) << "the outer pass goes on";

    // Once the pass is over, a spawner may start one again.
    GameObject& spawned = scene->CreateRoot("spawned");
    spawned.AddComponent<Reader>();
    // Proves that the refusal left no lasting lock. The root container is passed directly here, so
    // the object is injected without the scene's container.
    DI::VantorInjectUtils::InjectRoot(*root, spawned);
    EXPECT_EQ(spawned.GetComponent<Reader>()->Injections, 1);
}

// The resolver holds the lamp weakly, so once the lamp is gone the container resolves nothing for
// it and has nothing to dispose when the scene is unloaded.
TEST_F(SceneInjectionTest, ARegisteredComponentDestroyedBeforeTheSceneUnloadsIsNeitherHandedOutNorDisposed) {
    engine.Scenes().Register("Match", [](Scene& s) {
        Lamp& lamp = s.CreateRoot("lamp").AddComponent<Lamp>();
        s.CreateRoot("services").AddComponent<LampInstaller>(lamp);
        s.CreateRoot("container").AddComponent<DI::SceneContainer>();
    });
    engine.Scenes().Register("Empty", [](Scene&) {});
    // The counter is static and would otherwise carry over from earlier use in the same process.
    Lamp::Disposals = 0;
    Scene* scene = engine.Scenes().LoadScene("Match");
    auto container = scene->RootObjects()[2]->GetComponent<DI::SceneContainer>()->GetContainer();
    engine.Destroy(*scene->RootObjects()[0]);
    // A frame runs between the destroy request and the checks, so they see the state after the
    // engine has processed it.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(container->TryResolve(DI::Type::Of<Lamp>()));

    LogCapture log;
    GameObject& late = scene->CreateRoot("late");
    LampUser& user = late.AddComponent<LampUser>();
    // The missing lamp does not throw out of InjectRoot: the failure is logged, and the inject
    // method is not called, which leaves Received null.
    DI::VantorInjectUtils::InjectRoot(*container, late);
    EXPECT_EQ(user.Received, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Could not resolve"));

    // Loading another scene unloads "Match" and its container, the moment at which a living
    // registered lamp could be disposed.
    engine.Scenes().LoadScene("Empty");
    EXPECT_EQ(Lamp::Disposals, 0);
}

// Both installers sit on the same object, so the reader receiving "scene" shows that one throwing
// does not cost the other its registration. The root still resolves "root", because the override
// lives in the scene's container only.
TEST_F(SceneInjectionTest, ASceneInstallerWinsInItsSceneOnlyAndAFailingInstallerIsLogged) {
    engine.Scenes().Register("Match", [](Scene& s) {
        auto& services = s.CreateRoot("services");
        services.AddComponent<FailingInstaller>();
        services.AddComponent<WalletInstaller>("scene");
        s.CreateRoot("reader").AddComponent<Reader>();
        s.CreateRoot("container").AddComponent<DI::SceneContainer>();
    });
    LogCapture log;
    Scene* scene = engine.Scenes().LoadScene("Match");
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "installer broke"));
    EXPECT_EQ(scene->RootObjects()[1]->GetComponent<Reader>()->Received->Owner, "scene");
    EXPECT_EQ(root->Resolve<Wallet>().Owner, "root");
}

// Publishing a root is not enough: without a SceneContainer in the scene, nothing starts a pass.
TEST_F(SceneInjectionTest, ASceneWithoutAContainerIsNotInjected) {
    engine.Scenes().Register("Plain", [](Scene& s) { s.CreateRoot("reader").AddComponent<Reader>(); });
    Scene* scene = engine.Scenes().LoadScene("Plain");
    EXPECT_EQ(scene->RootObjects()[0]->GetComponent<Reader>()->Received, nullptr);
}

TEST_F(SceneInjectionTest, AnUnresolvableParameterIsLoggedAndTheOthersProceed) {
    // Removed before the load, so the scene container has no wallet to fall back on and the
    // reader's parameter cannot be resolved.
    DI::DICore::SetRoot(nullptr);
    engine.Scenes().Register("Match", [](Scene& s) {
        s.CreateRoot("reader").AddComponent<Reader>();
        s.CreateRoot("container").AddComponent<DI::SceneContainer>();
    });
    LogCapture log;
    Scene* scene = engine.Scenes().LoadScene("Match");
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Could not resolve"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "from container Match"));
    EXPECT_EQ(scene->RootObjects()[0]->GetComponent<Reader>()->Received, nullptr);
    // There is no "reader:inject" line, yet the creation hooks still run after the failed
    // injection.
    EXPECT_THAT(lines, ElementsAre("reader:create", "reader:enable"));
}

// Unlike a loaded scene, Instantiate runs create and enable before the caller can inject, so those
// hooks must not rely on injected values. Injection still comes before OnStart, which waits for
// the next frame. The inactive child is injected but gets no hooks.
TEST_F(SceneInjectionTest, ASpawnedTemplateIsCreatedAndEnabledThenInjectedThenStarted) {
    engine.Templates().Register("Prefabs/Reader", [](GameObject& o) {
        o.AddComponent<Reader>();
        auto& child = o.AddChild("inner");
        child.SetActive(false);
        child.AddComponent<Reader>();
    });
    engine.Scenes().Register("Match", [](Scene& s) { s.CreateRoot("spawner"); });
    engine.Scenes().LoadScene("Match");
    GameObject* spawned = engine.Instantiate("Prefabs/Reader");
    DI::VantorInjectUtils::InjectRoot(*root, *spawned);
    engine.Frame(1.0 / 60);
    EXPECT_THAT(lines, ElementsAre("Reader:create", "Reader:enable", "Reader:inject", "inner:inject", "Reader:start"));
}

// During the loan the object's container is the root itself, so its installer changes the root
// permanently. After the loan is disposed, the next instance builds a container of its own, named
// after the object.
TEST_F(SceneInjectionTest, AnObjectContainerBorrowsTheLentRootAndLogsItsName) {
    engine.Templates().Register("Prefabs/App", [](GameObject& o) {
        o.AddComponent<DI::GameObjectContainer>();
        o.AddComponent<WalletInstaller>("app");
        o.AddChild("reader").AddComponent<Reader>();
    });
    engine.Scenes().Register("Empty", [](Scene&) {});
    engine.Scenes().LoadScene("Empty");
    LogCapture log;
    auto loan = DI::GameObjectContainer::TempSetContainer(root, true);
    GameObject* app = engine.Instantiate("Prefabs/App");
    loan->Dispose();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Container Root initialized"));
    // The installer registered into the root itself, after the root's own wallet: the last one wins.
    EXPECT_EQ(root->Resolve<Wallet>().Owner, "app");
    EXPECT_EQ(app->FindChild("reader")->GetComponent<Reader>()->Received->Owner, "app");

    GameObject* second = engine.Instantiate("Prefabs/App");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Container App initialized"));
    EXPECT_NE(second->GetComponent<DI::GameObjectContainer>()->GetContainer(), root);
}

// The later loan wins while both are open. Disposing the first one ends lending altogether and
// does not leave the second in force, so the next box gets its own container, "Box".
TEST_F(SceneInjectionTest, DisposingEitherOfTwoNestedLoansEndsTheLoan) {
    auto other = std::make_shared<DI::Container>("Other");
    engine.Templates().Register("Prefabs/Box", [](GameObject& o) { o.AddComponent<DI::GameObjectContainer>(); });
    engine.Scenes().Register("Empty", [](Scene&) {});
    engine.Scenes().LoadScene("Empty");
    auto first = DI::GameObjectContainer::TempSetContainer(root);
    auto second = DI::GameObjectContainer::TempSetContainer(other);
    GameObject* lent = engine.Instantiate("Prefabs/Box");
    EXPECT_EQ(lent->GetComponent<DI::GameObjectContainer>()->GetContainer(), other);
    first->Dispose();
    GameObject* own = engine.Instantiate("Prefabs/Box");
    EXPECT_EQ(own->GetComponent<DI::GameObjectContainer>()->GetContainer()->Name(), "Box");
    second->Dispose();
}
