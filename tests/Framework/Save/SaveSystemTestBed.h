#pragma once

#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/IHaveSaveState.h"
#include "Framework/Save/SaveSystem.h"

#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace savetest {

/// A saved state as small as a record gets: a number and a name, in declared order.
struct FakeState final : IHaveSaveState {
    FakeState(int number = 0, std::string name = "fresh") : Number(number), Name(std::move(name)) {}

    Hash128 GetHash() const override { return Hash128Builder::OfValues(Number, Name); }
    /// Fills Number before it reads Name, so a text without a name leaves it half loaded.
    void LoadState(const std::string& state) override {
        auto json = nlohmann::ordered_json::parse(state);
        Number = json.at("Number").get<int>();
        Name = json.at("Name").get<std::string>();
    }
    std::string SaveState() override {
        ++SaveCount;
        return Text();
    }
    std::string CurrentText() const override { return Text(); }
    std::string Text() const { return nlohmann::ordered_json{{"Number", Number}, {"Name", Name}}.dump(); }

    int Number;
    std::string Name;
    /// How often the save system asked for the text: once per write pass after registration.
    int SaveCount = 0;
};

/// One engine with one live object to carry the save system, and a data folder of its own.
class SaveSystemTestBed : public testing::Test {
protected:
    SaveSystemTestBed() {
        engine::DataFolder::Use(folder.Path());
        engine.Scenes().Register("S", [](engine::Scene& s) { s.CreateRoot("o"); });
        scene = engine.Scenes().LoadScene("S");
    }
    ~SaveSystemTestBed() override {
        engine::AtomicFile::SetFaultForTests(engine::AtomicFile::FaultStep::None);
        engine::DataFolder::Use({});
    }

    SaveSystem& AddSaveSystem() { return scene->RootObjects()[0]->AddComponent<SaveSystem>(); }
    void Frame() { engine.Frame(1.0 / 60); }

    std::filesystem::path SaveFolder() const { return folder / "V1"; }
    std::filesystem::path FileOf(const std::string& id) const { return SaveFolder() / (id + ".json"); }
    /// The file's bytes; "<missing>" when there is none.
    static std::string Contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return "<missing>";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string FileText(const std::string& id) const { return Contents(FileOf(id)); }
    void PutFile(const std::string& id, const std::string& text) const {
        std::filesystem::create_directories(SaveFolder());
        std::ofstream(FileOf(id), std::ios::binary) << text;
    }

    TempFolder folder;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

} // namespace savetest
