/*
 * Forwards a pointer click to the callbacks registered through OnClick.
 */
#include "ui/widgets/BackgroundClickPanel.h"

namespace stopgo::ui {

void BackgroundClickPanel::OnPointerClick(platform::PointerEventData&) { _onClick.Invoke(); }

} // namespace stopgo::ui
