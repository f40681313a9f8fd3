#pragma once

// Opens the device's share sheet, with a screenshot if asked. Only the newest screenshot is kept.

#include <filesystem>

#include "Service/ServiceBase.h"

namespace Zd::Service {

class SocialService : public ServiceBase<SocialService> {
public:
    static constexpr auto objectName = "SocialService__";

    // Without an image name no screenshot is taken.
    static void Share(const std::string& message, const std::string& url, const std::string& imageName);

    Subject<> shareFailed;

private:
    void Awake() override;
    Task<> ShareAsync(std::string message, std::string url, std::filesystem::path picture);
};

}  // namespace Zd::Service
