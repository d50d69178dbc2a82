// The installation package engine: writing, checking, reading and extracting packages.

#include "src/system/pack/Pack.h"

#include "platform/base/ByteOrder.h"
#include "platform/base/Errors.h"
#include "platform/base/SafeFile.h"
#include "platform/base/Sync.h"
#include "src/core/Crc32.h"
#include "src/core/GzipDecoder.h"
#include "src/core/Trace.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace system_pack {

namespace pack_engine {

namespace L = pack_layout;

// Copies a text into an 80-byte field, always NUL-terminated.
void PutText(char* field, const char* text) {
    // The whole field is cleared first, so the bytes after the text are zero in the stored header,
    // and the last byte stays NUL because at most 79 characters are copied. A null text leaves the
    // field empty.
    std::memset(field, 0, PackHeader::kTextSize);
    if (text != nullptr) {
        std::strncpy(field, text, PackHeader::kTextSize - 1);
    }
}

void GetText(char* field, const BYTE* at) {
    std::memcpy(field, at, PackHeader::kTextSize);
    // The stored field may lack a NUL. Forcing the last byte costs the 80th character of such a
    // field but keeps later reads as a C string inside it.
    field[PackHeader::kTextSize - 1] = '\0';
}

// The first text of [at, end) up to its NUL (or the end), cut to 259 characters; `at` moves past
// its NUL.
std::string TakeText(const BYTE*& at, const BYTE* end) {
    const BYTE* stop = std::find(at, end, BYTE{0});
    std::string text(reinterpret_cast<const char*>(at), static_cast<std::size_t>(stop - at));
    // `at` moves by the full stored length, before the cut below, so an overlong text does not
    // shift the ones after it. When no NUL is found `at` becomes `end`, and further calls return
    // empty texts.
    at = stop == end ? end : stop + 1;
    if (text.size() > L::kPathRoom - 1) {
        text.resize(L::kPathRoom - 1);
    }
    return text;
}

// "c:\dir\file.ext" gives "file.ext". A path without a backslash comes back whole, and one that
// ends in a backslash gives an empty name, which PlainName refuses.
std::string AfterLastBackslash(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A single file name that stays in its folder on this host.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// lstat looks at the link itself, not at what it points to. A path that does not exist counts as
// no link, so files still to be created pass.
bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Adds the owner's write bit and keeps the other mode bits; a missing path is ignored. stat and
// chmod follow links, so MoveFile calls this only after IsLink has ruled them out.
void AllowWriting(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        ::chmod(path.c_str(), info.st_mode | S_IWUSR);
    }
}

// A package destination below the root: the folder part (drive dropped) and the file name, or
// false when the path would leave the root or names no file.
bool MapDestination(const std::string& root, const std::string& destination, std::string& folder,
                    std::string& fileName) {
    if (root.empty() || destination.empty() || destination[0] == '/') {
        return false;
    }
    std::string rest = destination;
    // Only a letter followed by a colon is dropped: "c:\dir\file.ext" becomes "\dir\file.ext",
    // then "/dir/file.ext", which gives the folder root + "/dir" and the name "file.ext". The
    // leading slash yields an empty part, which is left out below.
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        rest.erase(0, 2);
    }
    std::replace(rest.begin(), rest.end(), '\\', '/');
    std::vector<std::string> parts;
    std::size_t start = 0;
    // A missing slash is taken as the end of the text, so the last part is handled like the others
    // and `start` then becomes size + 1, which ends the loop.
    while (start <= rest.size()) {
        const std::size_t slash = std::min(rest.find('/', start), rest.size());
        const std::string part = rest.substr(start, slash - start);
        // A ".." is refused wherever it stands, not resolved: "a\..\b" fails although it would
        // stay below the root.
        if (part == "..") {
            return false;
        }
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    // The order of the tests matters: "c:" leaves `rest` empty, and back() may not be called on an
    // empty string, but then `parts` is empty too. A trailing slash names a folder, not a file.
    if (parts.empty() || rest.back() == '/') {
        return false;
    }
    fileName = parts.back();
    parts.pop_back();
    folder = root;
    // Each folder below the root is tested as the path grows, since a link at any level would lead
    // elsewhere. The file itself is not tested here; MoveFile does that. On a false return
    // `folder` may hold part of a path.
    for (const std::string& part : parts) {
        folder += "/" + part;
        if (IsLink(folder)) {
            return false;
        }
    }
    return true;
}

// The two streams of one decompression, passed to both decoder callbacks as their user pointer. It
// does not own them: Uncompress opens and closes both.
struct GzipFiles {
    std::FILE* in = nullptr;
    std::FILE* out = nullptr;
};

std::uint16_t ReadCompressed(void* user, std::uint8_t* destination, std::size_t maxBytes,
                             std::size_t* received) {
    auto* files = static_cast<GzipFiles*>(user);
    *received = std::fread(destination, 1, maxBytes, files->in);
    // A short count at the end of the file is no error: it is handed over in `received` with kOk.
    // Only a stream error gives another code.
    return std::ferror(files->in) != 0 ? GzipDecoder::kInputExhausted : GzipDecoder::kOk;
}

std::uint16_t WriteDecompressed(void* user, const std::uint8_t* bytes, std::size_t count) {
    auto* files = static_cast<GzipFiles*>(user);
    // Any short write gives a code other than kOk. Uncompress compares the final result with kOk
    // only, so it does not tell the failure codes apart.
    return std::fwrite(bytes, 1, count, files->out) == count ? GzipDecoder::kOk
                                                             : GzipDecoder::kBadArguments;
}

// Writes `in` to `out` as one gzip member (the default level, as gzip itself uses); the bytes
// read and written are counted. False on any read, write or zlib failure.
bool DeflateMember(std::FILE* in, std::FILE* out, DWORD& uncompressed, DWORD& compressed) {
    z_stream z{};
    // 15 is zlib's largest window, 32 KB; adding 16 asks zlib for a gzip header and trailer
    // instead of its own wrapper.
    constexpr int kGzipWindow = 15 + 16;
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return false;
    }
    std::array<BYTE, L::kGzipBuffer> source{};
    std::array<BYTE, L::kGzipBuffer> member{};
    uncompressed = 0;
    compressed = 0;
    bool ok = true;
    int flush = Z_NO_FLUSH;
    // The round that passes Z_FINISH is the last. A 25000-byte file is read as 10240, 10240 and
    // 4520 bytes, and the third read sets the end-of-file flag. A file of exactly 10240 bytes
    // takes a second round with no input, and an empty file still yields a complete member.
    while (ok && flush != Z_FINISH) {
        const std::size_t got = std::fread(source.data(), 1, source.size(), in);
        if (std::ferror(in) != 0) {
            ok = false;
            break;
        }
        flush = std::feof(in) != 0 ? Z_FINISH : Z_NO_FLUSH;
        uncompressed += static_cast<DWORD>(got);
        z.next_in = source.data();
        z.avail_in = static_cast<uInt>(got);
        // A full output buffer may mean that deflate holds more, so it is called again until it
        // leaves room. If the output ended exactly at the buffer's end, the extra call produces
        // nothing and may return Z_BUF_ERROR, which is harmless; hence only Z_STREAM_ERROR counts
        // as a failure.
        do {
            z.next_out = member.data();
            z.avail_out = static_cast<uInt>(member.size());
            const int rc = deflate(&z, flush);
            const std::size_t produced = member.size() - z.avail_out;
            if (rc == Z_STREAM_ERROR || std::fwrite(member.data(), 1, produced, out) != produced) {
                ok = false;
                break;
            }
            compressed += static_cast<DWORD>(produced);
        } while (z.avail_out == 0);
    }
    // Failures above leave the loops instead of returning, so the zlib state is released on those
    // paths too.
    deflateEnd(&z);
    return ok;
}

