/*
 * Checks the device loaders on a host that has none of the devices. Each loader tried here returns
 * kErrorNotAvailable but still fills its out pointer, so a caller gets an object to call and meets
 * the error again at each operation. Reading the host clock is the exception and succeeds. Where a
 * working device is wanted, a ScopedDeviceFactory replaces what the loader hands out until the
 * guard's scope ends, so the default is only expected again after that block.
 */
#include "platform/base/Unavailable.h"

#include "platform/base/Errors.h"
#include "platform/base/HostControl.h"
#include "platform/base/Sync.h"

#include <gtest/gtest.h>

#include <cstring>

namespace unavailable_test {

using namespace platform;

TEST(Unavailable, EveryOperationSaysNotAvailable) {
    EXPECT_STREQ(ErrorText(kErrorNotAvailable), "not available on this host");

    std::unique_ptr<DialUpLibrary> dialUp;
    EXPECT_EQ(LoadDialUpLibrary(dialUp), kErrorNotAvailable);
    ASSERT_TRUE(dialUp);
    DWORD handle = 0;
    EXPECT_EQ(dialUp->OpenSLIPConnectionDllAPI("entry", &handle), kErrorNotAvailable);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(dialUp->SLIPConnectDllAPI(&handle), kErrorNotAvailable);
    EXPECT_EQ(dialUp->CloseSLIPConnectionDllAPI(&handle, 0), kErrorNotAvailable);

    std::unique_ptr<ParallelLinkDriver> plink;
    EXPECT_EQ(OpenParallelLinkDriver(plink), kErrorNotAvailable);
    ASSERT_TRUE(plink);
    EXPECT_EQ(plink->ReadSystemConfigInt("386Enh", "PLINK_Cmd_Port", 0), 0);
    Event event(true, false);
    // Starts away from 0 so that the later comparison proves the failing call clears its output
    // instead of leaving it alone.
    DWORD driverHandle = 99;
    EXPECT_EQ(plink->OpenVxDHandle(event, driverHandle), kErrorNotAvailable);
    EXPECT_EQ(driverHandle, 0u);
    EXPECT_EQ(plink->WritePortWord(0x378, 0x8000), kErrorNotAvailable);
    EXPECT_EQ(plink->WritePortDword(0x378, 1), kErrorNotAvailable);
    DWORD value = 7;
    EXPECT_EQ(plink->ReadPortDword(0x378, value), kErrorNotAvailable);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(plink->MapCardMemory(0x1000, 2048), nullptr);

    std::unique_ptr<ZelkDeviceManager> manager;
    EXPECT_EQ(CreateZelkDeviceManager(manager), kErrorNotAvailable);
    ASSERT_TRUE(manager);
    std::shared_ptr<ZelkDevice> device;
    EXPECT_EQ(manager->DeviceForAddress(ZelkDeviceAddress(1, 2), device), kErrorNotAvailable);
    EXPECT_FALSE(device);
}

TEST(Unavailable, TestsCanInstallAFake) {
    struct FakeDialUp final : DialUpLibrary {
        DWORD OpenSLIPConnectionDllAPI(const std::string&, DWORD* handle) override {
            *handle = 42;
            return 0;
        }
        DWORD CloseSLIPConnectionDllAPI(DWORD* handle, DWORD) override {
            *handle = 0;
            return 0;
        }
        DWORD SLIPConnectDllAPI(DWORD*) override { return 0; }
    };
    {
        // The factory fills the out pointer, and its return value becomes the loader's result; no
        // other argument reaches it.
        ScopedDeviceFactory<DialUpLibrary> fake([](std::unique_ptr<DialUpLibrary>& out) {
            out = std::make_unique<FakeDialUp>();
            return kErrorSuccess;
        });
        std::unique_ptr<DialUpLibrary> library;
        EXPECT_EQ(LoadDialUpLibrary(library), kErrorSuccess);
        DWORD handle = 0;
        EXPECT_EQ(library->OpenSLIPConnectionDllAPI("Target", &handle), 0u);
        EXPECT_EQ(handle, 42u);
    }
    // Loaded after the guard's block has closed, so this shows that the override does not outlast
    // it.
    std::unique_ptr<DialUpLibrary> library;
    EXPECT_EQ(LoadDialUpLibrary(library), kErrorNotAvailable);
}

TEST(Unavailable, TheHostCannotBePoweredOffRestartedOrReclockedButItsClockReads) {
    std::unique_ptr<HostPower> power;
    EXPECT_EQ(OpenHostPower(power), kErrorNotAvailable);
    ASSERT_NE(power, nullptr);
    EXPECT_FALSE(power->Available());
    EXPECT_EQ(power->PowerOff(), kErrorNotAvailable);
    EXPECT_EQ(power->Restart(), kErrorNotAvailable);
    std::unique_ptr<HostClock> clock;
    EXPECT_EQ(OpenHostClock(clock), kErrorNotAvailable);
    ASSERT_NE(clock, nullptr);
    HostTime now;
    EXPECT_EQ(clock->GetUtc(now), kErrorSuccess);
    // Holds only if the host's own clock is set to 2024 or later.
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    // Hands back the time just read, so a host that did accept the call would hardly shift its
    // clock.
    EXPECT_EQ(clock->SetUtc(now), kErrorNotAvailable);
}

TEST(Unavailable, TestsCanInstallHostFakes) {
    struct FakePower : HostPower {
        bool Available() override { return true; }
        DWORD PowerOff() override { return kErrorSuccess; }
        DWORD Restart() override { return kErrorSuccess; }
    };
    {
        ScopedDeviceFactory<HostPower> guard([](std::unique_ptr<HostPower>& out) {
            out = std::make_unique<FakePower>();
            return kErrorSuccess;
        });
        std::unique_ptr<HostPower> power;
        EXPECT_EQ(OpenHostPower(power), kErrorSuccess);
        EXPECT_TRUE(power->Available());
    }
    std::unique_ptr<HostPower> power;
    EXPECT_EQ(OpenHostPower(power), kErrorNotAvailable);
    EXPECT_FALSE(power->Available());
}

TEST(Unavailable, ZelkAddressBytes) {
    // The bytes are compared in memory order. On a little-endian machine 0, 0, 3, 7 is the value
    // 0x07030000: the first argument sits in bits 16 to 23 and the second in bits 24 to 31.
    const DWORD address = ZelkDeviceAddress(3, 7);
    BYTE bytes[4];
    std::memcpy(bytes, &address, sizeof bytes);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 7);
}

} // namespace unavailable_test
