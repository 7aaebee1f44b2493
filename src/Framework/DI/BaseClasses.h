#pragma once

#include <tuple>

namespace DI {

/// The public base classes of T that the container may hand T out as, listed as `Types`, a std::tuple of
/// them (direct bases only; each base declares its own). C++ cannot list a class's bases, so a class whose
/// instances are registered under an interface or a base class, or handed out as one, specialises this in
/// its own header, right after the class, so that every file that names the class sees the same list:
///
///     template <> struct DI::BaseClasses<Game::Wallet> { using Types = std::tuple<Game::IWallet>; };
///
/// A class registered under its own class only, and components injected through `engine::Component`,
/// need nothing here. A base declared twice along different paths of a non-virtual diamond is reached
/// through the first declared path.
template <class T> struct BaseClasses { using Types = std::tuple<>; };

} // namespace DI