constexpr const char* kDefaultRoot = "c:\\Rudivuv";

} // namespace pack_engine

using namespace pack_engine;

Pack::Pack() = default;

// Only the streams are closed here. A package being created is saved by Close alone; destroying
// the object without it drops the temporary file and leaves the target path untouched.
Pack::~Pack() {
    CloseStream(m_temp);
    CloseStream(m_package);
}

// Takes the pointer by reference and clears it, so closing twice is harmless and a null stream
// means "not open" throughout the class.
void Pack::CloseStream(std::FILE*& stream) {
    if (stream != nullptr) {
        std::fclose(stream);
        stream = nullptr;
    }
}

int Pack::Open(const std::string& path, const char* filterKey, int mode) {
    // A package still being created is discarded here, not saved: Close must come before the next
    // Open.
    CloseStream(m_package);
    m_headerRead = false;
    if (mode == 1) {
        // The package is built in an unnamed temporary file and written to `path` whole when
        // closed: until then a package of that name keeps its old bytes.
        m_created = true;
        m_packagePath = path;
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
        // The temporary file lives elsewhere, so creating it says nothing about the target folder.
        // Testing that folder now reports an unwritable one at Open rather than after the whole
        // package is built. "out/x.pkg" tests "out/", a bare name tests ".".
        m_package = ::access(folder.c_str(), W_OK) == 0 ? std::tmpfile() : nullptr;
    } else {
        // Whether a key was given is kept apart from its text, so a null key, which keeps every
        // entry, differs from an empty one.
        m_hasFilter = filterKey != nullptr;
        m_filter = filterKey != nullptr ? filterKey : "";
        m_created = false;
        m_package = std::fopen(path.c_str(), "rb");
    }
    return m_package != nullptr ? 0 : 1;
}

