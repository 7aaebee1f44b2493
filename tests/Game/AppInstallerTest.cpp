/*
 * Boots the whole game on a data folder and checks which save files appear, what the root
 * container holds, and how damaged saves are handled. Boot installs the services and loads or
 * creates their states; frames run afterwards write what is still pending. The tests watch this
 * from outside, through files on disk, the captured log and the global root container. Save files
 * and scenes a test needs must therefore be in place before booting.
 */
#include "GameFixture.h"

#include "Framework/DI/Container.h"
#include "Framework/DI/DICore.h"
#include "Framework/DI/InjectableClass.h"
#include "Framework/DI/SceneContainer.h"
#include "Game/InventorySystem.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using engine::LogLevel;

namespace {

// Files are compared as whole strings, so key order, spacing and default values are all part of
// what is expected here.
const std::vector<std::pair<std::string, std::string>> InstalledFiles = {
    {"WaveSaver.json", R"({"SavedCapitolIndex":0,"SavedNightIndex":0})"},
    {"GameSettings.json",
     R"({"SavedSounds":false,"SavedMusic":false,"SavedVibration":false,"SavedJoistickVisibility":true})"},
    {"InventorySystem.json", R"({"TemporaryEssence":0,"DreamEssenceCount":0})"},
    {"IdleSystem.json", R"({"SavedDateTime":"","HeroIsAvailable":false})"},
    {"VisitingSaveData.json", R"({"VisitsLeft":2,"SavedDateTime":""})"},
};

/// Reads the wallet in its inject method, as a menu component of the first scene would.
class EssenceReader : public engine::Component {
public:
    // Static because the scene's factory creates the component and the test holds no pointer to
    // it. The starting -1 differs from the amounts the tests expect, 7 and 250, and those differ
    // from each other, so a value left by one test does not satisfy the other.
    static inline int Seen = -1;
    void Initialize(InventorySystem& inventory) { Seen = inventory.DreamEssence.Value(); }
};

// Must be called before the scene is loaded: it makes Initialize known to the injector and gives
// the scene its name. The scene brings its own container, through which the reader gets its
// inventory.
void RegisterReaderScene(engine::Engine& engine) {
    DI::InjectableClass::Register<EssenceReader, engine::Component>().Method("Initialize", &EssenceReader::Initialize);
    engine.Scenes().Register("ReaderScene", [](engine::Scene& s) {
        s.CreateRoot("container").AddComponent<DI::SceneContainer>();
        s.CreateRoot("reader").AddComponent<EssenceReader>();
    });
}

class AppInstallerTest : public GameFixture {};

} // namespace

TEST_F(AppInstallerTest, AFirstStartWritesTheFiveStatesDuringInstallThenTheTwoLateOnes) {
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Container Root initialized"));
    for (auto& [file, text] : InstalledFiles) EXPECT_EQ(ReadData("V1/" + file), text) << file;
    // Still absent right after Boot; the next two frames bring the two late files.
    EXPECT_FALSE(std::filesystem::exists(Data / "V1/Upgrades.json"));
    Frames(2);
    EXPECT_EQ(ReadData("V1/TowerUpgradesSaveData.json"), R"({"_towerSaveInfos":[]})");
    // Only fragments are searched for, so the test does not depend on the rest of the file.
    std::string upgrades = ReadData("V1/Upgrades.json");
    EXPECT_NE(upgrades.find(R"("PurchasedCategoryElements":["Ballista","Teddy","Plasma"])"), std::string::npos)
        << upgrades;
    EXPECT_NE(upgrades.find(R"({"TagName":"BallistaDamage","Level":0})"), std::string::npos) << upgrades;
}

TEST_F(AppInstallerTest, TheRootHoldsTheNineServicesAndScenesSeeTheSameInstances) {
    RegisterReaderScene(*engine);
    Boot();
    auto root = DI::DICore::Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Root");
    EXPECT_EQ(root->Resolvers().size(), 9u);
    // The amount is changed before the scene loads, because the reader looks only once, during
    // injection. Seeing 7 there proves that the scene got the root's own instance.
    root->Resolve<InventorySystem>().DreamEssence.SetValue(7);
    engine->Scenes().LoadScene("ReaderScene");
    EXPECT_EQ(EssenceReader::Seen, 7);
}

