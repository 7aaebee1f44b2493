/*
 * Owns a stack of disposables and empties it from the back, guarding each call.
 */
#include "Framework/DI/DisposableCollection.h"

#include "engine/log/CallbackGuard.h"

#include <stdexcept>

namespace DI {

void DisposableCollection::Add(std::shared_ptr<engine::IDisposable> disposable) {
    if (!disposable) throw std::invalid_argument("Value cannot be null. (Parameter 'disposable')");
    _stack.push_back(std::move(disposable));
}

void DisposableCollection::Dispose() {
    while (!_stack.empty()) {
        // The entry leaves the stack before its Dispose runs, so a nested call to Dispose on this
        // collection cannot reach it again.
        std::shared_ptr<engine::IDisposable> top = std::move(_stack.back());
        _stack.pop_back();
        engine::CallbackGuard::Run("Dispose of a container registration", [&] { top->Dispose(); });
    }
}

} // namespace DI
