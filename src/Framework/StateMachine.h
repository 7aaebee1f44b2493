#pragma once

#include "engine/events/EventStream.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Framework {

/// An enumeration whose members can be named in messages. C++ cannot name enumeration members by
/// itself, so every state and action enumeration of a machine comes with a `ToString(value)` found by
/// argument-dependent lookup: a free function in the enumeration's namespace, or a friend function of
/// the class that declares the enumeration. It returns the member's name as written in code.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
};

/// The base of the game's state machines: a component holding a graph of state nodes that a subclass
/// builds, the current node, and two streams announcing every state left and every state entered.
///
/// `TState` and `TAction` are enumerations whose member of value 0 is the default state and the
/// default action; `TOwner` is the concrete machine class deriving from this one. Records of
/// creation and destruction carry the defaults. Delivery is synchronous.
///
/// Re-entry: an enter subscriber may act on the machine; that nested transition runs to its end
/// (both records delivered) before the outer transition reaches its remaining enter subscribers.
/// While the exit record of a transition or of the destruction is being delivered the machine is
/// between states, so acting, creating or destroying it from an exit subscriber is refused and
/// logged; the announced states then always match the machine's real one.
template <NamedEnum TState, NamedEnum TAction, class TOwner> class StateMachine : public engine::Component {
public:
    /// One node of the graph. Nodes are owned by the machine that created them and are identified
    /// by their address: several nodes may carry the same state.
    class StateConfig {
    public:
        using Connection = std::pair<TAction, StateConfig*>;

        explicit StateConfig(TState state) : _state(state) {}
        StateConfig(const StateConfig&) = delete;
        StateConfig& operator=(const StateConfig&) = delete;

        /// The state this node stands for.
        TState State() const { return _state; }
        /// Outgoing transitions in the order they were permitted, duplicates included.
        const std::vector<Connection>& Connections() const { return _connections; }
        /// Lets `action` lead to `target` (possibly this node); no check for duplicates. Returns this
        /// node, so permits can be chained.
        StateConfig& Permit(TAction action, StateConfig& target) {
            _connections.emplace_back(action, &target);
            return *this;
        }
        /// The target of the first connection for `action`, or null when the node does not permit it.
        StateConfig* CanAct(TAction action) const {
            for (const auto& [permitted, target] : _connections)
                if (permitted == action) return target;
            return nullptr;
        }

    private:
        TState _state;
        std::vector<Connection> _connections;
    };

    /// The four members every record carries: the machine, the states left and entered, the action.
    class TransitionRecord {
    public:
        TransitionRecord(TOwner& owner, TState from, TState to, TAction reason)
            : _owner(&owner), _from(from), _to(to), _reason(reason) {}
        /// The machine that moved, as its concrete class.
        TOwner& Owner() const { return *_owner; }
        TState From() const { return _from; }
        TState To() const { return _to; }
        TAction Reason() const { return _reason; }

    private:
        TOwner* _owner;
        TState _from;
        TState _to;
        TAction _reason;
    };

    /// Published on every entry: `From` is the default state for the creation record.
    class StateEnter : public TransitionRecord {
    public:
        using TransitionRecord::TransitionRecord;
    };

    /// Published on every exit: `To` is the default state for the destruction record.
    class StateExit : public TransitionRecord {
    public:
        using TransitionRecord::TransitionRecord;
    };

    /// Builds a fresh graph and moves to its initial node; publishes only an enter record (From the
    /// default state, Reason the default action). On a created machine the old graph is dropped
    /// without an exit record. Refused and logged from an exit subscriber of this machine.
    virtual void CreateMachine();
    /// Publishes only an exit record (To the default state, Reason the default action), then leaves
    /// the machine not created and drops its graph. Does nothing on a machine that is not created;
    /// refused and logged from an exit subscriber of this machine.
    virtual void DestroyMachine();

    /// Moves along the first connection of the current node permitting `action`: the exit record is
    /// delivered while the old node is current, the enter record after the switch. False, with
    /// nothing changed or published, when the node does not permit it or the machine is not created.
    bool TryAct(TAction action);
    /// TryAct, or throws std::logic_error "Cannot act on {action} from state {state}".
    void Act(TAction action);

    /// The current node's state; the default state while the machine is not created.
    TState CurrentState() const { return _config ? _config->State() : TState{}; }
    /// Whether a current node exists.
    bool Created() const { return _config != nullptr; }
    /// The current node, or null while not created; valid until the next CreateMachine or
    /// DestroyMachine.
    const StateConfig* Config() const { return _config; }

    /// Every entry, creation included. No replay: a subscriber receives only later records.
    const engine::EventStream<StateEnter>& StateEnterObs() const { return _enterObs; }
    /// Every exit, destruction included. No replay: a subscriber receives only later records.
    const engine::EventStream<StateExit>& StateExitObs() const { return _exitObs; }

    /// The first node of the current graph (in creation order) carrying `state`, or null; null
    /// while the machine is not created.
    const StateConfig* TryGetState(TState state) const;

protected:
    /// A new node for `state`, owned by the machine. Only for Build.
    StateConfig& Create(TState state);
    /// Creates the nodes with Create, links them with Permit and returns the initial node.
    virtual StateConfig& Build() = 0;

private:
    void SetState(TAction action, StateConfig& target);
    /// True, after logging that `request` is refused, while an exit record of this machine is
    /// being delivered.
    template <class Describe> bool RefuseWhileLeaving(Describe request) const;
    TOwner& Self() { return static_cast<TOwner&>(*this); }

    std::vector<std::unique_ptr<StateConfig>> _states;
    StateConfig* _config = nullptr;
    int _exitDeliveries = 0;
    engine::EventStream<StateEnter> _enterObs;
    engine::EventStream<StateExit> _exitObs;
};

