/*
 * Runs one set of tests against each of the four settings toggles through a parameterized fixture.
 * Build loads a scene with the row, its toggle and the setting component, then attaches recorders
 * to the callback and the flag. The tests move either the flag or the toggle and compare the two
 * vectors with the flag. Build has to run first, because until then the toggle pointer is null and
 * nothing is recorded. The last test needs no scene and looks only at the types offered for
 * injection.
 */
#include "Framework/DI/VantorInjectUtils.h"
#include "GameSettings.h"
#include "RegisterGame.h"
#include "UI/Settings/SetJoistick.h"
#include "UI/Settings/SetMusic.h"
#include "UI/Settings/SetSound.h"
#include "UI/Settings/SetVibration.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

/// One of the four toggles and the flag and callback of GameSettings it stands for.
struct SettingCase {
    const char* Name;
    std::function<SettingSetBase&(GameObject&)> Add;
    ObservableValue<bool> GameSettings::*Flag;
    Event<bool> GameSettings::*Callback;
    DI::Type Class;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its name instead of
// the raw bytes of the struct.
void PrintTo(const SettingCase& setting, std::ostream* out) { *out << setting.Name; }

// Fixes T inside the lambda and returns the base class, so that the adders of different setting
// classes fit the one function type in SettingCase.
template <class T> std::function<SettingSetBase&(GameObject&)> Adder() {
    return [](GameObject& object) -> SettingSetBase& { return object.AddComponent<T>(); };
}

/// A settings row: the setting component on the row, its toggle on a child.
class SettingToggleTest : public ::testing::TestWithParam<SettingCase> {
protected:
    // With `inject` false the component is added but Initialized is not called. The recorders are
    // attached after LoadScene, so events raised during the load are not recorded.
    void Build(bool inject = true) {
        engine.Scenes().Register("Settings", [this, inject](Scene& scene) {
            GameObject& row = scene.CreateRoot("Row");
            toggle = &row.AddChild("Switch").AddComponent<Toggle>();
            SettingSetBase& setting = GetParam().Add(row);
            if (inject) setting.Initialized(settings);
        });
        engine.Scenes().LoadScene("Settings");
        (settings.*GetParam().Callback).Add([this](bool value) { callbacks.push_back(value); });
        (settings.*GetParam().Flag).SubscribeToChanges([this](bool value) { changes.push_back(value); }).AddTo(*toggle);
    }
    ObservableValue<bool>& Flag() { return settings.*GetParam().Flag; }

    Engine engine;
    GameSettings settings;
    Toggle* toggle = nullptr;
    std::vector<bool> callbacks;
    std::vector<bool> changes;
};

TEST_P(SettingToggleTest, ShowsItsFlagBeforeTheFirstFrameAndWritesTheSameValueBack) {
    Build();
    // Moves the flag off its starting value, so a toggle that merely shows the default would fail.
    Flag().SetValue(!Flag().Value());
    bool flag = Flag().Value();
    // Puts the toggle out of step silently: the first frame then has a real difference to correct,
    // and this line adds nothing to the callbacks.
    toggle->SetIsOnWithoutNotify(!flag);
    // Only the changes are cleared. The callbacks are kept, so expecting exactly one also demands
    // that setting the flag directly raised none.
    changes.clear();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(toggle->IsOn(), flag);
    EXPECT_THAT(callbacks, ElementsAre(flag)) << "the toggle reports its change, the setter raises its callback";
    EXPECT_TRUE(changes.empty()) << "the flag already had that value";
}

TEST_P(SettingToggleTest, EveryChangeOfTheToggleSetsTheFlag) {
    Build();
    engine.Frame(1.0 / 60);
    // Drops what the first frame raised. The changes are kept, so the last expectation also
    // demands that the first frame left the flag as it was.
    callbacks.clear();
    bool next = !Flag().Value();
    toggle->SetIsOn(next);
    EXPECT_EQ(Flag().Value(), next);
    EXPECT_THAT(callbacks, ElementsAre(next));
    EXPECT_THAT(changes, ElementsAre(next));
}

TEST_P(SettingToggleTest, WithoutSettingsItSaysSoAndChangesNothing) {
    // Has to exist before Build, or an error logged while the scene loads would be missed.
    LogCapture log;
    Build(false);
    bool before = Flag().Value();
    engine.Frame(1.0 / 60);
    toggle->SetIsOn(!toggle->IsOn());
    EXPECT_EQ(Flag().Value(), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no GameSettings"));
}

TEST_P(SettingToggleTest, TheGameInjectsItAsItsOwnClassAndAsASetting) {
    RegisterGame(engine);
    DI::VantorInjectUtils::Scan();
    EXPECT_THAT(DI::VantorInjectUtils::InjectableTypes(),
                IsSupersetOf({GetParam().Class, DI::Type::Of<SettingSetBase>()}));
}

// The final lambda turns each case's name into the test's suffix, so a failure names the setting,
// such as SetSound, instead of an index.
INSTANTIATE_TEST_SUITE_P(Toggles, SettingToggleTest,
                         ::testing::Values(SettingCase{"SetSound", Adder<SetSound>(), &GameSettings::Sounds,
                                                       &GameSettings::OnSoundSet, DI::Type::Of<SetSound>()},
                                           SettingCase{"SetMusic", Adder<SetMusic>(), &GameSettings::Music,
                                                       &GameSettings::OnMusicSet, DI::Type::Of<SetMusic>()},
                                           SettingCase{"SetVibration", Adder<SetVibration>(), &GameSettings::Vibration,
                                                       &GameSettings::OnVibrationSet, DI::Type::Of<SetVibration>()},
                                           SettingCase{"SetJoistick", Adder<SetJoistick>(),
                                                       &GameSettings::JoistickVisibility, &GameSettings::OnJoistickSet,
                                                       DI::Type::Of<SetJoistick>()}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
