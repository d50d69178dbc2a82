#pragma once
// The register work of the COM-device link (connection type 5): frames with a 5-byte header and
// a checksum on the device's frame register, the link-state machine, and the reader thread that
// reads a frame whenever the device signals an event. Received frames go up through this object's
// callback table (kind 2, keys 0, 0, 0).

#include "platform/base/Thread.h"
#include "platform/base/Unavailable.h"
#include "src/core/CCallback.h"

#include <atomic>
#include <memory>
#include <mutex>

class ZelkLink : public CCallback, public platform::ZelkDeviceEventSink {
public:
    // Registers of the device.
    static constexpr DWORD kLinkStateRegister = 0;
    static constexpr DWORD kEventAckRegister = 1;
    static constexpr DWORD kStatusRegister = 2;
    static constexpr DWORD kFrameRegister = 4;
    static constexpr DWORD kEndOfFrameRegister = 6;
    static constexpr DWORD kControlRegister = 7;
    static constexpr BYTE kBusy = 0x02; // status: the device cannot take a frame
    static constexpr BYTE kHeaderLength = 5;
    static constexpr BYTE kFlagChecksum = 0x01;
    static constexpr BYTE kFlagEcho = 0x02;
    static constexpr DWORD kMaxFrame = 2048;
    static constexpr DWORD kPollMs = 10;
    // How long a send waits for the device to take a frame.
    static constexpr DWORD kBusyWaitMs = 1000;

    ZelkLink() = default;
    ~ZelkLink() override;

    void SetDevice(std::shared_ptr<platform::ZelkDevice> device);
    // Frames and writes one protocol-id frame; the buffer (a pool buffer) is released in every
    // case.
    bool SendFrame(BYTE* buffer, DWORD length);
    // Brings the link to state 0 (off) to 3 (running) step by step; false when the current state
    // cannot be read or is invalid.
    bool SetLinkState(BYTE state);
    // The link's current state (0 to 3), or -1.
    int GetLinkState();
    bool WriteControl(BYTE first, BYTE second);
    bool StartReader();
    void StopReader();
    bool ReaderRunning() const { return m_readerRunning.load(); }

    // The device's event: counts it and acknowledges it.
    void OnEvent(DWORD argument) override;

    // Reads one frame from the frame register; public for the reader and for tests.
    void ReadFrame();

private:
    void ComLinkReaderThread(platform::Thread& thread);
    bool Read(DWORD reg, BYTE* buffer, DWORD count);
    bool Write(DWORD reg, const BYTE* data, DWORD count);
    void ResetReceiveSide();

    std::shared_ptr<platform::ZelkDevice> m_device;
    platform::Thread m_reader;
    std::atomic<bool> m_readerRunning{false};
    std::mutex m_eventLock;
    DWORD m_pendingEvents = 0;
};