int Pack::Close() {
    int status = 0;
    if (m_package != nullptr && m_created) {
        // The trailer covers all bytes before it, so it is added only now, when no more entries
        // can follow.
        AppendCrc();
        std::string bytes;
        // The stream's error flag stays set across fseek, so this test also catches a failed write
        // whose result was not looked at earlier, such as the one in WriteHeader. Using rewind
        // before it would clear the flag.
        bool read = std::fflush(m_package) == 0 && std::ferror(m_package) == 0 &&
                    std::fseek(m_package, 0, SEEK_SET) == 0;
        BYTE block[L::kBlock];
        std::size_t got = 0;
        while (read && (got = std::fread(block, 1, sizeof block, m_package)) > 0) {
            bytes.append(reinterpret_cast<const char*>(block), got);
        }
        // fread returns 0 both at the end and on an error; only the flag tells them apart. Without
        // this test a truncated package could be saved as complete.
        read = read && std::ferror(m_package) == 0;
        const platform::FileWriteResult written =
            read ? platform::WriteFileSafely(m_packagePath, bytes)
                 : platform::FileWriteFailure(EIO);
        if (!written) {
            Log("%s\r\n", platform::SaveFailedText(m_packagePath, written).c_str());
            status = 1;
        }
    }
    m_created = false;
    CloseStream(m_package);
    return status;
}

// ---- Writing ----

void Pack::WriteHeader(const char* text, const char* version, const char* description,
                       const char* date, const char* packageName, const char* application,
                       DWORD value, DWORD fileCount) {
    m_header = PackHeader{};
    m_header.formatVersion = PackHeader::kFormatVersion;
    m_header.headerLength = PackHeader::kLength;
    PutText(m_header.text, text);
    PutText(m_header.version, version);
    PutText(m_header.date, date);
    PutText(m_header.packageName, packageName);
    PutText(m_header.application, application);
    PutText(m_header.description, description);
    m_header.value = value;
    m_header.fileCount = fileCount;
    // The image is laid out by offset rather than written from the struct, so the file does not
    // depend on the host's padding or byte order. Two integers take 8 bytes, six texts 480 and the
    // last two integers 8, which makes 496. The texts are stored with the description last, unlike
    // the parameter order.
    std::array<BYTE, PackHeader::kLength> image{};
    platform::StoreLe32(image.data(), m_header.formatVersion);
    platform::StoreLe32(image.data() + 4, m_header.headerLength);
    std::memcpy(image.data() + L::kText, m_header.text, PackHeader::kTextSize);
    std::memcpy(image.data() + L::kVersion, m_header.version, PackHeader::kTextSize);
    std::memcpy(image.data() + L::kDate, m_header.date, PackHeader::kTextSize);
    std::memcpy(image.data() + L::kPackageName, m_header.packageName, PackHeader::kTextSize);
    std::memcpy(image.data() + L::kApplication, m_header.application, PackHeader::kTextSize);
    std::memcpy(image.data() + L::kDescription, m_header.description, PackHeader::kTextSize);
    platform::StoreLe32(image.data() + L::kValue, m_header.value);
    // The count is the caller's figure; adding entries does not change it. ReadEntry later refuses
    // entries beyond it.
    platform::StoreLe32(image.data() + L::kFileCount, m_header.fileCount);
    if (m_package != nullptr) {
        std::fwrite(image.data(), 1, image.size(), m_package);
    }
}

void Pack::SetEntry(const char* destination, const char* command, const char* groupKey) {
    m_entryTexts.clear();
    // The stored order is destination, group key, command, which differs from the parameter order.
    // ReadEntry takes them in this same order, so the two must change together.
    for (const char* text : {destination, groupKey, command}) {
        std::string part = text != nullptr ? text : "";
        if (part.size() > L::kPathRoom - 1) {
            part.resize(L::kPathRoom - 1);
        }
        m_entryTexts.insert(m_entryTexts.end(), part.begin(), part.end());
        m_entryTexts.push_back(0);
    }
    // The length covers the fixed part and the texts with their NULs, not the file data.
    // "c:\a.txt" with no key and no command gives 9 + 1 + 1 + 12 = 23.
    m_entryLength = static_cast<DWORD>(L::kEntryFixed + m_entryTexts.size());
    // Sizes of the previous entry are cleared, so an entry added without a file is written with
    // zeros.
    m_dataLength = 0;
    m_uncompressedSize = 0;
}

