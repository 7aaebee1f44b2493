#include "Scenes/MenuStatTemplates.h"

#include "Game/Grid/AttackerStats.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "Scenes/SceneWidgets.h"
#include "UI/MainMenu/UpgradeStatPercent.h"
#include "UI/MainMenu/UpgradeStatValue.h"
#include "UI/Palette.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace SceneWidgets;
using engine::GameObject;
using engine::HorizontalAlignment;

/// The size a row takes where no layout sizes it; the panel's grid gives each row its cell.
constexpr engine::Vector2 RowSize{200, 64};
constexpr float Margin = 10;

/// How a row writes its number.
enum class StatForm {
    /// The upgrade's bonus as a percentage of the base.
    Percent,
    /// The tower kind's damage after every bonus of its tag.
    Damage,
    /// The tower kind's range after every bonus of its tag.
    Range,
};

struct MenuStat {
    const char* UpgradeName;
    const char* Caption;
    StatForm Form;
    /// The AttackerStats asset that holds the base of a Damage or Range row.
    const char* Attacker = nullptr;
};

/// An attack speed reads best as a rate against the base, a damage or a range as the number the
/// tower has; the heroes' bases live with their own code, so their rows show percentages.
constexpr MenuStat MenuStats[] = {
    {"BallistaDamage", "DAMAGE", StatForm::Damage, "Ballista"},
    {"BallistaAttackSpeed", "ATTACK SPEED", StatForm::Percent},
    {"BallistaRange", "RANGE", StatForm::Range, "Ballista"},
    {"TeddyDamage", "DAMAGE", StatForm::Damage, "Teddy"},
    {"TeddyAttackSpeed", "ATTACK SPEED", StatForm::Percent},
    {"TeddyRange", "RANGE", StatForm::Range, "Teddy"},
    {"PlasmaDamage", "DAMAGE", StatForm::Damage, "Plasma"},
    {"PlasmaAttackSpeed", "ATTACK SPEED", StatForm::Percent},
    {"PlasmaRange", "RANGE", StatForm::Range, "Plasma"},
    {"PillowguardDamage", "DAMAGE", StatForm::Percent},
    {"PillowguardAttackSpeed", "ATTACK SPEED", StatForm::Percent},
    {"PillowguardMovement", "WALK SPEED", StatForm::Percent},
    {"StarlingDamage", "DAMAGE", StatForm::Percent},
    {"StarlingAttackSpeed", "ATTACK SPEED", StatForm::Percent},
    {"StarlingRange", "RANGE", StatForm::Percent},
};

const MenuStat* FindMenuStat(const std::string& upgradeName) {
    auto it = std::find_if(std::begin(MenuStats), std::end(MenuStats),
                           [&](const MenuStat& stat) { return upgradeName == stat.UpgradeName; });
    return it == std::end(MenuStats) ? nullptr : &*it;
}

/// The base value of a Damage or Range row; null when the attacker's data cannot be read.
const UpgradeableStat* BaseStat(engine::AssetCache& assets, const MenuStat& stat) {
    const AttackerStats* attacker = stat.Attacker ? assets.Get<AttackerStats>(stat.Attacker) : nullptr;
    if (!attacker) return nullptr;
    return stat.Form == StatForm::Damage ? &attacker->Common.Damage.Stat : &attacker->Common.AttackRange.Stat;
}

/// Connects the row's texts to the label that fits the stat.
void AddStatLabel(GameObject& root, engine::AssetCache& assets, const MenuStat& stat, const UpgradeInfo& info,
                  engine::Text& name, engine::Text& value) {
    if (stat.Form == StatForm::Percent) {
        root.AddComponent<UI::UpgradeStatPercent>().SetParts(info.Tag(), &name, &value);
        return;
    }
    auto& label = root.AddComponent<UI::UpgradeStatValue>();
    if (const UpgradeableStat* base = BaseStat(assets, stat)) {
        label.SetParts(base->DefaultValue(), info.Tag(), &name, &value);
    } else {
        engine::Log::ErrorF("The stat row '{}' has no AttackerStats '{}' to take its base from", stat.UpgradeName,
                            stat.Attacker);
        label.SetTexts(&name, &value);
    }
}

} // namespace

std::string StatTemplatePath(const std::string& upgradeName) { return "Menu/Stats/" + upgradeName; }

void BuildStatTemplate(GameObject& root, engine::AssetCache& assets, const std::string& upgradeName) {
    engine::RectTransform::Of(root).SetSizeDelta(RowSize);
    AddPanel(root);
    const MenuStat* stat = FindMenuStat(upgradeName);
    const UpgradeInfo* info = stat ? assets.Get<UpgradeInfo>(upgradeName) : nullptr;
    if (!stat || !info) {
        engine::Log::ErrorF("There is no stat row for the upgrade '{}'", upgradeName);
        return;
    }
    // The upgrade's name over the line that says which stat it raises and by how much; every
    // element spans the row, so the texts follow the cell the grid gives it.
    engine::Text& name = AddLabel(AddElement(root, "Name", {0, 1}, {1, 1}, {-2 * Margin, 26}, {0, -Margin / 2 - 13}),
                                  "", 17, Palette::Text, HorizontalAlignment::Left);
    AddLabel(AddElement(root, "Caption", {0, 0}, {1, 0}, {-2 * Margin, 26}, {0, Margin / 2 + 13}), stat->Caption, 13,
             Palette::SecondaryText, HorizontalAlignment::Left);
    engine::Text& value = AddLabel(AddElement(root, "Value", {0, 0}, {1, 0}, {-2 * Margin, 30}, {0, Margin / 2 + 14}),
                                   "", 22, Palette::Good, HorizontalAlignment::Right);
    AddStatLabel(root, assets, *stat, *info, name, value);
}

void RegisterMenuStatTemplates(engine::Engine& engine) {
    engine::AssetCache& assets = engine.Assets();
    for (const MenuStat& stat : MenuStats) {
        const std::string name = stat.UpgradeName;
        engine.Templates().Register(StatTemplatePath(name), [&assets, name](engine::GameObject& root) {
            BuildStatTemplate(root, assets, name);
        });
    }
}
