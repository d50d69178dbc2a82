#include "platform/base/ReportPrintDevice.h"

#include <mutex>

namespace report_print_device {

std::mutex& FactoryLock() {
    static std::mutex lock;
    return lock;
}

ReportPrintDeviceFactory& Factory() {
    static ReportPrintDeviceFactory factory;
    return factory;
}

} // namespace report_print_device

void SetReportPrintDeviceFactory(ReportPrintDeviceFactory factory) {
    const std::lock_guard<std::mutex> guard(report_print_device::FactoryLock());
    report_print_device::Factory() = std::move(factory);
}

std::unique_ptr<IReportPrintDevice> MakeReportPrintDevice() {
    ReportPrintDeviceFactory factory;
    {
        const std::lock_guard<std::mutex> guard(report_print_device::FactoryLock());
        factory = report_print_device::Factory();
    }
    return factory ? factory() : nullptr;
}
