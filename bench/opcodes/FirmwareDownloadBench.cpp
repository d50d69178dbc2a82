// A 4 MB firmware download to the simulated flash through the whole link, timed per program
// chunk, against a raw UDP ping-pong on loopback of the same sizes in the same run; prints the
// ratio, and where the download's time goes: its two report pauses, the requests before the
// first chunk (flash information, destination check, blank checks), the chunks themselves, and
// against that a raw exchange of the four datagrams a chunk takes on the wire (request, reply,
// and an acknowledgement each way), read by the sender or handed to it by a receive thread as
// the link does. Every repetition's download must succeed: one that fails
// fails the program (exit 1), rather than timing a failure. SUI_BENCH_FIRMWARE_BYTES sets the
// image's size (the test step runs it once at a small size).

#include "bench/support/RawUdpPingPong.h"
#include "platform/base/Clock.h"
#include "platform/base/RegistryStore.h"
#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "platform/base/UdpSocket.h"
#include "sim/FlashModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/core/Crc32.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/CFlashOpcode.h"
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
// An acknowledgement: protocol-id and session headers alone.
constexpr std::size_t kAckSize = 4 + 20;
// The report pauses in real time on the benchmark's clock.
constexpr double kPauseSeconds = CFlashOpcode::kReportPauseMs / 1000.0 / kClockSpeed;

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
        // Nothing here reads what the simulator saw: kept, every chunk would grow its memory.
        simulator.KeepHistory(false);
        target.KeepHistory(false);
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

// The unit's side of a chunk's four datagrams with no link code: a request is answered with a
// reply and then an acknowledgement, in one call (as the simulator does, the replies first); the
// host's acknowledgement of the reply is read and dropped.
bench::RawPeer::Answer AckingAnswer() {
    return [reply = std::vector<BYTE>(kReplySize, 0xA5), ack = std::vector<BYTE>(kAckSize, 0x80)](
               platform::UdpSocket& socket, const BYTE*, std::size_t n, std::uint32_t from,
               std::uint16_t port) {
        if (n > kAckSize) {
            // Both in one call, as the simulator sends what one batch gave.
            const platform::SentDatagram out[2] = {{reply.data(), reply.size(), from, port},
                                                   {ack.data(), ack.size(), from, port}};
            std::size_t sent = 0;
            socket.SendMany(out, 2, sent);
        }
    };
}

// One chunk's datagrams as the wire carries them, one chunk at a time: the request out, the
// reply and the unit's acknowledgement in, the host's acknowledgement out. With the argument 0
// the sending thread reads them itself; with 1 a receive thread reads them, wakes the sender
// once both are in and then sends the acknowledgement, as the link's receive thread does: the
// difference is the cost of that hand-off.
void BM_RawUdpFourDatagramChunk(benchmark::State& state) {
    bench::RawPeer peer(AckingAnswer());
    platform::UdpSocket client;
    client.Open(0, platform::kIpv4Loopback);
    const std::vector<BYTE> request(kRequestSize, 0x5A);
    const std::vector<BYTE> ack(kAckSize, 0x80);
    const bool handOff = state.range(0) != 0;
    platform::Event answered(false, false);
    platform::Thread receiver;
    if (handOff) {
        receiver.Start([&](platform::Thread& t) {
            BYTE in[2048];
            int received = 0;
            while (!t.StopRequested()) {
                if (client.WaitReadable(100) != platform::SocketWait::Readable) {
                    continue;
                }
                std::size_t n = 0;
                std::uint32_t from = 0;
                std::uint16_t port = 0;
                while (client.ReceiveFrom(in, sizeof in, n, from, port) == 0) {
                    if (++received % 2 == 0) {
                        answered.Set();
                        client.SendTo(ack.data(), ack.size(), platform::kIpv4Loopback, peer.Port());
                    }
                }
            }
        });
    }
    BYTE in[2048];
    for (auto _ : state) {
        client.SendTo(request.data(), request.size(), platform::kIpv4Loopback, peer.Port());
        if (handOff) {
            answered.Wait(1000);
            continue;
        }
        for (int received = 0; received < 2;) {
            std::size_t n = 0;
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            if (client.ReceiveFrom(in, sizeof in, n, from, port) == 0) {
                ++received;
            } else {
                client.WaitReadable(1000);
            }
        }
        client.SendTo(ack.data(), ack.size(), platform::kIpv4Loopback, peer.Port());
    }
    if (handOff) {
        receiver.RequestStop();
        client.Wake();
        receiver.StopAndJoin();
    }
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
    // The operation's last status text: what a failed download reports. The times of the first
    // chunk's text and of the result's split the download into its phases.
    using Clock = std::chrono::steady_clock;
    std::string lastText;
    Clock::time_point firstChunk{};
    Clock::time_point result{};
    FirmwareProgress progress;
    progress.callback = [&](int, const std::string& title, const std::string& text) {
        lastText = title + (text.empty() ? "" : ": " + text);
        const auto now = Clock::now();
        if (text.rfind("Writing section", 0) == 0) {
            if (firstChunk == Clock::time_point{}) {
                firstChunk = now;
            }
        } else if (firstChunk != Clock::time_point{}) {
            result = now;
        }
    };
    const double chunks = static_cast<double>((kImageSize + kChunk - 1) / kChunk + 1);
    // Seconds summed over the iterations: before the first chunk (the first pause included),
    // the chunks and the check of the image's CRC, after the result (the second pause).
    double before = 0;
    double program = 0;
    double after = 0;
    int done = 0;
    for (auto _ : state) {
        firstChunk = result = Clock::time_point{};
        bench.target.WithModel<sim::FlashFamilyModel>(2, [](sim::FlashFamilyModel& model) {
            model.Flash() = sim::SimFlash(0x01000000u, 0x10000u, 64);
        });
        const auto start = Clock::now();
        const BYTE status = FirmwareDownloadAPI(bench.connection.GetSessionHandle(), nullptr,
                                                bench.path.c_str(), 0, nullptr, nullptr, &progress);
        const auto end = Clock::now();
        const std::chrono::duration<double> took = end - start;
        if (status != 1) {
            if (g_failedDownloads++ == 0) {
                g_firstFailure = "status " + std::to_string(status) + ": " + lastText;
            }
            state.SkipWithError("download failed");
            break;
        }
        state.SetIterationTime(took.count() / chunks);
        // Success rests on the unit's own CRC check; the bytes themselves are looked at too:
        // all of them must be in the flash, behind the 256 bytes of "appinfo".
        bool written = false;
        bench.target.WithModel<sim::FlashFamilyModel>(2, [&written](sim::FlashFamilyModel& model) {
            const std::vector<BYTE>& memory = model.Flash().memory;
            written = memory.size() >= 256 + kImageSize;
            for (std::size_t i = 0; written && i < kImageSize; ++i) {
                written = memory[256 + i] == static_cast<BYTE>(i * 31 + 7);
            }
        });
        if (!written) {
            if (g_failedDownloads++ == 0) {
                g_firstFailure = "the image's bytes are not all in the flash";
            }
            state.SkipWithError("download incomplete");
            break;
        }
        before += std::chrono::duration<double>(firstChunk - start).count();
        program += std::chrono::duration<double>(result - firstChunk).count();
        after += std::chrono::duration<double>(end - result).count();
        ++done;
    }
    if (done > 0) {
        // Microseconds per chunk, as the benchmark's time is given.
        const double perChunk = 1e6 / (done * chunks);
        // The first pause is not seen apart from the requests around it: its nominal length is
        // taken; the second is all that follows the result.
        state.counters["pauses_us"] = (kPauseSeconds * done + after) * perChunk;
        state.counters["requests_before_us"] = (before - kPauseSeconds * done) * perChunk;
        state.counters["chunks_us"] = program * perChunk;
    }
}

