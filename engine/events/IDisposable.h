#pragma once

namespace engine {

/// Something that holds a resource or a subscription and lets it go on Dispose.
/// Dispose may be called more than once; every call after the first does nothing.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine
