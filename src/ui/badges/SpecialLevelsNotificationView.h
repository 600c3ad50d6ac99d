#pragma once

#include "ui/badges/NotificationView.h"

namespace stopgo::ui {

// Shown while new bonus or challenge levels wait. It refreshes only when its tab bar asks (when the
// bar is shown and at every screen change).
class SpecialLevelsNotificationView final : public NotificationView {
public:
    using NotificationView::NotificationView;

protected:
    bool CheckState() const override;
};

} // namespace stopgo::ui
