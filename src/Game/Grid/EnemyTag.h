#pragma once

#include <nlohmann/json_fwd.hpp>

/// Names an enemy kind (data asset "EnemyTag"); only its identity matters.
class EnemyTag {
public:
    friend void from_json(const nlohmann::json&, EnemyTag&) {}
};
