/*
 * Turns each report into a named event with JSON properties and hands it to the sink. The ordered
 * JSON type keeps keys as inserted, so the level or labels added to a finish report come after
 * completed and score. Scores pass through ScoreOf and optional labels through LabelsOf on the
 * way.
 */
#include "Analytics/AnalyticsService.h"

#include "engine/log/Log.h"
#include "engine/storage/AnalyticsSink.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>

namespace {

using Json = nlohmann::ordered_json;

// Absent labels leave no gap: "A", none, "C" gives ["A", "C"], and none at all gives an empty
// array. A label holding an empty text still counts as passed.
Json LabelsOf(std::initializer_list<const AnalyticsService::Label*> labels) {
    Json passed = Json::array();
    for (const auto* label : labels)
        if (label->has_value()) passed.push_back(**label);
    return passed;
}

/// Whole scores go out as integers; others as the shortest decimal that reads back as the same
/// float, so 0.1f is sent as 0.1 and not as its double expansion.
Json ScoreOf(float score) {
    constexpr float LargestExactWhole = 9007199254740992.0f; // 2^53
    // 3.0f leaves here as 3, while 2.5f goes on to the decimal path. The bound also keeps the cast
    // inside the range of std::int64_t, outside which it would be undefined.
    if (std::isfinite(score) && std::trunc(score) == score && std::fabs(score) <= LargestExactWhole)
        return static_cast<std::int64_t>(score);
    if (!std::isfinite(score)) return Json(static_cast<double>(score)); // JSON has no such number: null
    // The float 0.1f formats as "0.1", and parsing that gives the double nearest 0.1; a direct
    // cast would give about 0.100000001.
    return std::stod(fmt::format("{}", score));
}

Json FinishedProperties(bool completed, float score) {
    return Json{{"completed", completed}, {"score", ScoreOf(score)}};
}

} // namespace

void AnalyticsService::ReportGameStarted(const std::string& level) {
    _sink.Send("GameStarted", Json{{"level", level}});
}

// Only the third label has a default, so a call with a single text selects the level overload.
void AnalyticsService::ReportGameStarted(const Label& label1, const Label& label2, const Label& label3) {
    _sink.Send("GameStarted", Json{{"labels", LabelsOf({&label1, &label2, &label3})}});
}

void AnalyticsService::ReportGameFinished(bool completed, float score, const std::string& level) {
    Json properties = FinishedProperties(completed, score);
    properties["level"] = level;
    _sink.Send("GameFinished", std::move(properties));
}

void AnalyticsService::ReportGameFinished(bool completed, float score, const Label& label1, const Label& label2,
                                          const Label& label3) {
    Json properties = FinishedProperties(completed, score);
    properties["labels"] = LabelsOf({&label1, &label2, &label3});
    _sink.Send("GameFinished", std::move(properties));
}

void AnalyticsService::ReportUpgrade(const std::string& category, const std::string& upgrade, std::int32_t level) {
    _sink.Send("Upgrade", Json{{"category", category}, {"upgrade", upgrade}, {"level", level}});
}

void AnalyticsService::ReportUpgrade(const std::string& upgrade, std::int32_t level) {
    _sink.Send("Upgrade", Json{{"upgrade", upgrade}, {"level", level}});
}

void AnalyticsService::ReportCustomEvent(const std::string& eventName, const nlohmann::ordered_json& properties) {
    if (!properties.is_null() && !properties.is_object()) {
        engine::Log::ErrorF("The analytics event {} was not sent: its properties are not an object", eventName);
        return;
    }
    _sink.Send(eventName, properties);
}
