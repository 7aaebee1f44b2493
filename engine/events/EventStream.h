#pragma once

#include "engine/events/Event.h"

#include <memory>

namespace engine {

/// A stream of records with no replay: a subscriber receives only what is published after it
/// subscribed. Where() gives a filtered view whose subscribers see only matching records.
template <class T> class EventStream {
public:
    using Predicate = std::function<bool(const T&)>;

    /// A filtered view of a stream; cheap to copy, and safe to keep after the stream is gone.
    class Filtered {
    public:
        Filtered(std::weak_ptr<Event<const T&>> source, Predicate predicate)
            : _source(std::move(source)), _predicate(std::move(predicate)) {}
        Filtered Where(Predicate more) const {
            Predicate first = _predicate;
            return Filtered(_source, [first, more](const T& record) { return first(record) && more(record); });
        }
        [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) const {
            auto source = _source.lock();
            if (!source) return {};
            Predicate predicate = _predicate;
            return source->Subscribe([predicate, handler = std::move(handler)](const T& record) {
                if (predicate(record)) handler(record);
            });
        }
        void Subscribe(Component& owner, std::function<void(const T&)> handler) const {
            Subscribe(std::move(handler)).AddTo(owner);
        }

    private:
        std::weak_ptr<Event<const T&>> _source;
        Predicate _predicate;
    };

    EventStream() : _event(std::make_shared<Event<const T&>>()) {}

    void Publish(const T& record) const { _event->Invoke(record); }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) const {
        return _event->Subscribe(std::move(handler));
    }
    void Subscribe(Component& owner, std::function<void(const T&)> handler) const {
        Subscribe(std::move(handler)).AddTo(owner);
    }
    Filtered Where(Predicate predicate) const { return Filtered(_event, std::move(predicate)); }
    std::size_t SubscriberCount() const { return _event->Count(); }

private:
    std::shared_ptr<Event<const T&>> _event;
};

} // namespace engine
