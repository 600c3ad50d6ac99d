#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stopgo::frame {

// Named saved games in the games platform's cloud. Every failure comes back through the callback.
class IPlatformCloudSaveService {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IPlatformCloudSaveService() = default;
    virtual void Load(const std::string& fileName,
                      std::function<void(bool success, Bytes data)> callback) = 0;
    virtual void Save(const std::string& fileName, Bytes binaryData,
                      std::function<void(bool success)> callback) = 0;
    virtual void Delete(const std::string& fileName, std::function<void(bool success)> callback) = 0;
};

} // namespace stopgo::frame
