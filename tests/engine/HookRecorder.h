/*
 * Lets a test check the order in which components receive their hooks. Overrides append to a
 * journal that the caller owns and several recorders can share; the create, update, disable and
 * destroy hooks then run an optional action.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace enginetest {

/// A component that writes "<label>:<hook>" into a shared journal for every hook it receives.
class HookRecorder : public engine::Component {
public:
    HookRecorder(std::vector<std::string>& journal, std::string label, int order = 0)
        : _journal(journal), _label(std::move(label)), _order(order) {}

    int ExecutionOrder() const override { return _order; }
    std::function<void()> OnCreateAction;
    std::function<void()> OnUpdateAction;
    std::function<void()> OnDisableAction;
    std::function<void()> OnDestroyAction;

protected:
    void OnCreate() override {
        // The entry is written before the action runs, so hooks that the action sets off on other
        // recorders appear after this one in the journal.
        Note("create");
        if (OnCreateAction) OnCreateAction();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override {
        Note("update");
        if (OnUpdateAction) OnUpdateAction();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override {
        Note("disable");
        if (OnDisableAction) OnDisableAction();
    }
    void OnDestroy() override {
        Note("destroy");
        if (OnDestroyAction) OnDestroyAction();
    }

private:
    void Note(const char* hook) { _journal.push_back(_label + ":" + hook); }
    // Held by reference, so the journal must outlive the recorder.
    std::vector<std::string>& _journal;
    std::string _label;
    int _order;
};

} // namespace enginetest
