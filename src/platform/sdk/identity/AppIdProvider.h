#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace stopgo::platform {

// The device's application-identity provider: answers with an install id generated once and kept
// in <dataDir>/install_id (32 lower-case hexadecimal digits), on a later frame; the "identity"
// section of the developer settings makes it fail, answer an empty id or never answer. Without Open
// the id lives for the run only. Main thread only.
class AppIdProvider {
public:
    static constexpr const char* kFileName = "install_id";

    static void Open(const std::filesystem::path& dataDir);
    static void Tick();
    static std::size_t PendingAnswers();

    // Exactly one of the two callbacks runs, on a later Tick, unless the provider never answers.
    // onError's message is nullopt when the provider gives none.
    static void GetAppId(std::function<void(const std::string& id)> onSuccess,
                         std::function<void(const std::optional<std::string>& message)> onError);
};

} // namespace stopgo::platform
