#include "src/opcodes/firmware/FirmwareUi.h"

#include <mutex>

namespace firmware_ui {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

FirmwareUi& Installed() {
    static FirmwareUi ui;
    return ui;
}

} // namespace firmware_ui

void SetFirmwareUi(FirmwareUi ui) {
    std::lock_guard<std::mutex> guard(firmware_ui::Lock());
    firmware_ui::Installed() = std::move(ui);
}

FirmwareUi GetFirmwareUi() {
    std::lock_guard<std::mutex> guard(firmware_ui::Lock());
    return firmware_ui::Installed();
}
