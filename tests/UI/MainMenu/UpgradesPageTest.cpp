/*
 * Drives the upgrade menu from single rows up to the whole page, inside a headless scene with
 * assets and templates built in memory. The fixture's constructor writes the data, registers the
 * templates and scans for injection; the helpers then instantiate a list or a panel, inject it and
 * let frames pass where building needs them. Purchases go from a button or a direct call to the
 * list or panel, and their effects are read back from the wallet, the upgrade state, the analytics
 * events and the visible texts and sprites. State in the wallet and upgrades lasts across the
 * passes of a loop within one test, so the order of cases matters.
 */
#include "Data/UpgradeDataContainer.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/Upgrades/UpgradesTestBed.h"
#include "Scenes/UpgradePages.h"
#include "UI/Buttons/CustomButtonAnimationStates.h"
#include "UI/MainMenu/BaseMenuPage.h"
#include "UI/MainMenu/BasicUpgradesController.h"
#include "UI/MainMenu/UpgradeController.h"
#include "UI/MainMenu/UpgradeElement.h"
#include "UI/TabController.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AnalyticsSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::LogLevel;

namespace {

/// Beside the test bed's categories, "Toys" (free) with "Bolts" (unlock price 50, five levels at
/// the default cost rule); small templates for a row, an upgrade list per category, a stat and an
/// avatar; the analytics kept in memory.
class UpgradesPageTest : public progresstest::UpgradesTestBed {
protected:
    // Data comes first, then the templates that refer to it, then injection; the closing frame
    // lets the scene settle before a test body starts.
    UpgradesPageTest() {
        Upgrade("Bolts", {{"Name", "Bolts"}, {"UnlockPrice", 50}, {"MaxLevel", 5}});
        Category("Toys", 0, {"Bolts"});
        upgrades->SetPermanentUpgradeCategories({Holder("Free"), Holder("Locked"), Holder("Toys")});
        // This tag exists as an asset but is left out of the permanent categories set above, which
        // gives the tests a tag that is valid yet belongs to no purchasable category.
        WriteAsset("CategoryElementTag", "Orphan", nlohmann::json::object());

        // The engine runs this function on the root of a row each time the template is
        // instantiated, so the pointers in parts belong to that one row. SetParts comes last, when
        // the children it refers to exist. The button is a child too, but is not among the parts
        // handed over.
        engine.Templates().Register("Test/Row", [](engine::GameObject& root) {
            root.AddComponent<engine::CanvasGroup>();
            UI::UpgradeElement::Parts parts;
            parts.Title = &root.AddChild("Title").AddComponent<engine::Text>();
            parts.Price = &root.AddChild("Price").AddComponent<engine::Text>();
            parts.BuyDisplay = &root.AddChild("Buy");
            parts.UpgradeDisplay = &root.AddChild("LevelUp");
            root.AddChild("Button").AddComponent<engine::Button>();
            root.AddComponent<UI::UpgradeElement>().SetParts(parts);
        });
        // Only these two categories have a list template, so List() takes "Toys" or "Locked". The
        // lambda keeps the bare pointer to the name, which stays valid because it points to a
        // string literal.
        for (const char* category : {"Toys", "Locked"}) {
            engine.Templates().Register(
                std::string("Test/List/") + category, [this, category](engine::GameObject& root) {
                    root.AddComponent<UI::BasicUpgradesController>().SetReferences(Holder(category), "Test/Row", &root);
                });
        }
        engine.Templates().Register("Test/Stat", [](engine::GameObject&) {});
        engine.Templates().Register("Test/Avatar", [](engine::GameObject&) {});
        Provide(container);
        DI::VantorInjectUtils::Scan();
        Frame();
    }

    /// A list of `category`'s upgrades, built on the next frame.
    UI::BasicUpgradesController& List(const std::string& category) {
        engine::GameObject* made = engine.Instantiate("Test/List/" + category, &Root());
        auto& list = *made->GetComponent<UI::BasicUpgradesController>();
        // Injection has to come before the frame, since that frame builds the rows from the
        // injected list. The returned reference lasts as long as the instantiated object under
        // Root().
        Inject(list);
        Frame();
        return list;
    }

