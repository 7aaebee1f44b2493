#include "Framework/DisposablesList.h"

#include <stdexcept>

namespace Framework {

DisposablesList::DisposablesList() : _disposables(std::make_shared<List>()) {}

DisposablesList::DisposablesList(std::shared_ptr<List> list) : _disposables(std::move(list)) {
    if (!_disposables) throw std::invalid_argument("Value cannot be null. (Parameter 'disposables')");
}

void DisposablesList::Add(std::shared_ptr<engine::IDisposable> disposable) {
    _disposables->push_back(std::move(disposable));
}

void DisposablesList::Dispose() {
    // By index: a disposable may add to the list while it is disposed.
    for (std::size_t i = 0; i < _disposables->size(); ++i) {
        std::shared_ptr<engine::IDisposable> disposable = (*_disposables)[i];
        if (disposable) disposable->Dispose();
    }
    _disposables->clear();
}

} // namespace Framework
