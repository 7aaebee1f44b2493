/*
 * Measures what one SaveSystem::Update costs while no registered state changes, with two ways of
 * digesting the same four fields. Both benchmarks build a SevenStates bed, which loads a
 * one-object scene, adds the SaveSystem to that object and registers seven states with it. The
 * loops then call Update directly, with no engine frame around it. The states differ in GetHash
 * alone, so a gap between the two results comes from the digest.
 */
#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/IHaveSaveState.h"
#include "Framework/Save/SaveSystem.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

/// A record the size of the game's: a few numbers and a name, digested field by field.
struct SmallState final : IHaveSaveState {
    int Dust = 120;
    int Essence = 3;
    float Volume = 0.8f;
    std::string Chapter = "Chapter1";

    // A new field has to go in here, in LoadState and in ToJson alike; left out here, a change to
    // it would not show in the digest.
    Hash128 GetHash() const override {
        return Hash128Builder().Add(Dust).Add(Essence).Add(Volume).Add(Chapter).Result();
    }
    void LoadState(const std::string& state) override {
        // Malformed text makes parse throw and a missing key makes at() throw. The fields are
        // assigned one by one, so a record without "Volume" has already replaced Dust and Essence
        // by then.
        auto json = nlohmann::ordered_json::parse(state);
        Dust = json.at("Dust");
        Essence = json.at("Essence");
        Volume = json.at("Volume");
        Chapter = json.at("Chapter");
    }
    std::string SaveState() override { return ToJson().dump(); }
    std::string CurrentText() const override { return ToJson().dump(); }
    nlohmann::ordered_json ToJson() const {
        return {{"Dust", Dust}, {"Essence", Essence}, {"Volume", Volume}, {"Chapter", Chapter}};
    }
};

/// The same record digested through the compact JSON of its fields, for comparison.
struct JsonDigestState final : IHaveSaveState {
    // Everything but the digest is forwarded to this record, which keeps the saved text of both
    // kinds of state identical.
    SmallState Values;
    Hash128 GetHash() const override {
        return Hash128Builder::OfValues(Values.Dust, Values.Essence, Values.Volume, Values.Chapter);
    }
    void LoadState(const std::string& state) override { Values.LoadState(state); }
    std::string SaveState() override { return Values.SaveState(); }
    std::string CurrentText() const override { return Values.CurrentText(); }
};

/// A save system with seven registered states in a throwaway data folder.
template <class State> class SevenStates {
public:
    SevenStates() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nightgate-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer that ends
        // in them.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _folder = pattern;
        engine::DataFolder::Use(_folder);
        _engine.Scenes().Register("S", [](engine::Scene& s) { s.CreateRoot("o"); });
        auto* scene = _engine.Scenes().LoadScene("S");
        _save = &scene->RootObjects()[0]->template AddComponent<SaveSystem>();
        for (int i = 0; i < 7; ++i) {
            // Each state has its own allocation because RegisterState takes a reference, and
            // growing the vector must not move the states.
            _states.push_back(std::make_unique<State>());
            _save->RegisterState(*_states.back(), "State" + std::to_string(i));
        }
    }
    ~SevenStates() {
        // The engine shuts down first, while the states and the folder still exist. The error_code
        // overload below keeps a failed removal from throwing out of the destructor.
        _engine.Shutdown();
        engine::DataFolder::Use({});
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    SaveSystem& Save() { return *_save; }
    engine::Engine& Engine() { return _engine; }

private:
    std::filesystem::path _folder;
    std::vector<std::unique_ptr<State>> _states;
    // Declared after the states, so it is destroyed before them.
    engine::Engine _engine;
    SaveSystem* _save = nullptr;
};

void BM_UnchangedFrameCheck(benchmark::State& state) {
    SevenStates<SmallState> bed;
    for (auto _ : state) bed.Save().Update();
}
BENCHMARK(BM_UnchangedFrameCheck);

void BM_UnchangedFrameCheckWithJsonDigests(benchmark::State& state) {
    SevenStates<JsonDigestState> bed;
    for (auto _ : state) bed.Save().Update();
}
BENCHMARK(BM_UnchangedFrameCheckWithJsonDigests);

} // namespace
