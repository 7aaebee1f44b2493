#pragma once

#include "engine/events/IDisposable.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Framework {

/// A list of disposables disposed together, in the order added; entries may be null.
class DisposablesList : public engine::IDisposable {
public:
    using List = std::vector<std::shared_ptr<engine::IDisposable>>;

    /// A new empty list.
    DisposablesList();
    /// Works on `list` itself, not a copy: the caller and this object share it. Null throws
    /// std::invalid_argument naming "disposables".
    explicit DisposablesList(std::shared_ptr<List> list);

    std::size_t Count() const { return _disposables->size(); }
    /// Appends `disposable`; null is kept and skipped by Dispose.
    void Add(std::shared_ptr<engine::IDisposable> disposable);
    /// Appends each argument in order.
    template <class... Disposables>
    requires(std::is_convertible_v<Disposables, std::shared_ptr<engine::IDisposable>>&&...) void AddRange(
        Disposables&&... disposables) {
        (Add(std::forward<Disposables>(disposables)), ...);
    }
    /// Disposes every non-null entry in list order, then empties the list. An error of one entry
    /// propagates at once: the later ones are not disposed and the list keeps them all.
    void Dispose() override;

private:
    std::shared_ptr<List> _disposables;
};

} // namespace Framework