int Pack::WriteEntryHeader(DWORD dataLength) {
    if (m_package == nullptr) {
        return 1;
    }
    // Besides the given data length, the header takes its other values from the last SetEntry, and
    // the uncompressed size from AddFile if that set one. Nothing is used up, so the same entry
    // can be written again.
    m_dataLength = dataLength;
    BYTE fixed[L::kEntryFixed];
    platform::StoreLe32(fixed, m_entryLength);
    platform::StoreLe32(fixed + 4, m_dataLength);
    platform::StoreLe32(fixed + 8, m_uncompressedSize);
    const bool written =
        std::fwrite(fixed, 1, sizeof fixed, m_package) == sizeof fixed &&
        std::fwrite(m_entryTexts.data(), 1, m_entryTexts.size(), m_package) == m_entryTexts.size();
    return written ? 0 : 1;
}

int Pack::OpenSource(const std::string& path) {
    // m_temp is shared with ExtractToTemp; whatever was open on it is closed first.
    CloseStream(m_temp);
    m_temp = std::fopen(path.c_str(), "rb");
    return m_temp != nullptr ? 0 : 1;
}

int Pack::CopySource() {
    if (m_temp == nullptr || m_package == nullptr) {
        return 1;
    }
    BYTE block[L::kBlock];
    std::size_t got = 0;
    // Copies from the current position to the end of the source. The count is not compared with
    // the entry's data length, so the caller must have given WriteEntryHeader the exact number of
    // bytes.
    while ((got = std::fread(block, 1, sizeof block, m_temp)) > 0) {
        if (std::fwrite(block, 1, got, m_package) != got) {
            return 1;
        }
    }
    return std::ferror(m_temp) != 0 ? 1 : 0;
}

int Pack::CloseSource() {
    CloseStream(m_temp);
    return 0;
}

int Pack::AddFile(const char* source) {
    if (source == nullptr || source[0] == '\0') {
        return WriteEntryHeader(0);
    }
    std::string path = source;
    // The cut comes before the expansion: "a.txt extra" becomes "a.txt", while a blank that comes
    // from a variable's value is kept.
    path = path.substr(0, path.find(' '));
    if (path.size() > L::kPathRoom - 1) {
        path.resize(L::kPathRoom - 1);
    }
    path = ExpandVariables(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error)) {
        std::fprintf(stderr, "Unable to find file %s\n", path.c_str());
        return 1;
    }
    Log("Compressing file %s\r\n", path.c_str());
    // The member is deflated straight into the package. Compressing to "<source>.gz" beside the
    // source first would overwrite, then delete, a file of that name the operator keeps there.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        return 1;
    }
    // The header's place is remembered because the compressed length is not known until the member
    // has been written behind it.
    const long entryAt = std::ftell(m_package);
    m_uncompressedSize = static_cast<DWORD>(size);
    DWORD uncompressed = 0;
    DWORD compressed = 0;
    const bool deflated = entryAt >= 0 && WriteEntryHeader(0) == 0 &&
                          DeflateMember(in, m_package, uncompressed, compressed);
    std::fclose(in);
    if (!deflated) {
        return 1;
    }
    // The entry's lengths are known once the member is written: its header is written again.
    m_uncompressedSize = uncompressed;
    // The second header has the same length as the first, so it replaces it exactly. With the
    // entry at 496 and a 23-byte header, bytes 496 to 518 are rewritten and the member from 519 on
    // is untouched. The last seek returns to the end; without it the next entry would overwrite
    // the member.
    return std::fseek(m_package, entryAt, SEEK_SET) == 0 && WriteEntryHeader(compressed) == 0 &&
                   std::fseek(m_package, 0, SEEK_END) == 0
               ? 0
               : 1;
}

int Pack::AppendCrc() {
    if (m_package == nullptr) {
        return 1;
    }
    // A stream opened for both reading and writing needs a flush or a seek between the two. The
    // same holds for the seek to the end before the trailer is written.
    std::fflush(m_package);
    std::fseek(m_package, 0, SEEK_SET);
    std::uint32_t crc = Crc32Init();
    BYTE block[L::kBlock];
    std::size_t got = 0;
    // Reads to the end of the file, so this must run once, after the last entry: a second call
    // would take the first trailer as data and append another. Close already calls it for a
    // created package.
    while ((got = std::fread(block, 1, sizeof block, m_package)) > 0) {
        crc = Crc32Update(crc, block, got);
    }
    BYTE trailer[4];
    platform::StoreLe32(trailer, Crc32Final(crc));
    std::fseek(m_package, 0, SEEK_END);
    return std::fwrite(trailer, 1, 4, m_package) == 4 ? 0 : 1;
}

// ---- Reading ----

bool Pack::ReadExact(void* bytes, std::size_t count) {
    // The one place where the reading methods meet a package that is not open. A partial read
    // counts as a failure, though the position has then moved.
    return m_package != nullptr && std::fread(bytes, 1, count, m_package) == count;
}

