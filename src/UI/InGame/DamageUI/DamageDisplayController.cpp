/*
 * Serves requests for floating numbers from one pool of elements per graphic type. A request
 * checks that the type has a pool, tops up its free queue by creating or recycling an element,
 * then moves the element at the head of the queue to the in-use list and plays it. When the
 * element ends, its OnEnd event brings it back to the tail of the free queue of its type. Both
 * lists hold weak handles, so an entry whose element is gone is skipped rather than followed.
 */
#include "UI/InGame/DamageUI/DamageDisplayController.h"

#include "UI/InGame/DamageUI/SceneGraphicElement.h"
#include "UI/InGame/DamageUI/VisualScreenGraphicElementsHolder.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace UI {

namespace {

/// A free queue keeps this many elements before the pool creates or recycles another.
constexpr std::size_t FreeReserve = 2;

int Index(GraphicType type) { return static_cast<int>(type); }

} // namespace

// The holder is kept as a plain pointer and read again at later requests, so it must outlive its
// use here.
void DamageDisplayController::SetElementDataHolder(const VisualScreenGraphicElementsHolder* holder) {
    _elementDataHolder = holder;
    ResetPools();
}

// Without a holder there are no pools at all, and HasPool then turns down every request.
void DamageDisplayController::ResetPools() {
    const std::size_t models = _elementDataHolder ? static_cast<std::size_t>(_elementDataHolder->GetModelsCount()) : 0;
    _freeElemets.assign(models, {});
    _spawnedElementsCount.assign(models, 0);
}

// The holder may be set before or after creation: whichever comes last sizes the pools from the
// holder known by then.
void DamageDisplayController::OnCreate() { ResetPools(); }

void DamageDisplayController::RequestGraphicElement(engine::Transform& target, GraphicType type,
                                                    const std::string& text) {
    // The position is read once, here, so the number does not follow a target that moves on.
    RequestGraphicElement(target.Position(), type, text);
}

void DamageDisplayController::RequestGraphicElement(engine::Vector2 position, GraphicType type,
                                                    const std::string& text) {
    if (!HasPool(type)) {
        engine::Log::ErrorF("'{}' has no model for graphic type {}; \"{}\" is not shown", GetGameObject().Name(),
                            Index(type), text);
        return;
    }
    MakeAvailable(type);
    // Handles at the head whose element no longer exists are dropped, so the front is either a
    // live element or the queue is empty.
    std::deque<ElementHandle>& queue = FreeQueue(Index(type));
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) {
        engine::Log::ErrorF("'{}' has no element of graphic type {} to show \"{}\" (at most {} allowed)",
                            GetGameObject().Name(), Index(type), text, _elementDataHolder->GetMaxCount(type));
        return;
    }
    SceneGraphicElement& element = *queue.front().Get();
    queue.pop_front();
    // The element must be listed as in use before it plays: if none of its effects starts, Play
    // raises OnEnd at once, and HandleElementEnded has to find the entry to remove it. Listed
    // afterwards, it would stand in both lists.
    _inUseElements.push_back(element.GetWeakAs<SceneGraphicElement>());
    if (!text.empty())
        if (auto* label = element.GetGameObject().GetComponent<engine::Text>()) label->SetText(text);
    element.Play(position);
    // The newest number is drawn over the others.
    engine::GameObject& object = element.GetGameObject();
    object.SetSiblingIndex(static_cast<int>(GetGameObject().ChildCount()) - 1);
}

// The code behind a request indexes the pools without checking, so this range test has to come
// first.
bool DamageDisplayController::HasPool(GraphicType type) const {
    const int index = Index(type);
    return _elementDataHolder && index >= 0 && index < static_cast<int>(_freeElemets.size()) &&
           _elementDataHolder->Find(type);
}

