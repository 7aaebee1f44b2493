#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

struct MenuPageTag;

/// A full-screen menu panel on its page's root object, named by its tag. Its controller shows and
/// hides it; the object's activity is its visible state.
class BaseMenuPage : public engine::Component {
public:
    /// Raised with the page after every Show and Hide.
    engine::Event<BaseMenuPage&> StateChanged;

    /// The page's identity; null for a page without a tag.
    const MenuPageTag* Tag() const { return _tag; }
    void SetTag(const MenuPageTag* tag) { _tag = tag; }
    /// The page component is active and enabled.
    bool Visible() const { return IsActiveAndEnabled(); }

    /// Activates the page's object, then raises StateChanged. Subclasses call this first. The base
    /// ignores `instant` (the controller always passes true).
    virtual void Show(bool instant);
    /// Deactivates the page's object, then raises StateChanged. Subclasses call this first.
    virtual void Hide(bool instant);

    /// The first page of the loaded scenes (inactive ones included) tagged `entryMenuTag`, in
    /// `page`; false and null when none. Throws std::invalid_argument naming "entryMenuTag" for no
    /// tag.
    static bool TryGetMenuPage(engine::Engine& engine, const MenuPageTag* entryMenuTag, BaseMenuPage*& page);

private:
    const MenuPageTag* _tag = nullptr;
};
