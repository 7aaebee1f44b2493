/*
 * Holds two balances that change through the same pattern: gains saturate, and spends pass a
 * shared check before subtracting. Saving writes the essence balance and the running total, while
 * dust stays in memory.
 */
#include "Game/InventorySystem.h"

#include "Framework/Save/Hash128Builder.h"
#include "Framework/Save/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/math/Saturating.h"

void InventorySystem::GainDust(int value) {
    // With 2147483640 in hand, a gain of 10 stops at 2147483647.
    _dreamDust.SetValue(engine::SaturatingAdd(_dreamDust.Value(), value));
    TemporaryEssence = engine::SaturatingAdd(TemporaryEssence, value);
}

void InventorySystem::SpendDust(int value) {
    // Past this check the value lies between 0 and the balance, so the subtraction can neither
    // overflow nor go below zero.
    if (!CanSpend(_dreamDust.Value(), value)) return;
    _dreamDust.SetValue(_dreamDust.Value() - value);
}

void InventorySystem::GainEssence(int value) {
    DreamEssence.SetValue(engine::SaturatingAdd(DreamEssence.Value(), value));
}

void InventorySystem::SpendEssence(int value) {
    if (!CanSpend(DreamEssence.Value(), value)) return;
    DreamEssence.SetValue(DreamEssence.Value() - value);
}

bool InventorySystem::CanSpend(int balance, int value) {
    // The sign is tested first because a negative value passes the balance test: 10 is not below
    // -5, and subtracting would give 15.
    if (value < 0) {
        // A negative spend would be a gain in disguise.
        engine::Log::WarningF("refused to spend a negative amount of QRX: {0}", value);
        return false;
    }
    if (balance < value) {
        engine::Log::Warning(OverspendWarning);
        return false;
    }
    return true;
}

Hash128 InventorySystem::GetHash() const { return Hash128Builder().Add(DreamEssence.Value()).Result(); }

void InventorySystem::LoadState(const std::string& state) {
    auto json = JsonFields::ParseObject(state);
    JsonFields::Read(json, "TemporaryEssence", TemporaryEssence);
    JsonFields::Read(json, "DreamEssenceCount", DreamEssenceCount);
    // The count changes only on load and in SaveState, so a state without it sets the balance to
    // the count last loaded or saved.
    DreamEssence.SetValue(DreamEssenceCount);
}

std::string InventorySystem::SaveState() {
    DreamEssenceCount = DreamEssence.Value();
    return CurrentText();
}

std::string InventorySystem::CurrentText() const {
    nlohmann::ordered_json json;
    json["TemporaryEssence"] = TemporaryEssence;
    json["DreamEssenceCount"] = DreamEssence.Value();
    return json.dump();
}