template <NamedEnum TState, NamedEnum TAction, class TOwner>
void StateMachine<TState, TAction, TOwner>::CreateMachine() {
    if (RefuseWhileLeaving([] { return "create the machine"; })) return;
    // The new nodes are appended after the old graph, which stays whole until Build has succeeded.
    const auto oldNodes = static_cast<std::ptrdiff_t>(_states.size());
    StateConfig& initial = Build();
    _states.erase(_states.begin(), _states.begin() + oldNodes);
    _config = &initial;
    _enterObs.Publish(StateEnter(Self(), TState{}, initial.State(), TAction{}));
}

template <NamedEnum TState, NamedEnum TAction, class TOwner>
void StateMachine<TState, TAction, TOwner>::DestroyMachine() {
    if (!_config || RefuseWhileLeaving([] { return "destroy the machine"; })) return;
    ++_exitDeliveries;
    _exitObs.Publish(StateExit(Self(), _config->State(), TState{}, TAction{}));
    --_exitDeliveries;
    _config = nullptr;
    _states.clear();
}

template <NamedEnum TState, NamedEnum TAction, class TOwner>
bool StateMachine<TState, TAction, TOwner>::TryAct(TAction action) {
    if (!_config) return false;
    if (RefuseWhileLeaving([action] { return fmt::format("act on {0}", ToString(action)); })) return false;
    StateConfig* target = _config->CanAct(action);
    if (!target) return false;
    SetState(action, *target);
    return true;
}

template <NamedEnum TState, NamedEnum TAction, class TOwner>
void StateMachine<TState, TAction, TOwner>::Act(TAction action) {
    if (TryAct(action)) return;
    throw std::logic_error(fmt::format("Cannot act on {0} from state {1}", ToString(action), ToString(CurrentState())));
}

template <NamedEnum TState, NamedEnum TAction, class TOwner>
auto StateMachine<TState, TAction, TOwner>::TryGetState(TState state) const -> const StateConfig* {
    if (!_config) return nullptr;
    for (const auto& node : _states)
        if (node->State() == state) return node.get();
    return nullptr;
}

template <NamedEnum TState, NamedEnum TAction, class TOwner>
auto StateMachine<TState, TAction, TOwner>::Create(TState state) -> StateConfig& {
    _states.push_back(std::make_unique<StateConfig>(state));
    return *_states.back();
}

template <NamedEnum TState, NamedEnum TAction, class TOwner>
void StateMachine<TState, TAction, TOwner>::SetState(TAction action, StateConfig& target) {
    const TState from = CurrentState();
    const TState to = target.State();
    ++_exitDeliveries;
    _exitObs.Publish(StateExit(Self(), from, to, action));
    --_exitDeliveries;
    _config = &target;
    // Only values from here on: an enter subscriber may rebuild or destroy the graph.
    _enterObs.Publish(StateEnter(Self(), from, to, action));
}

template <NamedEnum TState, NamedEnum TAction, class TOwner>
template <class Describe>
bool StateMachine<TState, TAction, TOwner>::RefuseWhileLeaving(Describe request) const {
    if (_exitDeliveries == 0) return false;
    engine::Log::ErrorF("Cannot {0} while the state machine is leaving state {1}: an exit subscriber may not "
                        "change the machine",
                        request(), ToString(CurrentState()));
    return true;
}

} // namespace Framework
