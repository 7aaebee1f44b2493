#include "Framework/Save/StampText.h"

#include "engine/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace {

/// "YYYY-MM-DDTHH:MM:SS" comes before the fraction.
constexpr std::size_t FractionDot = 19;
constexpr std::size_t FractionDigits = 7;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// The same text with a fraction of exactly seven digits, as the engine's reader wants it.
std::optional<std::string> WithSevenDigitFraction(std::string text) {
    if (text.size() <= FractionDot) return std::nullopt;
    if (text[FractionDot] != '.') return text.insert(FractionDot, "." + std::string(FractionDigits, '0'));
    std::size_t end = FractionDot + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    std::size_t digits = end - FractionDot - 1;
    if (digits < 1 || digits > FractionDigits) return std::nullopt;
    return text.insert(end, std::string(FractionDigits - digits, '0'));
}

} // namespace

std::string StampText::Write(const engine::DateTime& moment) {
    std::string iso = moment.ToIso8601();
    std::size_t fractionEnd = FractionDot + 1 + FractionDigits;
    std::size_t lastKept = iso.find_last_not_of('0', fractionEnd - 1);
    // Keep the digits up to the last non-zero one; when they are all zero, drop the dot as well.
    std::size_t keepUntil = lastKept == FractionDot ? FractionDot : lastKept + 1;
    iso.erase(keepUntil, fractionEnd - keepUntil);
    return nlohmann::json(iso).dump();
}

std::optional<engine::DateTime> StampText::Read(const std::string& text) {
    nlohmann::json json;
    try {
        json = engine::BoundedJson::Parse<nlohmann::json>(text);
    } catch (const std::exception&) {
        return std::nullopt; // no stamp, which the caller reports
    }
    if (!json.is_string()) return std::nullopt;
    auto normalised = WithSevenDigitFraction(json.get<std::string>());
    if (!normalised) return std::nullopt;
    return engine::DateTime::ParseIso8601(*normalised);
}