DWORD Pack::GetSize() {
    if (m_package == nullptr) {
        return 0;
    }
    std::fseek(m_package, 0, SEEK_END);
    const long size = std::ftell(m_package);
    // Going back to the start means that a call in the middle of reading entries loses the place.
    std::fseek(m_package, 0, SEEK_SET);
    return size < 0 ? 0 : static_cast<DWORD>(size);
}

int Pack::ReadHeader() {
    m_headerRead = false;
    BYTE image[PackHeader::kLength] = {};
    // The first 8 bytes give the version and the header's own length, which decides how much more
    // to read.
    if (!ReadExact(image, 8)) {
        return 1;
    }
    const DWORD length = platform::LoadLe32(image + 4);
    // The test for less than 8 comes first because the unsigned `length - 8` would otherwise wrap
    // to a huge count. A shorter header is accepted: with length 488 the value and file count keep
    // the zeros of `image`. A longer one would not fit the buffer.
    if (length < 8 || length > PackHeader::kLength || !ReadExact(image + 8, length - 8)) {
        return 1;
    }
    PackHeader header;
    header.formatVersion = platform::LoadLe32(image);
    header.headerLength = length;
    GetText(header.text, image + L::kText);
    GetText(header.version, image + L::kVersion);
    GetText(header.date, image + L::kDate);
    GetText(header.packageName, image + L::kPackageName);
    GetText(header.application, image + L::kApplication);
    GetText(header.description, image + L::kDescription);
    header.value = platform::LoadLe32(image + L::kValue);
    header.fileCount = platform::LoadLe32(image + L::kFileCount);
    // Every entry takes at least its fixed part: a count the rest of the file cannot hold is a
    // broken header, refused before it sizes anything.
    const long here = std::ftell(m_package);
    std::fseek(m_package, 0, SEEK_END);
    const long end = std::ftell(m_package);
    std::fseek(m_package, here, SEEK_SET);
    const auto remaining = static_cast<std::uint64_t>(std::max(0L, end - here));
    // The product is taken in 64 bits: in 32 bits a count of 357913942 times 12 would wrap to 8
    // and pass. With 1000 bytes left, at most 83 entries are accepted.
    if (std::uint64_t{header.fileCount} * L::kEntryFixed > remaining) {
        return 1;
    }
    // Members change only after every check has passed, so a refused header leaves the previous
    // header and lists in place. Clearing m_files also restarts the count that ReadEntry holds
    // against fileCount.
    m_header = header;
    m_application = header.application;
    m_files.clear();
    m_files.reserve(std::size_t{header.fileCount} + 1);
    m_commands.clear();
    m_commands.reserve(std::size_t{header.fileCount} + 1);
    m_headerRead = true;
    return 0;
}

int Pack::GetHeader(std::string* text, std::string* version, std::string* description,
                    std::string* date, std::string* packageName, std::string* application,
                    DWORD* value, DWORD* fileCount) {
    // The header is read from the current position and consumed: ReadEntry can follow directly,
    // but a second GetHeader needs the position back at the start.
    if (ReadHeader() != 0) {
        return 1;
    }
    const auto give = [](std::string* out, const char* field) {
        if (out != nullptr) {
            *out = field;
        }
    };
    give(text, m_header.text);
    give(version, m_header.version);
    give(description, m_header.description);
    give(date, m_header.date);
    give(packageName, m_header.packageName);
    give(application, m_header.application);
    if (value != nullptr) {
        *value = m_header.value;
    }
    if (fileCount != nullptr) {
        *fileCount = m_header.fileCount;
    }
    return 0;
}

int Pack::VerifyCrc() {
    const DWORD size = GetSize();
    bool matches = false;
    // Below 4 bytes there can be no trailer. GetSize also gives 0 when no package is open, so the
    // seek below does not get a null stream.
    if (size >= 4) {
        BYTE trailer[4];
        std::fseek(m_package, static_cast<long>(size - 4), SEEK_SET);
        if (ReadExact(trailer, 4)) {
            std::fseek(m_package, 0, SEEK_SET);
            std::uint32_t crc = Crc32Init();
            BYTE block[L::kBlock];
            // The trailer itself is left out: a 1000-byte package is summed over 996 bytes, as
            // blocks of 512 and 484. A failed read leaves `left` above zero, which counts as a
            // mismatch.
            DWORD left = size - 4;
            while (left > 0) {
                const std::size_t want = std::min<std::size_t>(left, sizeof block);
                if (!ReadExact(block, want)) {
                    break;
                }
                crc = Crc32Update(crc, block, want);
                left -= static_cast<DWORD>(want);
            }
            matches = left == 0 && Crc32Final(crc) == platform::LoadLe32(trailer);
        }
    }
    // The position returns to the start whatever the result, so ReadHeader can follow at once.
    if (m_package != nullptr) {
        std::fseek(m_package, 0, SEEK_SET);
    }
    if (!matches) {
        Log("Crc check failed\r\n");
        return 1;
    }
    return 0;
}

