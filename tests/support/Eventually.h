#pragma once
// Polling for what another thread or a real socket brings about, where no clock can be stepped.

#include <chrono>
#include <functional>
#include <thread>

namespace sui::test {

// Polls in real time until `done` holds; the generous bound only stops a broken test from
// hanging. False when the bound passed first.
inline bool Eventually(const std::function<bool()>& done,
                       std::chrono::seconds bound = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace sui::test
