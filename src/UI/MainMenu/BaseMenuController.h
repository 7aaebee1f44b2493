#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <vector>

class BaseMenuPage;
struct MenuPageTag;

/// Keeps a stack of the pages opened so far, among the pages on its own object and below it:
/// opening a page hides the one on top and shows the new one, going back hides the top and shows
/// the one below. Shows nothing until something opens a page. A page deleted meanwhile leaves both
/// lists.
class BaseMenuController : public engine::Component {
public:
    /// Shows the first collected page tagged `pageTag` (identity) on top of the stack, after hiding
    /// the current top (which stays on the stack). With `force`, every page above the bottom one is
    /// popped and hidden first. Returns the page shown; null, with an info line in the log and
    /// nothing changed, when no page carries the tag.
    virtual BaseMenuPage* OpenPage(const MenuPageTag* pageTag, bool force);
    /// Pops and hides the top page and shows the one below, which it returns; null, with nothing
    /// changed, when fewer than two pages are open.
    virtual BaseMenuPage* GoBack();

    /// The pages collected at creation that still exist, in hierarchy order.
    std::vector<BaseMenuPage*> MenuPages() const;
    /// The open pages that still exist, bottom first; the last one is shown.
    std::vector<BaseMenuPage*> OpenPages() const;

protected:
    /// Collects every page on this object and below it (inactive ones included) and hides them all.
    void OnCreate() override;

private:
    BaseMenuPage* GetMenuPage(const MenuPageTag* tag) const;
    void DropDeletedPages();
    void CloseAllOpenPages();
    void HideAll();

    // Pages live on objects of their own, which the scene may delete between two frames.
    std::vector<engine::Weak<BaseMenuPage>> _menuPages;
    std::vector<engine::Weak<BaseMenuPage>> _openPages;
};
