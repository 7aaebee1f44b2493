#pragma once

#include "Framework/Save/IHaveSaveState.h"
#include "engine/events/ObservableValue.h"

#include <string>

/// The player's wallet: DreamDust, the building money of one match (never saved), and
/// DreamEssence, the meta currency earned in matches and spent in the menus (saved as
/// "InventorySystem"). A long-lived service.
class InventorySystem : public IHaveSaveState {
public:
    /// The match currency; the battle sets it at the start of each match. Not saved.
    engine::ObservableValue<int>& DreamDust() { return _dreamDust; }
    const engine::ObservableValue<int>& DreamDust() const { return _dreamDust; }
    /// The meta currency; saved through DreamEssenceCount.
    engine::ObservableValue<int> DreamEssence{0};
    /// Running total of every amount passed to GainDust; the end screen zeroes it. Saved, outside
    /// the digest.
    int TemporaryEssence = 0;
    /// The file's copy of DreamEssence.
    int DreamEssenceCount = 0;

    /// Adds `value` to DreamDust and to TemporaryEssence, whatever its sign. Every sum stops at the
    /// limits of int rather than wrap.
    void GainDust(int value);
    /// Subtracts `value` from DreamDust; a balance below `value`, or a negative `value`, is refused
    /// with a warning and changes nothing. Spending the whole balance is allowed.
    void SpendDust(int value);
    /// Adds `value` to DreamEssence.
    void GainEssence(int value);
    /// Subtracts `value` from DreamEssence, refusing a short balance or a negative `value` like
    /// SpendDust. Callers that must know whether it happened check the balance first.
    void SpendEssence(int value);

    /// Digest of DreamEssence.
    Hash128 GetHash() const override;
    /// Reads TemporaryEssence and DreamEssenceCount (a missing or wrongly typed member keeps its
    /// field), then sets DreamEssence from DreamEssenceCount. Throws when `state` is not a JSON object.
    void LoadState(const std::string& state) override;
    /// Copies DreamEssence into DreamEssenceCount and returns
    /// {"TemporaryEssence":n,"DreamEssenceCount":n}.
    std::string SaveState() override;
    /// SaveState's text of the live values, without copying them into the saved fields.
    std::string CurrentText() const override;

    /// The warning of a refused spend, for both currencies.
    static constexpr const char* OverspendWarning = "you are spending too much QRX!!!";

private:
    /// Whether `value` may be taken from `balance`; logs why not.
    static bool CanSpend(int balance, int value);

    engine::ObservableValue<int> _dreamDust{0};
};
