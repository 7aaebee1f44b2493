/*
 * Turns the command line into a filled options struct or an exit code. Options are bound to fields
 * of the caller's struct, and the validators test the raw text before it is stored, so a bad value
 * ends as a parse error with one message and code 2. The window size and insets are only tested
 * here and stay text, so whoever uses them parses them again by the same rules.
 */
#include "ProgramOptions.h"

#include "OptionText.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <limits>

namespace {

constexpr int UsageError = 2;

/// The one rule for numbers on the command line: decimal digits only (no sign, no spaces, no
/// exponent), from 0 to `maximum`.
template <class Number> CLI::Validator WholeNumber(Number maximum) {
    const std::string expected = fmt::format("expected a whole number from 0 to {}", maximum);
    return CLI::Validator(
        [expected, maximum](std::string& text) -> std::string {
            // CLI11 takes an empty result as a pass and any other text as the error to show.
            return OptionText::Whole<Number>(text, 0, maximum) ? "" : expected;
        },
        "N");
}

CLI::Validator NotEmpty(const char* what) {
    const std::string expected = fmt::format("expected {}, not an empty text", what);
    return CLI::Validator([expected](std::string& text) { return text.empty() ? expected : std::string(); }, "");
}

// Takes the option as text, so that CLI11's own number conversion, which accepts forms such as a
// sign, plays no part. The check runs before the callback with the same range, so the callback
// stores a number and not nullopt. For a 32-bit unsigned field, 4294967295 passes and 4294967296
// is refused.
template <class Number>
void AddNumber(CLI::App& cli, const char* name, std::optional<Number>& target, const char* description) {
    constexpr Number Maximum = std::numeric_limits<Number>::max();
    cli.add_option_function<std::string>(
           name, [&target](const std::string& text) { target = OptionText::Whole<Number>(text, 0, Maximum); },
           description)
        ->check(WholeNumber(Maximum));
}

} // namespace

// When a code comes back, `options` may be partly filled, since options handled before the failing
// one can already be stored.
std::optional<int> ProgramOptions::Parse(int argc, char** argv, ProgramOptions& options) {
    CLI::App cli{"Nightgate"};
    cli.add_flag("--headless", options.Headless, "Open no window and no audio device; fixed 1/60 s frames");
    AddNumber(cli, "--frames", options.Frames, "Quit after N frames");
    cli.add_option("--data-dir", options.DataDir, "Folder for saves, preferences, log and analytics")
        ->check(NotEmpty("a folder"));
    cli.add_option("--assets", options.AssetsDir, "Folder of the game's assets")->check(NotEmpty("a folder"));
    cli.add_option("--window", options.Window, "The screen's size in pixels, WxH (default 720x1280)")
        ->check(CLI::Validator(
            [](std::string& text) { return OptionText::Window(text) ? "" : "expected WxH, such as 720x1280"; }, "WxH"));
    cli.add_option("--safe-area", options.SafeArea, "Insets of the screen's edges in pixels, L,T,R,B")
        ->check(CLI::Validator(
            [](std::string& text) { return OptionText::SafeArea(text) ? "" : "expected L,T,R,B, such as 0,60,0,40"; },
            "L,T,R,B"));
    cli.add_option("--screenshot", options.Screenshot, "Write the last frame to this PNG file on exit")
        ->check(NotEmpty("a file"));
    cli.add_option("--room", options.Room, "Start in this room (such as Game) in place of the start screen")
        ->check(NotEmpty("a room's name"));
    cli.add_option("--input", options.InputFile, "Replay the touches recorded in this file")->check(NotEmpty("a file"));
    cli.add_option("--record", options.RecordFile, "Record the run's touches to this file")->check(NotEmpty("a file"));
    AddNumber(cli, "--seed", options.Seed, "Seed every random draw (headless runs use 0 without it)");
    try {
        // CallForHelp is itself a ParseError, so its handler has to stand first; the other way
        // round, --help would print an error and return 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "nightgate: " << error.what() << "\nRun with --help to see the options.\n";
        return UsageError;
    }
    return std::nullopt;
}
