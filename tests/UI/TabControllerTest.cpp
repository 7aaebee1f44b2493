/*
 * Checks the tab bar from the making of its tabs to their removal. The fixture registers a tab
 * template, loads a scene with the holder and the marker, and calls Setup with three icons and a
 * callback that records each selected index. The tests then click or select by index, run frames
 * where the marker has to move, and read the recorded indexes and the marker's position. The
 * template must be registered before Setup asks for tabs by its path.
 */
#include "UI/TabController.h"

#include "UI/Tab.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr const char* TabPath = "Test/Tab";

// Three tabs side by side, 100 apart, and a marker at x = -500.
struct TabsFixture {
    engine::Engine engine;
    TabController* controller = nullptr;
    engine::GameObject* marker = nullptr;
    std::vector<int> selected;

    TabsFixture() {
        engine.Templates().Register(TabPath, [](engine::GameObject& root) {
            engine::RectTransform::Of(root);
            root.AddComponent<engine::Button>();
            Tab& tab = root.AddComponent<Tab>();
            tab.SetImage(&root.AddChild("Icon").AddComponent<engine::UIImage>());
        });
        engine.Scenes().Register("S", [&](engine::Scene& scene) {
            engine::GameObject& holder = scene.CreateRoot("Holder");
            marker = &scene.CreateRoot("Marker");
            marker->GetTransform().SetPosition({-500, 0});
            controller = &holder.AddComponent<TabController>();
            controller->SetReferences(TabPath, &holder, &engine::RectTransform::Of(*marker));
        });
        engine.Scenes().LoadScene("S");
        controller->Setup({"tower_a", "tower_b", "tower_c"}, [this](int index) { selected.push_back(index); });
        // Sets the positions by hand at x = 0, 100 and 200, so the test knows where the marker
        // must end: the tab at index 2 is at 2 * 100 = 200.
        for (std::size_t i = 0; i < controller->Tabs().size(); ++i) {
            controller->Tabs()[i].Get()->GetGameObject().GetTransform().SetPosition({100.0f * i, 0});
        }
    }
    // The destructor body runs before the members are destroyed, so the engine shuts down while
    // the vector that the selection callback writes to still exists.
    ~TabsFixture() { engine.Shutdown(); }

    // Steps in frames of 1/60 s until the time is used up: 0.4 s is about 24 frames.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Frame(1.0 / 60);
    }
};

TEST(TabControllerTest, MakesATabPerIconInOrder) {
    TabsFixture f;
    ASSERT_EQ(f.controller->Tabs().size(), 3u);
    const char* icons[] = {"tower_a", "tower_b", "tower_c"};
    for (int i = 0; i < 3; ++i) {
        Tab* tab = f.controller->Tabs()[i].Get();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->GetGameObject().GetComponentInChildren<engine::UIImage>()->Sprite(), icons[i]);
    }
}

TEST(TabControllerTest, AClickOnATabSelectsItAndSlidesTheMarkerUnderIt) {
    TabsFixture f;
    f.controller->Tabs()[2].Get()->Button()->OnClick.Invoke();
    // Checked before any frame runs: the selection is reported within the click, and only the
    // marker's slide needs time.
    EXPECT_EQ(f.selected, std::vector<int>{2});
    f.Run(0.4);
    EXPECT_FLOAT_EQ(f.marker->GetTransform().Position().x, 200);
}

TEST(TabControllerTest, AnIndexOutsideTheTabsIsIgnored) {
    TabsFixture f;
    // The nearest indexes on either side of the valid range 0 to 2.
    for (int index : {-1, 3}) {
        f.controller->SelectCategory(index);
        f.Run(0.4);
        EXPECT_TRUE(f.selected.empty()) << index;
        EXPECT_FLOAT_EQ(f.marker->GetTransform().Position().x, -500) << index;
    }
}

TEST(TabControllerTest, ClearTabsRemovesTheTabsAtTheEndOfTheFrame) {
    TabsFixture f;
    // Taken before ClearTabs empties the list. The weak handle lets the test see the tab's end
    // without keeping it alive.
    engine::Weak<Tab> first = f.controller->Tabs()[0];
    f.controller->ClearTabs();
    EXPECT_TRUE(f.controller->Tabs().empty());
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(first.Get(), nullptr);
    // Index 0 was valid until the tabs were cleared; with an empty list it must be ignored like
    // other indexes out of range.
    f.controller->SelectCategory(0);
    EXPECT_TRUE(f.selected.empty());
}

} // namespace