// Leaves the position at the entry's file data. The caller must move past m_dataLength bytes, with
// ExtractToTemp or a seek, before reading the next entry.
int Pack::ReadEntry() {
    BYTE fixed[L::kEntryFixed];
    if (!ReadExact(fixed, sizeof fixed)) {
        return 1;
    }
    const DWORD length = platform::LoadLe32(fixed);
    // The lower limit is tested first so that the unsigned subtraction cannot wrap. The whole
    // entry header is then at most 12 + 512 = 524 bytes, which bounds the allocation below.
    if (length < L::kEntryFixed || length - L::kEntryFixed > L::kEntryTexts) {
        return 1;
    }
    const std::size_t textBytes = length - L::kEntryFixed;
    std::vector<BYTE> texts(textBytes);
    // An entry whose texts deliver no byte cannot be read.
    if (textBytes == 0 || !ReadExact(texts.data(), textBytes)) {
        return 1;
    }
    m_entryLength = length;
    m_dataLength = platform::LoadLe32(fixed + 4);
    m_uncompressedSize = platform::LoadLe32(fixed + 8);
    m_entryTexts = texts;
    const BYTE* at = texts.data();
    const BYTE* end = at + texts.size();
    // References are expanded with the environment of the host that reads the package, and the
    // base name is taken from the expanded path.
    m_destination = ExpandVariables(TakeText(at, end));
    m_groupKey = ExpandVariables(TakeText(at, end));
    m_command = ExpandVariables(TakeText(at, end));
    // Only backslashes separate folders here. A destination written with '/' keeps the slash in
    // its base name, and PlainName then refuses it at extraction.
    m_baseName = AfterLastBackslash(m_destination);
    // An entry is skipped only if a filter was given, it is not "ALL", and the group key differs
    // from it. With filter "A", key "A" is kept and key "B" is skipped.
    m_skip = m_hasFilter && m_groupKey != m_filter && m_filter != "ALL";
    // The list of entries read so far serves as the counter. Until a header has set a count, it is
    // 0 and each entry is refused here.
    if (m_files.size() >= m_header.fileCount) {
        return 1;
    }
    m_files.push_back({m_destination, m_baseName});
    if (!m_command.empty()) {
        m_commands.push_back(m_command);
    }
    return 0;
}

// ---- Extraction ----

std::string Pack::WorkingFolder() const {
    // Without a root this is empty, and TempPath would then give a path at the top of the host.
    // ExtractToTemp and Uncompress therefore test the root themselves, and MoveFile is stopped by
    // MapDestination.
    return m_root.empty() ? std::string() : m_root + "/rudivuv/data/builds/temp";
}

std::string Pack::TempPath(const std::string& name) const {
    return WorkingFolder() + "/" + name;
}

int Pack::Fail(const char* text) {
    // The text goes through "%s" so that a percent sign in it is not taken as a format.
    Log("%s", text);
    return 1;
}

int Pack::ExtractAll() {
    if (m_root.empty()) {
        TraceMsg("package: extraction is not available on this host");
        return 1;
    }
    const DWORD size = GetSize();
    if (VerifyCrc() != 0) {
        return 1;
    }
    // Only a trailer is present: an empty package with a valid CRC, which succeeds with nothing to
    // extract.
    if (size == 4) {
        return 0;
    }
    if (ReadHeader() != 0) {
        return 1;
    }
    for (DWORD i = 0; i < m_header.fileCount; ++i) {
        if (ReadEntry() != 0) {
            return 1;
        }
        if (m_uncompressedSize != 0) {
            // This runs for skipped entries as well, because copying the member is what moves the
            // position on to the next entry.
            if (ExtractToTemp() != 0) {
                return 1;
            }
            if (!m_skip) {
                // The order is fixed: Uncompress reads the ".gz" just written, and MoveCurrent
                // takes the file Uncompress made. A failure ends the extraction, but files already
                // moved stay in place.
                if (Uncompress() != 0 || MoveCurrent() != 0) {
                    return 1;
                }
                if (m_execute == 1 && !m_command.empty()) {
                    Log("Executing %s ...", m_command.c_str());
                    // RunCurrent returns true on failure. As Execute returns 1 for any command, an
                    // entry with one ends the extraction here when execution is switched on, after
                    // its file has been moved.
                    if (RunCurrent()) {
                        return Fail();
                    }
                    Log("Success\r\n");
                }
            }
        } else if (m_dataLength != 0 &&
                   std::fseek(m_package, static_cast<long>(m_dataLength), SEEK_CUR) != 0) {
            // An empty file still carries its gzip member: step over it to the next entry.
            return 1;
        }
        // The last 4 bytes are the trailer: in a 1000-byte package reading stops at position 996,
        // even if the header's count is not yet reached.
        if (std::ftell(m_package) >= static_cast<long>(size) - 4) {
            break;
        }
    }
    return 0;
}

