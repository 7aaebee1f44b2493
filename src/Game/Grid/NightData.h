#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

class WaveData;

/// One night (data asset "NightData"): the items on the board at its start, its ordered waves,
/// its reward and how much tougher its enemies are. Read-only at run time.
class NightData {
public:
    /// One board item placed at the night's start.
    struct CellInfo {
        /// What is placed; values outside Foundation to Plasma place nothing.
        enum class CellType { Empty = 0, Foundation = 1, Portal = 2, Ballista = 3, Teddy = 4, Plasma = 5 };

        CellType Type = CellType::Empty;
        /// (column, row) of the board's cell array.
        std::pair<int, int> Coordinates{0, 0};
    };

    /// Played in array order; a wave whose asset could not be read is left out (the cache logs it).
    const std::vector<const WaveData*>& Waves() const { return _waves; }
    /// DreamEssence paid when the last wave is cleared.
    int NightReward() const { return _nightReward; }
    /// Percent added to every enemy's maximum health on this night.
    float ProgressionMultiplier() const { return _progressionMultiplier; }
    /// In array order: the k-th Portal record is the board's k-th portal.
    const std::vector<CellInfo>& CellInfos() const { return _cellInfos; }
    /// The editing grid's size; it does not bound the board.
    int Rows() const { return _rows; }
    int Columns() const { return _columns; }

    /// The records, in array order, that name a cell of a board of `columns` x `rows` playing cells
    /// plus its gate cell; every other record is logged with the asset's name and left out.
    std::vector<CellInfo> CellInfosOn(int columns, int rows) const;

    /// Reads "Waves" (WaveData names), "NightReward", "ProgressionMultiplier", "Rows", "Columns" and
    /// "CellInfos" (objects with "Type", a CellType name or value, and "Coordinates", [column, row]).
    /// Missing members keep their defaults; a night without waves is logged with the asset's name.
    friend void from_json(const nlohmann::json& json, NightData& night);

private:
    std::string _name;
    std::vector<const WaveData*> _waves;
    int _nightReward = 0;
    float _progressionMultiplier = 0;
    int _rows = 3;
    int _columns = 3;
    std::vector<CellInfo> _cellInfos;
};
