#pragma once

#include "Framework/DI/Container.h"
#include "Framework/DI/ContainerBuilder.h"
#include "Framework/DI/InjectorUtils.h"
#include "Framework/DI/LendToContainer.h"
#include "Framework/DI/SingletonResolver.h"
#include "Framework/DI/Type.h"
#include "Framework/Save/SaveSystem.h"
#include "RegisterGame.h"

#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/DateTime.h"
#include "engine/storage/AssetCache.h"
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace progresstest {

/// A local moment: `year-month-day hour:minute:second` plus `ticks` of 100 ns at `offsetMinutes`.
inline engine::DateTime LocalMoment(int year, unsigned month, unsigned day, int hour, int minute, int second,
                                    long long ticks = 0, int offsetMinutes = 60) {
    using namespace std::chrono;
    auto local = sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} + hours{hour} +
                 minutes{minute} + seconds{second} + engine::DateTime::Ticks{ticks};
    return engine::DateTime{local - minutes{offsetMinutes}, offsetMinutes};
}

/// One engine with the game registered, one live object "o" to carry components, a data folder and
/// an asset folder of its own, and a container the test fills with services.
class ProgressTestBed : public testing::Test {
protected:
    ProgressTestBed() {
        engine::DataFolder::Use(dataFolder.Path());
        engine.Assets().SetRoot(assetFolder.Path());
        RegisterGame(engine);
        engine.Scenes().Register("S", [](engine::Scene& s) { s.CreateRoot("o"); });
        scene = engine.Scenes().LoadScene("S");
    }
    ~ProgressTestBed() override { engine::DataFolder::Use({}); }

    engine::GameObject& Root() const { return *scene->RootObjects()[0]; }
    void Frame() { engine.Frame(1.0 / 60); }

    /// Makes `instance` resolvable as T (the container only refers to it).
    template <class T> void Provide(T& instance) { LendToContainer(container, instance); }
    void Inject(engine::Component& component) { DI::InjectorUtils::Inject(container, component); }

    /// Writes a data asset file of `type` named `name`.
    void WriteAsset(const std::string& type, const std::string& name, const nlohmann::json& json) const {
        auto folder = assetFolder / "data" / type;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".json"), std::ios::binary) << json.dump();
    }

    std::filesystem::path FileOf(const std::string& id) const { return dataFolder / "V1" / (id + ".json"); }
    /// The saved file's bytes; "<missing>" when there is none.
    std::string FileText(const std::string& id) const {
        std::ifstream in(FileOf(id), std::ios::binary);
        if (!in) return "<missing>";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void PutFile(const std::string& id, const std::string& text) const {
        std::filesystem::create_directories(dataFolder / "V1");
        std::ofstream(FileOf(id), std::ios::binary) << text;
    }

    TempFolder dataFolder;
    TempFolder assetFolder;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    DI::Container container{"Root"};
};

} // namespace progresstest