// Adds at most one element per call. With a maximum of 10 and all 10 playing, the oldest is
// stopped and taken again. With 9 playing and 1 free, the oldest is stopped too, since 1 is below
// the reserve of 2; the request then plays the element that was already free, and the stopped one
// waits behind it.
void DamageDisplayController::MakeAvailable(GraphicType type) {
    const int index = Index(type);
    if (FreeQueue(index).size() >= FreeReserve) return;
    if (_spawnedElementsCount[static_cast<std::size_t>(index)] < _elementDataHolder->GetMaxCount(type))
        CreateElement(type);
    else RecycleOldest(type);
}

void DamageDisplayController::CreateElement(GraphicType type) {
    const int index = Index(type);
    // Counted before the model is built, so a failed attempt also uses up a place: a broken model
    // is tried no more often than the type's maximum.
    ++_spawnedElementsCount[static_cast<std::size_t>(index)];
    const std::string model = _elementDataHolder->GetModel(type);
    engine::GameObject* made = EngineRef().Instantiate(model, &GetGameObject());
    auto* element = made ? made->GetComponent<SceneGraphicElement>() : nullptr;
    if (!element) {
        engine::Log::ErrorF("'{}': the model \"{}\" of graphic type {} made no SceneGraphicElement",
                            GetGameObject().Name(), model, index);
        if (made) EngineRef().Destroy(*made);
        return;
    }
    // Init comes before the element enters the queue because its ID is what later leads it back to
    // the right pool.
    element->Init(index, _elementDataHolder->GetEffects(type));
    // Subscribed once per element; the subscription serves every later reuse.
    element->OnEnd.Subscribe(*this, [this](SceneGraphicElement& ended) { HandleElementEnded(ended); });
    FreeQueue(index).push_back(element->GetWeakAs<SceneGraphicElement>());
}

void DamageDisplayController::RecycleOldest(GraphicType type) {
    const int index = Index(type);
    // Elements are appended as they are taken, so the first match from the front is the oldest of
    // its type.
    auto oldest = std::find_if(_inUseElements.begin(), _inUseElements.end(),
                               [index](const ElementHandle& element) { return element && element->GetID() == index; });
    // A pool of fewer than two elements may have none in use; the request then takes a free one.
    if (oldest == _inUseElements.end()) return;
    // The reference is taken first because erasing invalidates the iterator. StopForReplay then
    // raises OnEnd, and HandleElementEnded puts the element into the free queue.
    SceneGraphicElement& element = *oldest->Get();
    _inUseElements.erase(oldest);
    element.StopForReplay();
}

void DamageDisplayController::HandleElementEnded(SceneGraphicElement& element) {
    auto used = std::find_if(_inUseElements.begin(), _inUseElements.end(),
                             [&element](const ElementHandle& handle) { return handle.Get() == &element; });
    // Nothing is found for a recycled element, since RecycleOldest has already removed its entry.
    if (used != _inUseElements.end()) _inUseElements.erase(used);
    FreeQueue(element.GetID()).push_back(element.GetWeakAs<SceneGraphicElement>());
}

std::vector<SceneGraphicElement*> DamageDisplayController::InUseElements() const {
    std::vector<SceneGraphicElement*> elements;
    for (const ElementHandle& element : _inUseElements)
        if (element) elements.push_back(element.Get());
    return elements;
}

std::vector<SceneGraphicElement*> DamageDisplayController::FreeElements(GraphicType type) const {
    std::vector<SceneGraphicElement*> elements;
    const int index = Index(type);
    if (index < 0 || index >= static_cast<int>(_freeElemets.size())) return elements;
    for (const ElementHandle& element : _freeElemets[static_cast<std::size_t>(index)])
        if (element) elements.push_back(element.Get());
    return elements;
}

// Counts attempts to create an element, including those whose model failed.
int DamageDisplayController::SpawnedCount(GraphicType type) const {
    const int index = Index(type);
    return index >= 0 && index < static_cast<int>(_spawnedElementsCount.size())
               ? _spawnedElementsCount[static_cast<std::size_t>(index)]
               : 0;
}

} // namespace UI