    /// A panel with every part; it listens to its buy button at once.
    UI::UpgradeController& Panel() {
        engine::GameObject& panel = Root().AddChild("panel");
        UI::UpgradeController::Parts parts;
        parts.Title = &panel.AddChild("title").AddComponent<engine::Text>();
        parts.Description = &panel.AddChild("description").AddComponent<engine::Text>();
        parts.StatsHolder = &panel.AddChild("stats");
        parts.AvatarHolder = &panel.AddChild("avatar");
        parts.UpgradeModuleHolder = &panel.AddChild("module");
        parts.LockImage = &panel.AddChild("lock");
        offer = &panel.AddChild("offer");
        // The image has to be the button's first child, because BuyButtonEnabled() reads the
        // sprite of Child(0).
        engine::GameObject& buttonObject = offer->AddChild("buy");
        buttonObject.AddChild("look").AddComponent<engine::UIImage>();
        buyButton = &buttonObject.AddComponent<CustomButtonAnimationStates>();
        buyButton->SetSprites("on", "off");
        parts.BuyButton = buyButton;
        priceTag = &offer->AddChild("price").AddComponent<engine::Text>();
        parts.PriceTag = priceTag;
        lock = parts.LockImage;
        auto& controller = panel.AddComponent<UI::UpgradeController>();
        // Parts are set before injection, so the controller already knows its button and holders
        // when its dependencies arrive.
        controller.SetParts(parts);
        Inject(controller);
        return controller;
    }

    // Builds a subcategory whose tag, module and stats vary while its name stays "Locked toys",
    // even when the tag is that of another category. The name matters because the unlock event
    // reports it, not the tag. A null tag and an empty module are accepted here.
    static UpgradeDataContainer::UpgradeCategory Subcategory(const CategoryElementTag* tag, std::string module = {},
                                                             std::vector<std::string> stats = {}) {
        UpgradeDataContainer::UpgradeCategory category;
        category.Name = "Locked toys";
        category.Description = "Waiting in the toy box.";
        category.CategoryTag = tag;
        category.Avatar = "Test/Avatar";
        category.UpgradeModule = std::move(module);
        category.Stats = std::move(stats);
        return category;
    }

    // The enabled state is judged by the picture shown: Panel() gave the button "on" and "off" as
    // its sprites.
    bool BuyButtonEnabled() const {
        return buyButton->GetGameObject().Child(0).GetComponent<engine::UIImage>()->Sprite() == "on";
    }
    const std::vector<nlohmann::ordered_json>& Events() { return engine.Analytics().Events(); }
    static std::string Text(const UI::UpgradeElement& row, const std::string& child) {
        return row.GetGameObject().FindChild(child)->GetComponent<engine::Text>()->GetText();
    }
    // Calls Frame() once for each 1/60 step of the requested time, so Run(0.15) makes at least
    // nine calls. The sum is in floating point, so a time that is an exact multiple of 1/60 may
    // get one frame more.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }

