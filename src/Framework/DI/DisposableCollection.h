#pragma once

#include "engine/events/IDisposable.h"

#include <memory>
#include <vector>

namespace DI {

/// What one container build added, disposed together, last added first.
class DisposableCollection : public engine::IDisposable {
public:
    /// Keeps `disposable` for Dispose; null throws std::invalid_argument naming "disposable".
    void Add(std::shared_ptr<engine::IDisposable> disposable);
    /// Disposes every entry, last added first, each inside its own guard: an error is logged as an
    /// exception and the next entry is still disposed. Empty afterwards.
    void Dispose() override;

private:
    std::vector<std::shared_ptr<engine::IDisposable>> _stack;
};

} // namespace DI
