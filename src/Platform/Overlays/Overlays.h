#pragma once

// What the device itself puts over the game: a sheet that asks, and a toast that tells. Their layouts are in
// assets/layouts/Device.

#include <functional>
#include <string>

namespace Platform {

struct Sheet {
    std::string title;
    std::string message;
    std::string note;
    std::string accept;
    // Empty for a sheet with one button.
    std::string decline;
    // The back key declines.
    std::function<void(bool accepted)> onAnswer;
};

// It takes all input until it is answered.
void ShowSheet(Sheet sheet);

// It takes no input, and goes by itself.
void ShowToast(const std::string& message);

}  // namespace Platform