    // Panel() overwrites these four pointers, so they describe the latest panel. They dangle once
    // that panel is destroyed, until the next call to Panel().
    engine::GameObject* offer = nullptr;
    engine::GameObject* lock = nullptr;
    CustomButtonAnimationStates* buyButton = nullptr;
    engine::Text* priceTag = nullptr;
};

// Checks both sides of the price of 500: 499 buys nothing and keeps the balance, 500 unlocks the
// category and leaves 0. The refused case must run first, because an unlock stays in the upgrade
// state and would make the other pass start with an owned category.
TEST_F(UpgradesPageTest, UnlockingACategoryTakesExactlyItsPrice) {
    struct Case {
        int essence;
        bool unlocked;
        int balanceAfter;
    };
    for (const Case& c : {Case{499, false, 499}, Case{500, true, 0}}) {
        SCOPED_TRACE(c.essence);
        wallet.DreamEssence.SetValue(c.essence);
        UI::UpgradeController& panel = Panel();
        panel.Setup(Subcategory(&CategoryTag("Locked")));
        EXPECT_EQ(priceTag->GetText(), "500");
        EXPECT_TRUE(lock->ActiveSelf());
        EXPECT_EQ(BuyButtonEnabled(), c.unlocked);
        // The button's look is set by Setup alone: a balance that changes later leaves it.
        wallet.DreamEssence.SetValue(c.unlocked ? 0 : 1000);
        EXPECT_EQ(BuyButtonEnabled(), c.unlocked);
        // Puts the case's own balance back after the detour through 0 or 1000, so the click below
        // is decided on 499 or 500.
        wallet.DreamEssence.SetValue(c.essence);

        const std::size_t eventsBefore = Events().size();
        std::vector<std::size_t> eventsAtSpend;
        // Records how many events exist at each change of the balance, which reveals whether the
        // event or the payment came first.
        engine::Subscription spend =
            wallet.DreamEssence.Subscribe([&](int) { eventsAtSpend.push_back(Events().size()); });
        // Drops whatever arrived while subscribing, so the record holds nothing but changes caused
        // by the click.
        eventsAtSpend.clear();

        // Invoked in the 499 case too, where the button looks disabled: the refusal has to hold
        // even when the click gets through.
        buyButton->OnClick().Invoke();

        EXPECT_EQ(upgrades->IsPermanentUpgradePurchased(CategoryTag("Locked")), c.unlocked);
        EXPECT_EQ(wallet.DreamEssence.Value(), c.balanceAfter);
        EXPECT_EQ(lock->ActiveSelf(), !c.unlocked);
        EXPECT_EQ(offer->ActiveSelf(), !c.unlocked);
        if (c.unlocked) {
            // Unlocking the category also grants its upgrade, at level 0. The pointer is asserted
            // first because the next line dereferences it.
            ASSERT_NE(upgrades->TryGetBonus(Tag("LockedUp")), nullptr);
            EXPECT_EQ(upgrades->TryGetBonus(Tag("LockedUp"))->Level(), 0);
            ASSERT_EQ(Events().size(), eventsBefore + 1);
            EXPECT_EQ(Events().back().dump(), R"({"event":"CategoryUnlock","properties":{"Category":"Locked toys"}})");
            // The event is sent before the essence is spent.
            EXPECT_EQ(eventsAtSpend, (std::vector<std::size_t>{eventsBefore + 1}));
        } else {
            EXPECT_EQ(Events().size(), eventsBefore);
        }
        // The callback holds eventsAtSpend by reference, so it is ended before that vector goes
        // out of scope and before the next pass changes the balance.
        spend.Dispose();
        engine.Destroy(panel.GetGameObject());
        Frame();
    }
}

// Walks one row from not owned to its top level. The first click pays the unlock price and yields
// level 0, and the next five each raise the level by one, so six clicks cost 50 + 100 + 120 + 140
// + 170 + 210 = 790 and leave 210 of 1000.
TEST_F(UpgradesPageTest, ARowBuysItsUpgradeUpToItsMaximumLevel) {
    struct Step {
        std::string title;
        std::string price;
        bool upgradeLook;
        int balance;
        // The level in the latest analytics event, or -1 for the opening state, where no purchase
        // has been made and the event check is skipped.
        int reportedLevel;
    };
    wallet.DreamEssence.SetValue(1000);
    UI::BasicUpgradesController& list = List("Toys");
    // The same row object is used for the whole walk, so its texts must be refreshed in place
    // after a purchase.
    UI::UpgradeElement& row = *list.Rows().at(0);
    // The cost rule from level 0: 100, 120, 140, 170, 210.
    const std::vector<Step> steps{
        {"Bolts ", "50", false, 1000, -1}, {"Bolts ", "100", true, 950, 0},    {"Bolts I", "120", true, 850, 1},
        {"Bolts II", "140", true, 730, 2}, {"Bolts III", "170", true, 590, 3}, {"Bolts IV", "210", true, 420, 4},
        {"Bolts V", "MAX", true, 210, 5},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        // Step 0 checks the row as first built; a later step clicks once and then checks. At level
        // 0 the title has no numeral but keeps the space after the name, hence "Bolts ".
        if (i > 0) row.Button()->OnClick.Invoke();
        EXPECT_EQ(Text(row, "Title"), s.title);
        EXPECT_EQ(Text(row, "Price"), s.price);
        EXPECT_EQ(row.GetGameObject().FindChild("LevelUp")->ActiveSelf(), s.upgradeLook);
        EXPECT_EQ(row.GetGameObject().FindChild("Buy")->ActiveSelf(), !s.upgradeLook);
        EXPECT_EQ(wallet.DreamEssence.Value(), s.balance);
        // True for the first six steps and false at the last, where the price reads "MAX".
        EXPECT_EQ(row.Button()->Interactable(), i + 1 < steps.size());
        if (s.reportedLevel >= 0)
            EXPECT_EQ(Events().back().dump(),
                      R"({"event":"Upgrade","properties":{"category":"Toys","upgrade":"Bolts","level":)" +
                          std::to_string(s.reportedLevel) + "}}");
    }
    const engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(row.GetGameObject().FindChild("Price")->GetComponent<engine::Text>()->GetColor(), red);

    // At the top a purchase is refused: nothing is spent or reported.
    const std::size_t events = Events().size();
    // Goes to the list directly, past the button that is no longer interactable, so the refusal
    // has to come from the purchase itself.
    list.Purchase(0);
    EXPECT_EQ(wallet.DreamEssence.Value(), 210);
    EXPECT_EQ(Events().size(), events);
    EXPECT_EQ(upgrades->GetUpgradeCurrentLevel(Tag("Bolts")), 5);
}

// The two cases fail for different reasons: 49 is one short of the 50 that "Bolts" costs, while
// 10000 is plenty but the "Locked" category has not been bought.
TEST_F(UpgradesPageTest, ARowTheBalanceCannotPayOrWhoseCategoryIsNotOwnedIsNotClickableButEndsOpaque) {
    struct Case {
        const char* category;
        int essence;
    };
    for (const Case& c : {Case{"Toys", 49}, Case{"Locked", 10000}}) {
        SCOPED_TRACE(c.category);
        wallet.DreamEssence.SetValue(c.essence);
        UI::BasicUpgradesController& list = List(c.category);
        UI::UpgradeElement& row = *list.Rows().at(0);
        auto* group = row.GetGameObject().GetComponent<engine::CanvasGroup>();
        EXPECT_FALSE(row.Button()->Interactable());
        // Gives the row's fade time to finish. The row must end at full alpha, and finishing must
        // not make the button clickable, which is why that is checked again afterwards.
        Run(1.1);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        EXPECT_FALSE(row.Button()->Interactable());

        const std::size_t events = Events().size();
        if (std::string(c.category) == "Toys") {
            // A direct purchase with 49 must leave the wallet, the events and the ownership of
            // "Bolts" as they were.
            list.Purchase(0);
            EXPECT_EQ(wallet.DreamEssence.Value(), c.essence);
            EXPECT_EQ(Events().size(), events);
            EXPECT_FALSE(upgrades->HasTag(Tag("Bolts")));
        }
    }
}

// Covers a tag that no permanent category uses and a missing tag. The balance of 10000 rules out
// lack of essence as the reason nothing is bought.
TEST_F(UpgradesPageTest, ASubcategoryWithoutAPermanentCategoryStaysLockedWithNoPriceOrButton) {
    wallet.DreamEssence.SetValue(10000);
    const CategoryElementTag* tags[] = {&CategoryTag("Orphan"), nullptr};
    for (const CategoryElementTag* tag : tags) {
        SCOPED_TRACE(tag ? "orphan tag" : "no tag");
        // Created anew in each pass, so the error logged for the first tag cannot satisfy the
        // check for the second.
        engine::LogCapture log;
        UI::UpgradeController& panel = Panel();
        // Puts a text in place first, so the empty price found later proves that Setup cleared it.
        priceTag->SetText("template");
        panel.Setup(Subcategory(tag));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "names no permanent-upgrade category"));
        EXPECT_TRUE(lock->ActiveSelf());
        EXPECT_FALSE(offer->ActiveSelf());
        EXPECT_EQ(priceTag->GetText(), "");
        // The button sits under the inactive offer but its event can still be invoked from code;
        // the click must spend and report nothing.
        buyButton->OnClick().Invoke();
        EXPECT_EQ(wallet.DreamEssence.Value(), 10000);
        EXPECT_TRUE(Events().empty());
        engine.Destroy(panel.GetGameObject());
        Frame();
    }
}

