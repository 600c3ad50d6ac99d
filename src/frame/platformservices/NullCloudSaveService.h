#pragma once

#include "frame/platformservices/IPlatformCloudSaveService.h"

namespace stopgo::frame {

// Has no cloud: every operation calls back failure at once (Load without data).
class NullCloudSaveService final : public IPlatformCloudSaveService {
public:
    void Load(const std::string&, std::function<void(bool, Bytes)> callback) override {
        if (callback) {
            callback(false, {});
        }
    }
    void Save(const std::string&, Bytes, std::function<void(bool)> callback) override { Fail(callback); }
    void Delete(const std::string&, std::function<void(bool)> callback) override { Fail(callback); }

private:
    static void Fail(const std::function<void(bool)>& callback) {
        if (callback) {
            callback(false);
        }
    }
};

} // namespace stopgo::frame
