// Parses arbitrary bytes as an object-model message into a host object that has members of every
// kind, then builds a reply from whatever the message left behind.

#include "src/core/MessageBufferPool.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/core/objmodel/RkObjectFactoryH.h"
#include "src/core/objmodel/RkReport.h"
#include "tests/core/objmodel/TestObjects.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class SilentReports : public RkReportSink {
public:
    void OnWarning(const std::string&) override {}
    void OnFatal(const std::string&) override { __builtin_trap(); }
};

struct Harness {
    SilentReports reports;
    ObjectManagerH manager;
    sui::test::RkTestConfig* config = nullptr;

    Harness() {
        SetReportSink(&reports);
        RkObjectFactoryH::RegisterClass(sui::test::RkTestConfig::kObjectId,
                                        &sui::test::CreateTestConfig);
        manager.CreateLocal();
        config = dynamic_cast<sui::test::RkTestConfig*>(manager.FindObject(7, 0));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    if (harness.config == nullptr) {
        __builtin_trap();
    }
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        __builtin_trap();
    }
    const std::size_t length = std::min<std::size_t>(size, MessageBufferPool::kBufferSize);
    std::copy(data, data + length, buffer);
    // Most inputs go to the test object whatever ids they carry; the rest are routed as they are.
    if (length >= 4 && (data[0] & 0x80) == 0) {
        buffer[0] = 0;
        buffer[1] = 7;
        buffer[2] = 0;
        buffer[3] = 0;
    }
    harness.manager.OnMessage(buffer, static_cast<DWORD>(length));

    BYTE out[512];
    RkStream stream;
    stream.Attach(out, sizeof out);
    harness.config->MarkChangedAll(kWireBits);
    harness.config->BuildMessage(stream, kOpReply);
    harness.config->ClearChangedAll();
    harness.config->ClearPendingAll(0xFF);
    harness.config->events.clear();
    harness.config->operations.clear();
    return 0;
}