TEST_F(UpgradesPageTest, APanelShowsItsModuleAvatarAndAtMostSixStats) {
    UI::UpgradeController& panel = Panel();
    // Eight stats are asked for and six are expected, both in the controller's list and as
    // children of the holder. "Toys" is free, so neither the lock nor the offer is shown.
    panel.Setup(Subcategory(&CategoryTag("Toys"), "Test/List/Toys", std::vector<std::string>(8, "Test/Stat")));
    EXPECT_EQ(panel.Stats().size(), 6u);
    EXPECT_EQ(panel.GetGameObject().FindChild("stats")->Children().size(), 6u);
    EXPECT_EQ(panel.GetGameObject().FindChild("avatar")->Children().size(), 1u);
    ASSERT_NE(panel.CurrentUpgradeModule(), nullptr);
    EXPECT_FALSE(lock->ActiveSelf());
    EXPECT_FALSE(offer->ActiveSelf());
    // The module's list fills its rows on the next frame, so they are counted after it.
    Frame();
    // The module was injected: its list shows the category's row.
    EXPECT_EQ(panel.CurrentUpgradeModule()->GetComponent<UI::BasicUpgradesController>()->Rows().size(), 1u);

    // Clearing has to empty the holders as well as the controller's own records. The frame lets
    // the destroyed children leave before the holders are counted.
    panel.ClearAll();
    Frame();
    EXPECT_TRUE(panel.Stats().empty());
    EXPECT_EQ(panel.CurrentUpgradeModule(), nullptr);
    EXPECT_TRUE(panel.GetGameObject().FindChild("avatar")->Children().empty());
    EXPECT_TRUE(panel.GetGameObject().FindChild("stats")->Children().empty());
}