BENCHMARK(BM_RawUdpPingPongChunk)->UseRealTime();
BENCHMARK(BM_RawUdpFourDatagramChunk)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_FirmwareDownloadPerChunk)->UseManualTime()->Iterations(2);

} // namespace firmware_download_bench

int main(int argc, char** argv) {
    // Five repetitions of each, interleaved, so a change of the shared machine's load moves the
    // download and the raw exchanges alike; the medians are compared.
    bench::InitializeInterleaved(argc, argv, 5);
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string download = "BM_FirmwareDownloadPerChunk/iterations:2/manual_time";
    const std::string raw = "BM_RawUdpPingPongChunk/real_time";
    const auto fourDatagrams = reporter.Ratio("BM_RawUdpFourDatagramChunk/0/real_time", raw);
    const auto handedOver = reporter.Ratio("BM_RawUdpFourDatagramChunk/1/real_time", raw);
    if (const auto ratio = reporter.Ratio(download, raw)) {
        std::printf("download time per chunk / raw UDP round trip: %.2fx\n", *ratio);
    }
    const auto pauses = reporter.Counter(download, "pauses_us");
    const auto requests = reporter.Counter(download, "requests_before_us");
    const auto chunkTime = reporter.Counter(download, "chunks_us");
    const auto rawNs = reporter.Time(raw);
    if (fourDatagrams && handedOver && pauses && requests && chunkTime && rawNs) {
        // In raw round trips per chunk: the part each phase adds to the ratio above.
        const double unit = *rawNs / 1000.0;
        std::printf("where a chunk's time goes, in raw round trips: report pauses %.2f, requests "
                    "before the first chunk %.2f, the chunks themselves %.2f\n",
                    *pauses / unit, *requests / unit, *chunkTime / unit);
        std::printf("a chunk's four datagrams with no link code: %.2f read by the sender, %.2f "
                    "read by a receive thread that wakes the sender\n",
                    *fourDatagrams, *handedOver);
        // A chunk is four datagrams: the chunks themselves are held to those four alone, read by
        // a receive thread that wakes the sender as the link's is.
        if (*handedOver > 0) {
            const double overBare = *chunkTime / unit / *handedOver;
            std::printf("a chunk / its four bare datagrams read by a receive thread: %.2fx %s\n",
                        overBare, bench::GoalAtMost(overBare, 1.3).c_str());
        }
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
