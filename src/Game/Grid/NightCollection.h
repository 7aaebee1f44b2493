#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class NightData;

/// The game's chapters ("capitols") and their nights (data asset "NightCollection"), chapter 0
/// first. Read-only at run time.
class NightCollection {
public:
    struct Capitol {
        /// The chapter's display name.
        std::string Name;
        /// Night 0 first. A night whose asset could not be read keeps its slot as null, so the
        /// nights after it keep their indices.
        std::vector<const NightData*> Nights;
    };

    int CapitolCount() const { return static_cast<int>(_capitols.size()); }
    /// The chapter, or null for an index below 0 or at or past the count (a damaged save can name one).
    const Capitol* GetCapitol(int capitolIndex) const;
    /// The night, or null when the chapter is null or the night index is below 0 or at or past its count.
    const NightData* GetNight(int capitolIndex, int nightIndex) const;

    /// Reads "Capitols": objects with "Name" and "Nights" (NightData names). A collection or a
    /// chapter without nights is logged with the asset's name.
    friend void from_json(const nlohmann::json& json, NightCollection& collection);

private:
    std::vector<Capitol> _capitols;
};