TEST_F(UpgradesPageTest, ThePageBuildsItsTabsAndFirstPanelWhenShownAndClearsThemWhenHidden) {
    // The page's data is two assets deep. "ToyPage" has two categories, the first of which points
    // by name to "ToyBox" with its two subcategories. The second category names no upgrades but
    // still gets a tab, which is why two are expected in both rows.
    WriteAsset("UpgradeDataContainer", "ToyBox",
               {{"UpgradeDatas",
                 {{{"Name", "Toys"}, {"Icon", "t1"}, {"CategoryTag", "Toys"}, {"UpgradeModule", "Test/List/Toys"}},
                  {{"Name", "Locked toys"}, {"Icon", "t2"}, {"CategoryTag", "Locked"}}}}});
    WriteAsset("MenuUpgradesDataHolder", "ToyPage",
               {{"CategoryDatas", {{{"Icon", "c1"}, {"CategoryUpgrades", "ToyBox"}}, {{"Icon", "c2"}}}}});
    engine::GameObject& page = Root().AddChild("page");
    engine::RectTransform::Of(page);
    // The page stays inactive while it is built and injected, so its parts have their references
    // before the page is shown.
    page.SetActive(false);
    auto& menuPage = page.AddComponent<BaseMenuPage>();
    BuildUpgradePage(page, engine.Assets(), "ToyPage", nullptr);
    DI::VantorInjectUtils::InjectRoot(container, page);
    auto tabsOf = [&](const char* row) {
        return page.FindChild("Body")->FindChild(row)->GetComponent<TabController>()->Tabs().size();
    };
    auto panelTitle = [&] {
        return page.FindChild("Body")->FindChild("Panel")->FindChild("Title")->GetComponent<engine::Text>()->GetText();
    };

    menuPage.Show(true);
    EXPECT_EQ(tabsOf("CategoryTabs"), 2u);
    EXPECT_EQ(tabsOf("SubcategoryTabs"), 2u);
    // The tabs exist as soon as Show returns, but the first panel is filled a little later; the
    // title is still empty here and reads "Toys" after the 0.15 seconds below.
    EXPECT_EQ(panelTitle(), "");
    Run(0.15);
    EXPECT_EQ(panelTitle(), "Toys");
    auto* panel = page.FindChild("Body")->FindChild("Panel")->GetComponent<UI::UpgradeController>();
    ASSERT_NE(panel->CurrentUpgradeModule(), nullptr);
    EXPECT_EQ(panel->CurrentUpgradeModule()->GetComponent<UI::BasicUpgradesController>()->Rows().size(), 1u);

    // Hiding removes the tabs and the panel's module but not the panel itself, so the pointer
    // taken above can still be used.
    menuPage.Hide(true);
    Frame();
    EXPECT_EQ(tabsOf("CategoryTabs"), 0u);
    EXPECT_EQ(tabsOf("SubcategoryTabs"), 0u);
    EXPECT_EQ(panel->CurrentUpgradeModule(), nullptr);
}

} // namespace
