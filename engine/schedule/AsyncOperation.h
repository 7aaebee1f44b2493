#pragma once

#include "engine/events/Event.h"

namespace engine {

/// Progress of a scene load or unload: Progress runs from 0 to 0.9 while the scene is prepared and
/// becomes 1 with IsDone. OnCompleted is raised once, when it is done; Failed tells a load whose
/// scene could not be built.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }
    Event<> OnCompleted;

    void SetProgress(float progress) { _progress = progress; }
    void Complete(bool failed = false) {
        if (_done) return;
        _failed = failed;
        _progress = 1;
        _done = true;
        OnCompleted.Invoke();
    }

private:
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
};

} // namespace engine
