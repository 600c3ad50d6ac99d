#pragma once

namespace stopgo::frame {

// Takes save requests: the save coordinator writes the record once after any number of requests
// (at most once a frame), so a change asks for a save without paying for one.
class ISaveRequestHandler {
public:
    virtual ~ISaveRequestHandler() = default;
    virtual void RequestSave() = 0;
};

} // namespace stopgo::frame
