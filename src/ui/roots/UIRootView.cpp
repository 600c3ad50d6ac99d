/*
 * Creates the UI canvas object with five layers that fill it, and keeps references to them for the
 * accessors. Create sets up the canvas first, then the layers, and last adds the component that
 * records them all.
 */
#include "ui/roots/UIRootView.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/roots/UiCanvas.h"
#include "ui/widgets/UiKit.h"

namespace stopgo::ui {

using namespace platform;

UIRootView::UIRootView(platform::Canvas& canvas, RectTransform& screensRoot, RectTransform& tabBarRoot,
                       RectTransform& currencyPanelRoot, RectTransform& popupsRoot, RectTransform& vfxRoot)
    : _canvas(canvas), _screensRoot(screensRoot), _tabBarRoot(tabBarRoot),
      _currencyPanelRoot(currencyPanelRoot), _popupsRoot(popupsRoot), _vfxRoot(vfxRoot) {}

UIRootView& UIRootView::Create() {
    auto& object = GameObject::Create("UIRoot");
    auto& canvas = UiCanvas::Setup(object, kSortingOrder);
    Transform& root = object.GetTransform();
    // Creation order is drawing order: a later sibling covers an earlier one, so moving one of
    // these lines changes what appears on top.
    auto& screens = UiKit::Fill(root, "Screens");
    auto& tabBar = UiKit::Fill(root, "TabBarRoot");
    auto& currency = UiKit::Fill(root, "CurrencyPanelRoot");
    auto& popups = UiKit::Fill(root, "Popups");
    auto& vfx = UiKit::Fill(root, "VFX");
    return object.AddComponent<UIRootView>(canvas, screens, tabBar, currency, popups, vfx);
}

// This and the accessors below dereference without a check, so call them only while the canvas and
// its layers exist.
platform::Canvas& UIRootView::Canvas() const {
    return *_canvas;
}
RectTransform& UIRootView::ScreensRoot() const {
    return *_screensRoot;
}
RectTransform& UIRootView::TabBarRoot() const {
    return *_tabBarRoot;
}
RectTransform& UIRootView::CurrencyPanelRoot() const {
    return *_currencyPanelRoot;
}
RectTransform& UIRootView::PopupsRoot() const {
    return *_popupsRoot;
}
RectTransform& UIRootView::VFXRoot() const {
    return *_vfxRoot;
}

} // namespace stopgo::ui