int Pack::ExtractToTemp() {
    if (!PlainName(m_baseName) || m_root.empty()) {
        return 1;
    }
    MakeDirectories(WorkingFolder());
    const std::string path = TempPath(m_baseName + ".gz");
    CloseStream(m_temp);
    // Opening for writing follows a link and empties the file it points to, so an existing link is
    // refused.
    if (!IsLink(path)) {
        m_temp = std::fopen(path.c_str(), "wb");
    }
    if (m_temp == nullptr) {
        std::fprintf(stderr, "Unable to create file %s\n", path.c_str());
        return 1;
    }
    BYTE block[L::kBlock];
    DWORD left = m_dataLength;
    bool copied = true;
    while (left > 0 && copied) {
        const std::size_t want = std::min<std::size_t>(left, sizeof block);
        // The data length comes from the package, but it sizes no buffer: a length beyond the end
        // of the file just makes ReadExact fail.
        copied = ReadExact(block, want) && std::fwrite(block, 1, want, m_temp) == want;
        left -= static_cast<DWORD>(want);
    }
    // Closed here because Uncompress opens the same path for reading and must find all bytes
    // written out.
    CloseStream(m_temp);
    return copied ? 0 : 1;
}

int Pack::Uncompress() {
    Log("Uncompressing file %s ...", m_baseName.c_str());
    if (!PlainName(m_baseName) || m_root.empty()) {
        return Fail();
    }
    GzipFiles files;
    files.in = std::fopen(TempPath(m_baseName + ".gz").c_str(), "rb");
    if (files.in == nullptr) {
        return 1;
    }
    const std::string outPath = TempPath(m_baseName);
    if (!IsLink(outPath)) {
        files.out = std::fopen(outPath.c_str(), "wb");
    }
    if (files.out == nullptr) {
        std::fclose(files.in);
        return Fail();
    }
    std::vector<std::uint8_t> input(L::kGzipBuffer);
    GzipContext* gz = nullptr;
    std::uint16_t result =
        GzipDecoder::Open(&gz, nullptr, &ReadCompressed, input.data(), input.size(), &files,
                          &WriteDecompressed, nullptr, L::kGzipBuffer, &files, nullptr);
    if (result == GzipDecoder::kOk) {
        result = GzipDecoder::Run(gz, 0);
    }
    GzipDecoder::Free(gz);
    std::fclose(files.in);
    // fclose writes out what is still buffered, so a full disk may show only here; its result
    // counts as part of the decompression.
    const bool closed = std::fclose(files.out) == 0;
    if (result != GzipDecoder::kOk || !closed) {
        return Fail();
    }
    Log("Success\r\n");
    return 0;
}

