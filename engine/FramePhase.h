#pragma once

namespace engine {

/// The phases of one frame, in the order the engine runs them. This is the only place the order is
/// written; everything else refers to it.
enum class FramePhase {
    Input,           ///< the platform's touches and focus changes, in the order they happened
    SceneOperations, ///< requested scene loads and unloads advance
    Start,           ///< pending OnStart calls: kept objects, then scenes in load order, then hierarchy
    PhysicsSteps,    ///< fixed 0.02 s steps of scaled time: PhysicsUpdate, then collider moves and triggers
    Update,          ///< Update of every started, enabled component in active objects
    Routines,        ///< routines and tasks resume
    Invocations,     ///< named invocations whose delay has passed
    Tweens,          ///< tweens advance
    LateUpdate,      ///< LateUpdate of every started component
    Render,          ///< the frame is drawn
    EndOfFrame,      ///< routines waiting for the end of the frame resume, then pending destructions
};

} // namespace engine
