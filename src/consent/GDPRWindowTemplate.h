#pragma once

namespace stopgo::consent {

class GDPRWindowController;

// Builds the GDPR window's objects (kept across scene loads) and returns its controller.
class GDPRWindowTemplate {
public:
    static GDPRWindowController& Create();
};

} // namespace stopgo::consent
