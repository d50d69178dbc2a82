// A 4 MB firmware download to the simulated flash through the whole link, timed per program
// chunk, against a raw UDP ping-pong on loopback of the same sizes in the same run; prints the
// ratio. Every repetition's download must succeed: one that fails fails the program (exit 1),
// rather than timing a failure. SUI_BENCH_FIRMWARE_BYTES sets the image's size (the test step
// runs it once at a small size).

#include "bench/support/RawUdpPingPong.h"
#include "platform/base/Clock.h"
#include "platform/base/RegistryStore.h"
#include "sim/FlashModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/core/Crc32.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/SystemRequestApi_Firmware.h"
#include "src/opcodes/firmware/FirmwareUi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace firmware_download_bench {

constexpr std::size_t kDefaultImageSize = 4000000;
constexpr std::size_t kChunk = 1200;
// The tests' speed-up: the simulator keeps up with it, so the operation's time-outs (30 s for
// the flash information) hold, while its report pauses still pass quickly.
constexpr double kClockSpeed = 25.0;

std::size_t ImageSize() {
    const char* text = std::getenv("SUI_BENCH_FIRMWARE_BYTES");
    if (text == nullptr || *text == '\0') {
        return kDefaultImageSize;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0' && value >= kChunk && value <= 64000000
               ? static_cast<std::size_t>(value)
               : kDefaultImageSize;
}

const std::size_t kImageSize = ImageSize();

// Repetitions whose download failed; any makes the program fail.
int g_failedDownloads = 0;
std::string g_firstFailure;
// A program request and its answer as datagrams: protocol-id, session and opcode headers, the
// 36-byte head and the chunk.
constexpr std::size_t kRequestSize = 4 + 20 + 18 + 36 + kChunk;
constexpr std::size_t kReplySize = 4 + 20 + 18 + 36;

void PutBe32(BYTE* p, DWORD v) {
    p[0] = static_cast<BYTE>(v >> 24);
    p[1] = static_cast<BYTE>(v >> 16);
    p[2] = static_cast<BYTE>(v >> 8);
    p[3] = static_cast<BYTE>(v);
}

// A big-endian ELF image: "appinfo" at 0 and ".text" behind it.
std::string WriteImage() {
    std::vector<BYTE> header(256, 0);
    PutBe32(&header[0], 0xF0A1F0A1u);
    PutBe32(&header[4], 0xF0A1F051u);
    PutBe32(&header[8], 240);
    PutBe32(&header[12], 1);
    PutBe32(&header[20], static_cast<DWORD>(kImageSize + 256));
    PutBe32(&header[252], Crc32Final(Crc32Update(Crc32Init(), header.data(), 240)));
    std::vector<BYTE> text(kImageSize);
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<BYTE>(i * 31 + 7);
    }
    const char names[] = "\0appinfo\0.text\0.shstrtab\0";
    std::vector<BYTE> file(52, 0);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), text.begin(), text.end());
    const auto namesAt = static_cast<DWORD>(file.size());
    file.insert(file.end(), names, names + sizeof names - 1);
    const auto shoff = static_cast<DWORD>(file.size());
    const DWORD sections[3][10] = {
        {1, 12, 1, 0, 52, 256, 0, 0, 1, 0},
        {9, 1, 6, 256, 52 + 256, static_cast<DWORD>(kImageSize), 0, 0, 1, 0},
        {15, 3, 0, 0, namesAt, static_cast<DWORD>(sizeof names - 1), 0, 0, 1, 0}};
    for (const auto& section : sections) {
        const std::size_t at = file.size();
        file.resize(at + 40);
        for (int i = 0; i < 10; ++i) {
            PutBe32(&file[at + 4 * i], section[i]);
        }
    }
    const BYTE ident[16] = {0x7F, 'E', 'L', 'F', 1, 2, 1};
    std::memcpy(file.data(), ident, 16);
    PutBe32(&file[32], shoff);
    file[47] = 40;
    file[49] = 3;
    file[51] = 2;
    const std::string path = "/tmp/sui_bench_firmware_" + std::to_string(getpid()) + ".out";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    return path;
}

struct Bench {
    Bench() : path(WriteImage()) {
        simulator.Start(0);
        connection.m_type = RkConnection::kTypeEthernet;
        connection.m_ipAddress = "127.0.0.1";
        connection.m_udpPort = simulator.Port();
        connection.m_instrumentFamily = 2;
        connection.m_clientName = "HXQ";
        connection.m_silent = 1;
        connection.SetTransportOption(1);
        connection.SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        RegisterFlashOpcodeAPI();
        RegisterAppInfoOpcodeAPI();
        RegisterFlashInfoOpcodeAPI();
        ok = connection.Open(RkConnection::kSessionMask) == 0;
    }
    ~Bench() {
        connection.Close(RkConnection::kSessionMask, true);
        ShutdownOpcodeManager();
        std::remove(path.c_str());
    }
    platform::ScopedRegistry registry{std::make_shared<platform::RegistryStore>("")};
    platform::ScopedClock clock{std::make_shared<platform::ScaledClock>(kClockSpeed)};
    std::string path;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    RkConnection connection;
    bool ok = false;
};

void BM_RawUdpPingPongChunk(benchmark::State& state) {
    bench::RunRawUdpPingPong(state, kRequestSize, kReplySize);
}

// One whole download per iteration; the time reported is the time per program chunk.
void BM_FirmwareDownloadPerChunk(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        ++g_failedDownloads;
        g_firstFailure = "no session with the simulator";
        state.SkipWithError("no session");
        return;
    }
    // The operation's last status text: what a failed download reports.
    std::string lastText;
    FirmwareProgress progress;
    progress.callback = [&lastText](int, const std::string& title, const std::string& text) {
        lastText = title + (text.empty() ? "" : ": " + text);
    };
    const double chunks = static_cast<double>((kImageSize + kChunk - 1) / kChunk + 1);
    for (auto _ : state) {
        bench.target.WithModel<sim::FlashFamilyModel>(2, [](sim::FlashFamilyModel& model) {
            model.Flash() = sim::SimFlash(0x01000000u, 0x10000u, 64);
        });
        const auto start = std::chrono::steady_clock::now();
        const BYTE status = FirmwareDownloadAPI(bench.connection.GetSessionHandle(), nullptr,
                                                bench.path.c_str(), 0, nullptr, nullptr, &progress);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (status != 1) {
            if (g_failedDownloads++ == 0) {
                g_firstFailure = "status " + std::to_string(status) + ": " + lastText;
            }
            state.SkipWithError("download failed");
            break;
        }
        state.SetIterationTime(took.count() / chunks);
    }
}

BENCHMARK(BM_RawUdpPingPongChunk)->UseRealTime();
BENCHMARK(BM_FirmwareDownloadPerChunk)->UseManualTime()->Iterations(2);

} // namespace firmware_download_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto ratio = reporter.Ratio("BM_FirmwareDownloadPerChunk/iterations:2/manual_time",
                                          "BM_RawUdpPingPongChunk/real_time")) {
        std::printf("download time per chunk / raw UDP round trip: %.2fx (goal: at most 2x)\n",
                    *ratio);
    }
    benchmark::Shutdown();
    if (firmware_download_bench::g_failedDownloads != 0) {
        std::fprintf(stderr, "bench_firmware_download: %d download(s) failed; the first: %s\n",
                     firmware_download_bench::g_failedDownloads,
                     firmware_download_bench::g_firstFailure.c_str());
        return 1;
    }
    return 0;
}