TEST_F(AppInstallerTest, TheRootIsClearedWhenTheEngineShutsDown) {
    Boot();
    ASSERT_TRUE(DI::DICore::Root());
    // A weak pointer watches the container without keeping it alive, so it expires only if the
    // last owner lets go during shutdown.
    std::weak_ptr<DI::Container> root = DI::DICore::Root();
    application.reset();
    engine->Shutdown();
    EXPECT_FALSE(DI::DICore::Root());
    EXPECT_TRUE(root.expired()) << "nothing else keeps the run's services";
}

TEST_F(AppInstallerTest, ASecondStartGivesTheSavedEssenceToTheFirstScene) {
    // Written before booting, so that seeing 250 shows the save was loaded by the time the first
    // scene was injected.
    WriteData("V1/InventorySystem.json", R"({"TemporaryEssence":0,"DreamEssenceCount":250})");
    RegisterReaderScene(*engine);
    Boot("ReaderScene");
    EXPECT_EQ(EssenceReader::Seen, 250);
}

TEST_F(AppInstallerTest, AnyOneBadFileIsKeptAsideAndEverythingElseLoadsAndKeepsSaving) {
    const std::vector<std::string> files = {"WaveSaver",        "GameSettings", "InventorySystem",      "IdleSystem",
                                            "VisitingSaveData", "Upgrades",     "TowerUpgradesSaveData"};
    // The three kinds of damage, an empty file, cut-off JSON and bytes that are no JSON, are dealt
    // out in turn by i % 3: WaveSaver is empty, GameSettings is cut off, InventorySystem gets
    // garbage, IdleSystem is empty again.
    const std::vector<std::string> damage = {"", R"({"Saved)", "\x01garbage\xff not json"};
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        // Each round has its own folder and engine, so one bad file cannot affect the next round.
        TempFolder folder;
        auto run = std::make_unique<engine::Engine>();
        std::filesystem::create_directories(folder / "V1");
        // A good wallet with 40 is written first. When the wallet is the file under test, the next
        // line overwrites it, which is why 0 is expected in that round and 40 in the others.
        std::ofstream(folder / "V1/InventorySystem.json") << R"({"TemporaryEssence":0,"DreamEssenceCount":40})";
        std::ofstream(folder / ("V1/" + files[i] + ".json"), std::ios::binary) << damage[i % damage.size()];
        engine::LogCapture log;
        BootGame(*run, {folder.Path(), NIGHTGATE_SOURCE_ASSETS, true, {}, {}});
        // Upgrades and TowerUpgradesSaveData are handled only after booting, so their damage shows
        // once frames have run.
        for (int f = 0; f < 3; ++f) run->Frame(1.0 / 60);
        EXPECT_TRUE(std::filesystem::exists(folder / ("V1/" + files[i] + ".json.corrupt")));
        EXPECT_TRUE(log.Contains(LogLevel::Error, files[i] + ".json"));
        auto& inventory = DI::DICore::Root()->Resolve<InventorySystem>();
        EXPECT_EQ(inventory.DreamEssence.Value(), files[i] == "InventorySystem" ? 0 : 40);
        // A change followed by one frame must reach the disk, also when the wallet itself was the
        // damaged file.
        inventory.DreamEssence.SetValue(99);
        run->Frame(1.0 / 60);
        std::ifstream saved(folder / "V1/InventorySystem.json");
        std::string text((std::istreambuf_iterator<char>(saved)), {});
        EXPECT_EQ(text, R"({"TemporaryEssence":0,"DreamEssenceCount":99})");
        // The damaged file was set aside under a new name, so finding its old name again means
        // that a fresh one was written.
        for (auto& other : files) EXPECT_TRUE(std::filesystem::exists(folder / ("V1/" + other + ".json"))) << other;
        // The root container is global, so this run has to end before the next round boots
        // another.
        run->Shutdown();
    }
}
