#include "src/link/ZelkLink.h"

#include "platform/base/Clock.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"

#include <algorithm>

namespace zelk_link {

// Link-state register values of states 0 to 3.
constexpr BYTE kStateValues[] = {0, 2, 3, 7};

WORD Sum(const BYTE* bytes, DWORD count) {
    WORD sum = 0;
    for (DWORD i = 0; i < count; ++i) {
        sum = static_cast<WORD>(sum + bytes[i]);
    }
    return sum;
}

} // namespace zelk_link

ZelkLink::~ZelkLink() {
    StopReader();
}

void ZelkLink::SetDevice(std::shared_ptr<platform::ZelkDevice> device) {
    m_device = std::move(device);
}

bool ZelkLink::Read(DWORD reg, BYTE* buffer, DWORD count) {
    return m_device != nullptr && m_device->ReadRegister(reg, buffer, count) == 0;
}

bool ZelkLink::Write(DWORD reg, const BYTE* data, DWORD count) {
    return m_device != nullptr && m_device->WriteRegister(reg, data, count) == 0;
}

bool ZelkLink::SendFrame(BYTE* buffer, DWORD length) {
    if (buffer == nullptr) {
        return false;
    }
    bool sent = false;
    if (length <= kMaxFrame && m_device != nullptr) {
        const BYTE header[kHeaderLength] = {kHeaderLength, 0, static_cast<BYTE>(length >> 8),
                                            static_cast<BYTE>(length), kFlagChecksum};
        const WORD sum = static_cast<WORD>(zelk_link::Sum(header, kHeaderLength) +
                                           zelk_link::Sum(buffer, length));
        const BYTE checksum[2] = {static_cast<BYTE>(sum), static_cast<BYTE>(sum >> 8)};
        const BYTE endOfFrame[2] = {0x01, 0x00};
        // The device takes a new frame once its busy bit clears; it may never do.
        bool ready = false;
        for (DWORD waited = 0; waited <= kBusyWaitMs; waited += kPollMs) {
            BYTE status = 0;
            if (!Read(kStatusRegister, &status, 1)) {
                break;
            }
            if ((status & kBusy) == 0) {
                ready = true;
                break;
            }
            platform::SleepMs(kPollMs);
        }
        sent = ready && Write(kFrameRegister, header, kHeaderLength) &&
               (length == 0 || Write(kFrameRegister, buffer, length)) &&
               Write(kFrameRegister, checksum, 2) && Write(kEndOfFrameRegister, endOfFrame, 2);
        if (!sent) {
            TraceMsg("ZelkLink::SendFrame: frame of %u bytes not sent", length);
        }
    }
    MessageBufferPool::Release(buffer);
    return sent;
}

int ZelkLink::GetLinkState() {
    BYTE value = 0;
    if (!Read(kLinkStateRegister, &value, 1)) {
        return -1;
    }
    const auto* found = std::find(std::begin(zelk_link::kStateValues),
                                  std::end(zelk_link::kStateValues), value & 0x07);
    return found == std::end(zelk_link::kStateValues)
               ? -1
               : static_cast<int>(found - std::begin(zelk_link::kStateValues));
}

bool ZelkLink::SetLinkState(BYTE state) {
    const int current = GetLinkState();
    if (current < 0 || state > 3) {
        return false;
    }
    if (current == state) {
        return true;
    }
    const BYTE value = zelk_link::kStateValues[state];
    switch (state) {
    case 0:
        return Write(kLinkStateRegister, &value, 1);
    case 1:
        if (!Write(kLinkStateRegister, &value, 1)) {
            return false;
        }
        platform::SleepMs(250);
        return true;
    case 2:
        if (!SetLinkState(1) || !Write(kLinkStateRegister, &value, 1)) {
            return false;
        }
        platform::SleepMs(50);
        return true;
    default:
        return SetLinkState(2) && Write(kLinkStateRegister, &value, 1);
    }
}

bool ZelkLink::WriteControl(BYTE first, BYTE second) {
    const BYTE control[3] = {0, static_cast<BYTE>((first != 0 ? 2 : 0) | (second != 0 ? 1 : 0)), 0};
    return Write(kControlRegister, control, 3);
}

void ZelkLink::ResetReceiveSide() {
    WriteControl(0, 1);
}

void ZelkLink::OnEvent(DWORD) {
    {
        std::lock_guard<std::mutex> guard(m_eventLock);
        ++m_pendingEvents;
    }
    const BYTE zero = 0;
    Write(kEventAckRegister, &zero, 1);
}

bool ZelkLink::StartReader() {
    return m_reader.Start([this](platform::Thread& thread) { ComLinkReaderThread(thread); },
                          "ComLinkReader");
}

void ZelkLink::StopReader() {
    m_reader.StopAndJoin();
}

void ZelkLink::ComLinkReaderThread(platform::Thread& thread) {
    m_readerRunning = true;
    while (!thread.StopRequested()) {
        bool take = false;
        {
            std::lock_guard<std::mutex> guard(m_eventLock);
            if (m_pendingEvents > 0) {
                --m_pendingEvents;
                take = true;
            }
        }
        if (take) {
            ReadFrame();
        } else {
            thread.StopEvent().Wait(kPollMs);
        }
    }
    m_readerRunning = false;
}

void ZelkLink::ReadFrame() {
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        ResetReceiveSide();
        return;
    }
    BYTE header[kHeaderLength] = {};
    if (!Read(kFrameRegister, header, 1)) {
        MessageBufferPool::Release(buffer);
        return;
    }
    // A header shorter than the format's cannot be read: drop it and start the receive side
    // afresh.
    if (header[0] < kHeaderLength) {
        MessageBufferPool::Release(buffer);
        ResetReceiveSide();
        return;
    }
    WORD sum = header[0];
    if (!Read(kFrameRegister, header + 1, kHeaderLength - 1)) {
        MessageBufferPool::Release(buffer);
        return;
    }
    sum = static_cast<WORD>(sum + zelk_link::Sum(header + 1, kHeaderLength - 1));
    const DWORD length = (DWORD{header[2]} << 8) | header[3];
    const BYTE flags = header[4];
    if (length > kMaxFrame) {
        MessageBufferPool::Release(buffer);
        ResetReceiveSide();
        return;
    }
    for (BYTE extra = kHeaderLength; extra < header[0]; ++extra) {
        BYTE byte = 0;
        if (!Read(kFrameRegister, &byte, 1)) {
            MessageBufferPool::Release(buffer);
            return;
        }
        sum = static_cast<WORD>(sum + byte);
    }
    if (length > 0 && !Read(kFrameRegister, buffer, length)) {
        MessageBufferPool::Release(buffer);
        return;
    }
    sum = static_cast<WORD>(sum + zelk_link::Sum(buffer, length));
    if ((flags & kFlagChecksum) != 0) {
        BYTE checksum[2] = {};
        if (!Read(kFrameRegister, checksum, 2) || checksum[0] != static_cast<BYTE>(sum) ||
            checksum[1] != static_cast<BYTE>(sum >> 8)) {
            MessageBufferPool::Release(buffer);
            return;
        }
    }
    if ((flags & kFlagEcho) != 0) {
        SendFrame(buffer, length);
    } else {
        Invoke(kReceiveUp, 0, 0, 0, buffer, length);
    }
}
