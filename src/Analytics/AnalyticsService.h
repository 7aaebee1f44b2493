#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class AnalyticsSink;
}

/// The one port through which the match and the menus report to analytics. Each call sends one
/// event to the engine's sink, which appends it as one line of `analytics.jsonl`. Calls are
/// fire-and-forget: nothing is returned and nothing in the game changes. The service holds only a
/// reference to the sink, so a caller makes one where it reports (from its engine's sink), and the
/// sink must outlive it.
class AnalyticsService {
public:
    /// Optional dimension label; one that is not passed is left out of the event.
    using Label = std::optional<std::string>;

    explicit AnalyticsService(engine::AnalyticsSink& sink) : _sink(sink) {}

    /// "GameStarted" with {"level": level}.
    void ReportGameStarted(const std::string& level);
    /// "GameStarted" with {"labels": [the labels passed, in order]}.
    void ReportGameStarted(const Label& label1, const Label& label2, const Label& label3 = std::nullopt);
    /// "GameFinished" with {"completed", "score", "level"}. A whole score is written without a
    /// fraction (2, not 2.0).
    void ReportGameFinished(bool completed, float score, const std::string& level);
    /// "GameFinished" with {"completed", "score", "labels": [the labels passed, in order]}.
    void ReportGameFinished(bool completed, float score, const Label& label1, const Label& label2,
                            const Label& label3 = std::nullopt);
    /// "Upgrade" with {"category", "upgrade", "level"}.
    void ReportUpgrade(const std::string& category, const std::string& upgrade, std::int32_t level);
    /// "Upgrade" with {"upgrade", "level"}: a purchase without a category.
    void ReportUpgrade(const std::string& upgrade, std::int32_t level);
    /// An event named `eventName` carrying `properties` (a JSON object of text keys to values, in
    /// the order given; null stands for none). Anything but an object is logged and not sent.
    void ReportCustomEvent(const std::string& eventName, const nlohmann::ordered_json& properties);

private:
    engine::AnalyticsSink& _sink;
};
