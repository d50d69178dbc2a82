// Feeds an arbitrary byte stream to the COM-device link's frame reader through a module whose
// frame register gives those bytes: every frame read, echoed or dropped must leave the buffer
// pool as it was.

#include "src/core/MessageBufferPool.h"
#include "src/link/ZelkLink.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

namespace zelk_reader_fuzz {

class StreamModule final : public platform::ZelkDevice {
public:
    std::deque<BYTE> stream;
    DWORD ReadRegister(DWORD reg, BYTE* buffer, DWORD count) override {
        if (reg == 2) {
            buffer[0] = 0;
            return 0;
        }
        if (reg != 4 || stream.size() < count) {
            return 1;
        }
        for (DWORD i = 0; i < count; ++i) {
            buffer[i] = stream.front();
            stream.pop_front();
        }
        return 0;
    }
    DWORD WriteRegister(DWORD, const BYTE*, DWORD) override { return 0; }
    DWORD StartEvents() override { return 0; }
    DWORD AttachEventSink(std::shared_ptr<platform::ZelkDeviceEventSink>) override { return 0; }
    DWORD ReadEeprom(BYTE*) override { return 1; }
    DWORD WriteEeprom(const BYTE*) override { return 1; }
    DWORD ReadProtection(BYTE&) override { return 1; }
    DWORD WriteProtection(BYTE) override { return 1; }
};

bool Take(void*, BYTE* buffer, DWORD) {
    MessageBufferPool::Release(buffer);
    return true;
}

} // namespace zelk_reader_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zelk_reader_fuzz;
    auto module = std::make_shared<StreamModule>();
    module->stream.assign(data, data + size);
    ZelkLink link;
    link.SetDevice(module);
    link.Register(&Take, nullptr, CCallback::kReceiveUp, 0, 0, 0);
    const DWORD freeBefore = MessageBufferPool::Global().FreeCount(0);
    while (!module->stream.empty()) {
        const std::size_t before = module->stream.size();
        link.ReadFrame();
        if (module->stream.size() == before) {
            break; // a failed read consumed nothing: the rest is not a frame
        }
    }
    if (MessageBufferPool::Global().FreeCount(0) != freeBefore) {
        std::abort();
    }
    return 0;
}