// Expects both the decompressed file and its ".gz" in the working folder, under the destination's
// file name. Unlike most methods here it returns 1 for success; MoveCurrent turns that round.
int Pack::MoveFile(const std::string& destination) {
    std::string folder;
    std::string fileName;
    if (!MapDestination(m_root, destination, folder, fileName) || !PlainName(fileName)) {
        Log("FAILLED: Unable to MOVE File\r\n");
        return 0;
    }
    MakeDirectories(folder);
    const std::string source = TempPath(fileName);
    const std::string target = folder + "/" + fileName;
    std::error_code error;
    bool copied = false;
    // MapDestination has tested the folders on the way; this covers the two files themselves,
    // since chmod and opening follow links. The folder test stands in for the unchecked result of
    // MakeDirectories.
    if (!IsLink(target) && !IsLink(source) && std::filesystem::is_directory(folder, error)) {
        AllowWriting(source);
        AllowWriting(target);
        // The target is replaced whole or left as it was.
        std::ifstream in(source, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // is_open matters: a missing source also gives empty `bytes`, and without the test an
        // existing target would be replaced by an empty file.
        copied = in.is_open() && !in.bad() && platform::WriteFileSafely(target, bytes);
    }
    std::filesystem::remove(source, error);
    Log("Moving file to %s ...", destination.c_str());
    // The ".gz" must have been there to remove, otherwise the result is 0 even if the target was
    // written. A second call for the same destination therefore fails, without touching the
    // target.
    if (!std::filesystem::remove(TempPath(fileName + ".gz"), error)) {
        Log("FAILLED\r\n");
        return 0;
    }
    if (!copied) {
        Log("FAILLED: Unable to MOVE File\r\n");
        return 0;
    }
    Log("Success\r\n");
    return 1;
}

int Pack::MoveCurrent() {
    return MoveFile(m_destination) == 1 ? 0 : 1;
}

int Pack::MoveAll() {
    for (const FileRecord& record : m_files) {
        if (!record.destination.empty()) {
            // Results are not collected: one failure does not stop the rest, and it shows only in
            // the log.
            MoveFile(record.destination);
        }
    }
    return 0;
}

// ---- Commands ----

int Pack::Execute(const std::string& commandLine, int /*mode*/) {
    TraceMsg("package: command not available on this host: %s", commandLine.c_str());
    return 1;
}

bool Pack::RunCurrent() {
    // True means that a command failed; false covers both success and nothing to run. The test
    // repeats the one in ExtractAll because this method can be called on its own.
    if (m_execute == 1 && !m_command.empty()) {
        return Execute(m_command, 2) != 0;
    }
    return false;
}

int Pack::RunAll() {
    // Commands go in the order their entries were read, up to the first failure. m_execute is not
    // consulted here, unlike in RunCurrent.
    for (const std::string& command : m_commands) {
        Log("Executing %s ...", command.c_str());
        if (Execute(command, 2) != 0) {
            return Fail();
        }
        Log("Success\r\n");
    }
    return 0;
}

int Pack::StartApplication() {
    // The name comes from the last header read. Having none is a success, while a named
    // application gives 1.
    if (m_application.empty()) {
        Log("No Application to Start\r\n");
        return 0;
    }
    Log("Starting %s ...", m_application.c_str());
    TraceMsg("package: application not available on this host: %s", m_application.c_str());
    return Fail();
}

void Pack::SetDrive(char letter) {
    m_drive = std::string(1, letter) + ":";
}

void Pack::SetLogCallback(void* user, PackLogCallback callback) {
    m_logUser = user;
    m_logCallback = callback;
}

void Pack::Log(const char* format, ...) {
    // Logging is off by default, and this test comes before the callback too: setting a callback
    // alone delivers nothing until SetLogging(true).
    if (!m_logging) {
        return;
    }
    char line[L::kLogRoom];
    va_list arguments;
    va_start(arguments, format);
    // Lines are cut to 199 characters, so a message with a long path may lose its end, including
    // the line break.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (m_logCallback != nullptr) {
        // `line` is a local buffer: a callback that wants to keep the text must copy it.
        m_logCallback(m_logUser, line);
    }
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// ---- Helpers ----

std::string ExpandVariables(const std::string& text) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        // The search goes on behind each reference in the original text, so a "$(" inside a
        // variable's value is not expanded again and the loop must end. With NAME set to c:\x,
        // "$(NAME)\f" gives "c:\x\f".
        const std::size_t reference = text.find("$(", at);
        if (reference == std::string::npos) {
            result += text.substr(at);
            break;
        }
        result += text.substr(at, reference - at);
        const std::size_t close = text.find(')', reference + 2);
        // Without a closing parenthesis the rest of the text is taken as the name, and `at` then
        // moves to the end.
        const std::string name = text.substr(
            reference + 2, close == std::string::npos ? std::string::npos : close - reference - 2);
        if (const char* value = std::getenv(name.c_str())) {
            result += value;
        } else if (name == "RUDIVUV_ROOT") {
            std::fprintf(stderr, "Environment variable %s not found assuming c:\\Rudivuv\n",
                         name.c_str());
            result += std::string("\"") + kDefaultRoot + "\"";
        } else {
            std::fprintf(stderr, "Environment variable %s not found\n", name.c_str());
        }
        at = close == std::string::npos ? text.size() : close + 1;
    }
    // Done after the expansion, so quotes from the environment's values and those put around the
    // default root go as well. The length limit applies to what remains.
    result.erase(std::remove(result.begin(), result.end(), '"'), result.end());
    if (result.size() > L::kPathRoom - 1) {
        result.resize(L::kPathRoom - 1);
    }
    return result;
}

void ExpandVariables(char* text, std::size_t room) {
    if (text == nullptr || room == 0) {
        return;
    }
    // strnlen keeps the scan inside `room` even if the buffer holds no NUL.
    const std::string expanded = ExpandVariables(std::string(text, strnlen(text, room)));
    const std::size_t n = std::min(expanded.size(), room - 1);
    std::memcpy(text, expanded.data(), n);
    text[n] = '\0';
}

bool MakeDirectories(const std::string& path) {
    // Starting at 1 passes over a leading slash: "/a/b/c" makes "/a", then "/a/b", and the whole
    // path last. mkdir results are ignored because existing folders fail too; the test at the end
    // decides. New folders are open to their owner only, existing ones keep their mode.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
    ::mkdir(path.c_str(), 0700);
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace system_pack
