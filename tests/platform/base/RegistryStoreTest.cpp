/*
 * Checks the settings registry: keys and typed values kept in memory, written to one file and read
 * back by the next store. Many tests follow one pattern: a store in an inner block changes
 * something, the block ends, and a second store on the same path shows what reached the disk.
 * Others damage or block the file first and check the load status, the name under which the old
 * file is kept and the lines told to the user. ProblemLines collects those lines, and has to exist
 * before the store, since loading happens, and may complain, in the store's constructor.
 */
#include "platform/base/RegistryStore.h"

#include "platform/base/Errors.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PipeWatch.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace registry_store_test {

using namespace platform;
using RegistryFile = sui::test::TempHomeTest;

const char* const kSetupKey = "Software\\Rokenta\\Communication Setup";

// A file that cannot be opened reads as an empty text, so a check that something is absent from it
// also holds when there is no file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream closes on return, so the bytes are in the file before the next store opens it.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Collects what the stores tell the user while it lives.
class ProblemLines {
public:
    ProblemLines()
        : m_previous(
              SetRegistryProblemSink([this](const std::string& text) { lines.push_back(text); })) {}
    ~ProblemLines() { SetRegistryProblemSink(m_previous); }
    // The sink holds a pointer to this object. A copy would collect nothing and would put the
    // previous sink back a second time.
    ProblemLines(const ProblemLines&) = delete;
    ProblemLines& operator=(const ProblemLines&) = delete;
    // Declared before m_previous, as members are built in this order: the vector must exist when
    // the sink is set, for a line could arrive at once.
    std::vector<std::string> lines;

private:
    RegistryProblemSink m_previous;
};

// Fills a store with one key of each kind of value.
void FillSetup(RegistryStore& store) {
    // The ASSERT below returns from this helper only; the calling test goes on and fails at its
    // own checks.
    RegKey key = kRegNoKey;
    DWORD disposition = 0;
    ASSERT_EQ(store.CreateKey(kRegCurrentUser, kSetupKey, RegKeyKind::Persistent, kRegAllAccess,
                              &key, &disposition),
              kErrorSuccess);
    // Holds only for a store without this key, so the helper can fill a given store just once.
    EXPECT_EQ(disposition, kRegCreatedNewKey);
    EXPECT_EQ(store.SetString(key, "Type", "Slip"), kErrorSuccess);
    EXPECT_EQ(store.SetDword(key, "RetryTimeout", 5000), kErrorSuccess);
    // A zero, a line feed, a byte above 127 and a backslash would each break a file format that
    // relied on terminators or escapes.
    const BYTE blob[] = {0, '\n', 0xFF, 'K', ' ', '\\'};
    EXPECT_EQ(store.SetValue(key, "Blob", kRegBinary, blob, sizeof blob), kErrorSuccess);
    EXPECT_EQ(store.CloseKey(key), kErrorSuccess);
}

TEST_F(RegistryFile, RegistryValuesSurviveARestart) {
    const std::string file = m_home.RegistryFile();
    {
        // The block ends this store's life, so what the second one knows can only come from the
        // file.
        RegistryStore store(file);
        EXPECT_EQ(store.LoadStatus(), kErrorSuccess);
        FillSetup(store);
    }
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // Only the owner may read or write the settings file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    RegistryStore again(file);
    EXPECT_EQ(again.LoadStatus(), kErrorSuccess) << again.LoadMessage();
    RegKey key = kRegNoKey;
    // Names are found whatever their case.
    ASSERT_EQ(
        again.OpenKey(kRegCurrentUser, "SOFTWARE\\rokenta\\communication setup\\", kRegRead, &key),
        kErrorSuccess);
    std::string type;
    EXPECT_EQ(again.GetString(key, "TYPE", type), kErrorSuccess);
    EXPECT_EQ(type, "Slip");
    DWORD timeout = 0;
    EXPECT_EQ(again.GetDword(key, "retrytimeout", timeout), kErrorSuccess);
    EXPECT_EQ(timeout, 5000u);
    BYTE blob[16] = {};
    // The size goes in as the buffer's room, 16, and comes back as the value's length, 6.
    DWORD size = sizeof blob;
    DWORD valueType = 0;
    EXPECT_EQ(again.QueryValue(key, "Blob", &valueType, blob, &size), kErrorSuccess);
    EXPECT_EQ(valueType, kRegBinary);
    ASSERT_EQ(size, 6u);
    const BYTE expected[] = {0, '\n', 0xFF, 'K', ' ', '\\'};
    EXPECT_EQ(std::memcmp(blob, expected, sizeof expected), 0);
    // The original spelling of names is kept.
    std::vector<std::string> names;
    RegKey software = kRegNoKey;
    // The key was made as "Software" and is opened in lower case; its subkey must still be listed
    // as first written.
    ASSERT_EQ(again.OpenKey(kRegCurrentUser, "software", kRegRead, &software), kErrorSuccess);
    EXPECT_EQ(again.SubKeyNames(software, names), kErrorSuccess);
    EXPECT_EQ(names, std::vector<std::string>{"Rokenta"});
}

TEST_F(RegistryFile, VolatileKeysAreNeverWritten) {
    const std::string file = m_home.RegistryFile();
    {
        RegistryStore store(file);
        RegKey app = kRegNoKey;
        ASSERT_EQ(store.CreateKey(kRegCurrentUser, "Software\\App", RegKeyKind::Persistent,
                                  kRegAllAccess, &app),
                  kErrorSuccess);
        RegKey session = kRegNoKey;
        ASSERT_EQ(store.CreateKey(app, "Session", RegKeyKind::Volatile, kRegAllAccess, &session),
                  kErrorSuccess);
        EXPECT_EQ(store.SetDword(session, "SUI_HANDLE", 1234), kErrorSuccess);
        // Below a volatile key only volatile keys may be made; the refusal creates nothing.
        RegKey refused = kRegNoKey;
        // Two levels are asked for on purpose: a refusal noticed only at the second would leave
        // "Deeper" behind, which the count below would show.
        EXPECT_EQ(store.CreateKey(session, "Deeper\\Still", RegKeyKind::Persistent, kRegAllAccess,
                                  &refused),
                  kErrorChildMustBeVolatile);
        // Starts at 9 so that the zero must have been written by the call.
        DWORD subKeys = 9;
        EXPECT_EQ(store.QueryInfoKey(session, &subKeys, nullptr), kErrorSuccess);
        EXPECT_EQ(subKeys, 0u);
        RegKey inner = kRegNoKey;
        EXPECT_EQ(store.CreateKey(session, "Inner", RegKeyKind::Volatile, kRegAllAccess, &inner),
                  kErrorSuccess);
        // A persistent change while the volatile key exists makes the store write its file, which
        // gives the two searches below something to look through.
        EXPECT_EQ(store.SetString(app, "Kept", "yes"), kErrorSuccess);
        EXPECT_EQ(ReadAll(file).find("SUI_HANDLE"), std::string::npos);
        EXPECT_EQ(ReadAll(file).find("Session"), std::string::npos);
    }
    RegistryStore again(file);
    RegKey app = kRegNoKey;
    ASSERT_EQ(again.OpenKey(kRegCurrentUser, "Software\\App", kRegRead, &app), kErrorSuccess);
    std::string kept;
    EXPECT_EQ(again.GetString(app, "Kept", kept), kErrorSuccess);
    RegKey session = kRegNoKey;
    EXPECT_EQ(again.OpenKey(app, "Session", kRegRead, &session), kErrorFileNotFound);
}

TEST_F(RegistryFile, AnInterruptedWriteLeavesTheLastGoodFile) {
    const std::string file = m_home.RegistryFile();
    {
        RegistryStore store(file);
        FillSetup(store);
    }
    const std::string good = ReadAll(file);
    // What a crash between writing the temporary file and renaming it leaves behind.
    WriteAll(file + ".tmp-AbC123", good.substr(0, good.size() / 2));
    // One leftover is cut in half and the other empty; neither may be taken for the registry or
    // disturb the load.
    WriteAll(file + ".tmp-Zz9999", "");
    RegistryStore again(file);
    EXPECT_EQ(again.LoadStatus(), kErrorSuccess) << again.LoadMessage();
    RegKey key = kRegNoKey;
    ASSERT_EQ(again.OpenKey(kRegCurrentUser, kSetupKey, kRegAllAccess, &key), kErrorSuccess);
    EXPECT_EQ(again.SetDword(key, "RetryCount", 2), kErrorSuccess);
    // The store's own temporary files are gone once a write has finished.
    int temps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_home.Path() + "/config")) {
        // The comparison adds 1 for a matching name and 0 otherwise.
        temps += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    // These are the two planted files: a third would be the store's own, left after its write, and
    // fewer would mean that it deletes files it did not make.
    EXPECT_EQ(temps, 2);
    RegistryStore third(file);
    EXPECT_EQ(third.LoadStatus(), kErrorSuccess);
}

TEST_F(RegistryFile, EveryTruncationOfTheFileIsReportedAsDamaged) {
    const std::string file = m_home.RegistryFile();
    {
        RegistryStore store(file);
        FillSetup(store);
    }
    const std::string good = ReadAll(file);
    // Length 0 counts as damage too, unlike a missing file, which loads as an empty registry. The
    // last length drops just one byte, so even the very end of the file matters.
    for (std::size_t length = 0; length < good.size(); ++length) {
        // Written anew in each round, because a damaged file is moved aside when it is loaded.
        WriteAll(file, good.substr(0, length));
        RegistryStore store(file);
        ASSERT_EQ(store.LoadStatus(), kErrorBadDatabase) << "length " << length;
        RegKey key = kRegNoKey;
        // Nothing from the readable part is used, even where the cut lies behind the whole record
        // of this key.
        EXPECT_EQ(store.OpenKey(kRegCurrentUser, kSetupKey, kRegRead, &key), kErrorFileNotFound);
    }
}

TEST_F(RegistryFile, DamagedFilesAreReportedAndKept) {
    const std::string file = m_home.RegistryFile();
    {
        RegistryStore store(file);
        FillSetup(store);
    }
    const std::string good = ReadAll(file);
    std::string flipped = good;
    // "Slip" becomes "Xlip" with all lengths unchanged, so the records still parse and only a
    // check over the contents can notice it.
    flipped[good.find("Slip")] = 'X';
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The garbage is 12 characters long; length 13 takes in the literal's closing NUL as well. The
    // later cases announce lengths that overflow or reach past the end, or break the order of the
    // records, and must be refused without reading beyond the text.
    const Case cases[] = {
        {"one byte changed", flipped},
        {"garbage", std::string("\x01\x02\xFF garbage\n", 13)},
        {"other header", "SUIREG 2\nEND 0 00000000\n"},
        {"huge length", "SUIREG 1\nK 99999999999999999999999\n"},
        {"length beyond the end", "SUIREG 1\nK 4000\nHKEY\n"},
        {"value before a key", "SUIREG 1\nV 1 1 2\nAb\nEND 1 00000000\n"},
        {"unknown root", "SUIREG 1\nK 4\nHKXX\nEND 1 00000000\n"},
        {"data after the end", good + "more"},
    };
    ProblemLines told;
    for (const Case& c : cases) {
        WriteAll(file, c.bytes);
        RegistryStore store(file);
        EXPECT_EQ(store.LoadStatus(), kErrorBadDatabase) << c.what;
        EXPECT_NE(store.LoadMessage().find("damaged"), std::string::npos) << c.what;
    }
    // Each damaged load kept its file at once, under a name of its own: none replaced another.
    ASSERT_EQ(told.lines.size(), std::size(cases));
    // The first copy gets ".damaged", and the following ones count from 2, so index 1 is
    // ".damaged.2" and index 7 is ".damaged.8".
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string kept = file + ".damaged" + (i == 0 ? "" : "." + std::to_string(i + 1));
        EXPECT_EQ(ReadAll(kept), cases[i].bytes) << cases[i].what;
        EXPECT_EQ(told.lines[i], "The settings registry " + file + " is damaged; it was kept as " +
                                     kept + ". The settings start from their defaults.");
    }
    // The next write leaves the kept copies alone and writes a good file.
    WriteAll(file, flipped);
    {
        RegistryStore store(file);
        // Eight copies exist by now, so this ninth damaged load takes the next free number.
        EXPECT_EQ(store.KeptFilePath(), file + ".damaged.9");
        EXPECT_EQ(store.SetDword(kRegCurrentUser, "Fresh", 1), kErrorSuccess);
    }
    // The first copy still has its own bytes, so neither the ninth load nor the write after it
    // replaced it.
    EXPECT_EQ(ReadAll(file + ".damaged"), cases[0].bytes);
    EXPECT_EQ(ReadAll(file + ".damaged.9"), flipped);
    RegistryStore again(file);
    EXPECT_EQ(again.LoadStatus(), kErrorSuccess);
    // Empty after a good load: nothing had to be put aside.
    EXPECT_EQ(again.KeptFilePath(), "");
    DWORD fresh = 0;
    EXPECT_EQ(again.GetDword(kRegCurrentUser, "Fresh", fresh), kErrorSuccess);
    // Told once per damaged load, nothing for the good one.
    EXPECT_EQ(told.lines.size(), std::size(cases) + 1);
}

TEST(RegistryStore, BufferTooSmallAnswersMoreData) {
    RegistryStore store("");
    RegKey key = kRegNoKey;
    ASSERT_EQ(store.CreateKey(kRegCurrentUser, "Software\\Test", RegKeyKind::Persistent,
                              kRegAllAccess, &key),
              kErrorSuccess);
    // Stored strings count their closing NUL, so 250 characters need 251 bytes, more than the 200
    // of the buffer below.
    const std::string longText(250, 'x');
    ASSERT_EQ(store.SetString(key, "Long", longText), kErrorSuccess);

    char buffer[200];
    // A known filling shows whether a refused read wrote part of the value: the first and the last
    // byte must still be 'u'.
    std::memset(buffer, 'u', sizeof buffer);
    DWORD size = sizeof buffer;
    DWORD type = 0;
    EXPECT_EQ(store.QueryValue(key, "Long", &type, buffer, &size), kErrorMoreData);
    // On kErrorMoreData the size tells the room needed, so a caller can allocate that much and ask
    // again.
    EXPECT_EQ(size, 251u);
    EXPECT_EQ(type, kRegString);
    EXPECT_EQ(buffer[0], 'u');
    EXPECT_EQ(buffer[199], 'u');
    // Without a buffer the size is answered.
    size = 0;
    // Asking with no buffer is a plain question for the size and succeeds, even with a size of 0
    // passed in.
    EXPECT_EQ(store.QueryValue(key, "Long", &type, nullptr, &size), kErrorSuccess);
    EXPECT_EQ(size, 251u);
    EXPECT_EQ(type, kRegString);

    // Names in enumerations likewise.
    char name[4];
    DWORD nameSize = sizeof name;
    EXPECT_EQ(store.EnumValue(key, 0, name, &nameSize, nullptr, nullptr, nullptr), kErrorMoreData);
    // "Long" has 4 characters and would just fill the buffer, but the closing NUL makes it 5.
    EXPECT_EQ(nameSize, 5u);
    // The failed call replaced the size with the room needed, so it must be set again before each
    // call.
    nameSize = sizeof name;
    EXPECT_EQ(store.EnumKey(kRegCurrentUser, 0, name, &nameSize), kErrorMoreData);
    // The root's first subkey is "Software": 8 characters and the NUL.
    EXPECT_EQ(nameSize, 9u);
    // A big enough name buffer but a small data buffer.
    char valueName[8];
    nameSize = sizeof valueName;
    size = sizeof buffer;
    // The name fits its 8 bytes, but the data does not; one short buffer is enough for the whole
    // call to answer kErrorMoreData.
    EXPECT_EQ(store.EnumValue(key, 0, valueName, &nameSize, &type, buffer, &size), kErrorMoreData);
    EXPECT_EQ(size, 251u);
}

TEST(RegistryStore, Enumeration) {
    RegistryStore store("");
    RegKey key = kRegNoKey;
    ASSERT_EQ(
        store.CreateKey(kRegLocalMachine, "Products", RegKeyKind::Persistent, kRegAllAccess, &key),
        kErrorSuccess);
    for (const char* sub : {"delta", "Alpha", "charlie", "Bravo"}) {
        RegKey child = kRegNoKey;
        ASSERT_EQ(store.CreateKey(key, sub, RegKeyKind::Persistent, kRegAllAccess, &child),
                  kErrorSuccess);
        store.CloseKey(child);
    }
    // Subkeys in name order regardless of case.
    std::vector<std::string> names;
    DWORD index = 0;
    // The number of subkeys is not asked beforehand; the loop ends when the index runs past the
    // last one, and any other failure ends the test.
    for (;; ++index) {
        char name[64];
        DWORD size = sizeof name;
        const DWORD status = store.EnumKey(key, index, name, &size);
        if (status == kErrorNoMoreItems) {
            break;
        }
        ASSERT_EQ(status, kErrorSuccess);
        // On success the size leaves out the closing NUL, whereas the size given with
        // kErrorMoreData includes it.
        EXPECT_EQ(size, std::strlen(name));
        names.emplace_back(name);
    }
    // Sorted by plain bytes, "Bravo" would still come before "charlie", but lower-case names would
    // all follow the capitals; the order here must come from the letters alone.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));

    // Values in the order they were first written; rewriting keeps the place.
    EXPECT_EQ(store.SetString(key, "Zulu", "1"), kErrorSuccess);
    EXPECT_EQ(store.SetDword(key, "Alpha", 2), kErrorSuccess);
    // Written as "zulu", this replaces the value "Zulu": its spelling and its place at index 0
    // stay, and only the data changes to "3".
    EXPECT_EQ(store.SetString(key, "zulu", "3"), kErrorSuccess);
    struct Expected {
        const char* name;
        DWORD type;
    };
    const Expected expected[] = {{"Zulu", kRegString}, {"Alpha", kRegDword}};
    for (DWORD i = 0; i < 2; ++i) {
        char name[16];
        DWORD nameSize = sizeof name;
        DWORD type = 0;
        // Eight bytes hold either value: "3" takes 2 with its NUL and the DWORD takes 4.
        BYTE data[8];
        DWORD dataSize = sizeof data;
        ASSERT_EQ(store.EnumValue(key, i, name, &nameSize, &type, data, &dataSize), kErrorSuccess);
        EXPECT_STREQ(name, expected[i].name);
        EXPECT_EQ(type, expected[i].type);
    }
    std::string zulu;
    EXPECT_EQ(store.GetString(key, "ZULU", zulu), kErrorSuccess);
    EXPECT_EQ(zulu, "3");
    char name[16];
    DWORD nameSize = sizeof name;
    // Two values exist, so index 2 is the first one past the end.
    EXPECT_EQ(store.EnumValue(key, 2, name, &nameSize, nullptr, nullptr, nullptr),
              kErrorNoMoreItems);
    DWORD subKeys = 0;
    DWORD values = 0;
    EXPECT_EQ(store.QueryInfoKey(key, &subKeys, &values), kErrorSuccess);
    EXPECT_EQ(subKeys, 4u);
    EXPECT_EQ(values, 2u);
}

TEST_F(RegistryFile, DeletingKeysAndValues) {
    const std::string file = m_home.RegistryFile();
    {
        RegistryStore store(file);
        FillSetup(store);
        RegKey key = kRegNoKey;
        ASSERT_EQ(store.OpenKey(kRegCurrentUser, kSetupKey, kRegAllAccess, &key), kErrorSuccess);
        EXPECT_EQ(store.DeleteValue(key, "type"), kErrorSuccess);
        // The delete above matched "type" to "Type", so the second attempt finds nothing.
        EXPECT_EQ(store.DeleteValue(key, "Type"), kErrorFileNotFound);
        std::string type;
        EXPECT_EQ(store.GetString(key, "Type", type), kErrorFileNotFound);

        // A key with subkeys cannot be deleted; its leaf can, and handles on it go stale.
        EXPECT_EQ(store.DeleteKey(kRegCurrentUser, "Software\\Rokenta"), kErrorAccessDenied);
        EXPECT_EQ(store.DeleteKey(kRegCurrentUser, kSetupKey), kErrorSuccess);
        EXPECT_EQ(store.DeleteKey(kRegCurrentUser, kSetupKey), kErrorFileNotFound);
        DWORD value = 0;
        // The handle stays known after its key is gone, so the answer is kErrorKeyDeleted rather
        // than kErrorInvalidHandle, and the handle can still be closed.
        EXPECT_EQ(store.GetDword(key, "RetryTimeout", value), kErrorKeyDeleted);
        EXPECT_EQ(store.SetDword(key, "RetryTimeout", 1), kErrorKeyDeleted);
        EXPECT_EQ(store.CloseKey(key), kErrorSuccess);
        // The same request was refused above; with its only subkey gone the key may now be
        // deleted.
        EXPECT_EQ(store.DeleteKey(kRegCurrentUser, "Software\\Rokenta"), kErrorSuccess);
    }
    RegistryStore again(file);
    RegKey key = kRegNoKey;
    EXPECT_EQ(again.OpenKey(kRegCurrentUser, "Software\\Rokenta", kRegRead, &key),
              kErrorFileNotFound);
    // Deleting a key leaves its parent in place, even when the parent ends up empty.
    EXPECT_EQ(again.OpenKey(kRegCurrentUser, "Software", kRegRead, &key), kErrorSuccess);
}

TEST(RegistryStore, BadRequests) {
    RegistryStore store("");
    RegKey key = kRegNoKey;
    struct PathCase {
        const char* path;
        DWORD status;
    };
    // One trailing backslash is allowed, while a leading one, a doubled one or a backslash alone
    // is refused.
    const PathCase paths[] = {
        {"\\Software", kErrorInvalidParameter},
        {"Software\\\\Rokenta", kErrorInvalidParameter},
        {"\\", kErrorInvalidParameter},
        {"Software\\", kErrorSuccess},
    };
    for (const PathCase& c : paths) {
        // The last case creates "Software", which the read-only part below opens; dropping it from
        // the table would break that part.
        EXPECT_EQ(
            store.CreateKey(kRegCurrentUser, c.path, RegKeyKind::Persistent, kRegAllAccess, &key),
            c.status)
            << c.path;
    }
    // A single name of 256 characters is too long.
    EXPECT_EQ(store.CreateKey(kRegCurrentUser, std::string(256, 'k'), RegKeyKind::Persistent,
                              kRegAllAccess, &key),
              kErrorInvalidParameter);
    EXPECT_EQ(store.OpenKey(kRegCurrentUser, "Missing", kRegRead, &key), kErrorFileNotFound);

    RegKey readOnly = kRegNoKey;
    ASSERT_EQ(store.OpenKey(kRegCurrentUser, "Software", kRegRead, &readOnly), kErrorSuccess);
    // The rights belong to the handle: the key itself could be written through one opened with
    // kRegAllAccess.
    EXPECT_EQ(store.SetDword(readOnly, "X", 1), kErrorAccessDenied);
    EXPECT_EQ(store.CreateKey(readOnly, "Sub", RegKeyKind::Persistent, kRegAllAccess, &key),
              kErrorAccessDenied);
    EXPECT_EQ(store.CloseKey(readOnly), kErrorSuccess);
    // A closed handle is not recognised any more, neither for closing it again nor for writing.
    EXPECT_EQ(store.CloseKey(readOnly), kErrorInvalidHandle);
    EXPECT_EQ(store.SetDword(readOnly, "X", 1), kErrorInvalidHandle);
    EXPECT_EQ(store.DeleteKey(kRegCurrentUser, ""), kErrorAccessDenied);

    // Typed reads refuse a value of another type.
    EXPECT_EQ(store.SetString(kRegCurrentUser, "Text", "12"), kErrorSuccess);
    DWORD number = 7;
    // The text "12" is not converted to a number, and the refusal leaves the caller's 7 untouched.
    EXPECT_EQ(store.GetDword(kRegCurrentUser, "Text", number), kErrorInvalidParameter);
    EXPECT_EQ(number, 7u);
    std::string text;
    EXPECT_EQ(store.SetDword(kRegCurrentUser, "Number", 1), kErrorSuccess);
    EXPECT_EQ(store.GetString(kRegCurrentUser, "Number", text), kErrorInvalidParameter);
    // A null pointer is refused when the size says there are 4 bytes to read from it.
    EXPECT_EQ(store.SetValue(kRegCurrentUser, "Big", kRegBinary, nullptr, 4),
              kErrorInvalidParameter);
}

TEST(RegistryStore, ConcurrentWritersKeepEveryValue) {
    RegistryStore store("");
    constexpr int kThreads = 4;
    constexpr int kValues = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The store is shared by reference and outlives the threads, which are joined below; t is
        // copied because the loop changes it.
        threads.emplace_back([&store, t] {
            RegKey key = kRegNoKey;
            // The threads all create the same key: whichever comes first makes it, the others open
            // it, and each has a handle of its own. A failing ASSERT here ends only this thread's
            // function.
            ASSERT_EQ(store.CreateKey(kRegCurrentUser, "Shared", RegKeyKind::Persistent,
                                      kRegAllAccess, &key),
                      kErrorSuccess);
            for (int i = 0; i < kValues; ++i) {
                // The thread's number is part of the name, so no two threads write the same value
                // and a lost write shows in the total: 4 times 200 is 800.
                store.SetDword(key, "v" + std::to_string(t) + "_" + std::to_string(i),
                               static_cast<DWORD>(i));
            }
            store.CloseKey(key);
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    RegKey key = kRegNoKey;
    ASSERT_EQ(store.OpenKey(kRegCurrentUser, "Shared", kRegRead, &key), kErrorSuccess);
    DWORD values = 0;
    EXPECT_EQ(store.QueryInfoKey(key, nullptr, &values), kErrorSuccess);
    EXPECT_EQ(values, static_cast<DWORD>(kThreads * kValues));
}

TEST_F(RegistryFile, CurrentRegistryIsKeptInTheConfigurationFolder) {
    RegistryStore& store = CurrentRegistry();
    // The path follows the fixture's temporary home, so the test does not touch the user's own
    // settings.
    EXPECT_EQ(store.FilePath(), m_home.Path() + "/config/registry");
    EXPECT_EQ(store.SetString(kRegCurrentUser, "Where", "here"), kErrorSuccess);
    EXPECT_TRUE(std::filesystem::exists(m_home.Path() + "/config/registry"));
}

TEST_F(RegistryFile, AnUnreadableFileIsReportedAndKept) {
    // A folder in the file's place cannot be read, whoever runs the test.
    const std::string file = m_home.RegistryFile();
    std::filesystem::create_directories(file);
    ProblemLines told;
    {
        RegistryStore store(file);
        EXPECT_EQ(store.LoadStatus(), kErrorReadFault);
        EXPECT_FALSE(store.LoadMessage().empty());
        // The write works because loading has already moved the folder aside, which leaves the
        // path free for a regular file.
        EXPECT_EQ(store.SetDword(kRegCurrentUser, "Fresh", 1), kErrorSuccess);
    }
    EXPECT_TRUE(std::filesystem::is_directory(file + ".unreadable"));
    EXPECT_EQ(told.lines, (std::vector<std::string>{
                              "The settings registry " + file + " cannot be read; it was kept as " +
                              file + ".unreadable. The settings start from their defaults."}));
    RegistryStore again(file);
    // The new file loads normally; the kept folder beside it is not looked at.
    EXPECT_EQ(again.LoadStatus(), kErrorSuccess);
}

TEST_F(RegistryFile, ACreateWhoseFileCannotBeWrittenHandsOutNoHandle) {
    // A file where the store's folder should be: the folder cannot be made, whoever runs the test.
    const std::string blocker = m_home.Path() + "/blocker";
    WriteAll(blocker, "x");
    RegistryStore store(blocker + "/registry");
    // Starts as a number that is no handle handed out here, so the check below proves that the
    // failing call cleared it.
    RegKey key = 12345;
    // The status is that of making the folder: a regular file already has its name.
    EXPECT_EQ(store.CreateKey(kRegCurrentUser, "Software\\Rk", RegKeyKind::Persistent,
                              kRegAllAccess, &key),
              kErrorAlreadyExists);
    EXPECT_EQ(key, kRegNoKey);
    // The key stays in memory, like any change whose write failed.
    EXPECT_EQ(store.OpenKey(kRegCurrentUser, "Software\\Rk", kRegRead, &key), kErrorSuccess);
    EXPECT_EQ(store.CloseKey(key), kErrorSuccess);
    // Refused requests hand out no handle either.
    key = 12345;
    // Asking for no rights at all is refused, although the key exists.
    EXPECT_EQ(store.CreateKey(kRegCurrentUser, "Software", RegKeyKind::Persistent, 0, &key),
              kErrorInvalidParameter);
    EXPECT_EQ(key, kRegNoKey);
}

TEST_F(RegistryFile, AFailedSaveIsToldWhenSavesStartToFail) {
    const std::string blocker = m_home.Path() + "/blocker";
    WriteAll(blocker, "x");
    ProblemLines told;
    RegistryStore store(blocker + "/registry");
    // The file cannot be read either: told once, with nothing to keep aside.
    ASSERT_EQ(told.lines.size(), 1u);
    EXPECT_EQ(told.lines[0], "The settings registry " + blocker +
                                 "/registry cannot be read; it could not be kept aside (Not a "
                                 "directory) and is not overwritten. The settings start from "
                                 "their defaults.");
    // The status reports the failed save, while the value itself stays in memory.
    EXPECT_NE(store.SetDword(kRegCurrentUser, "One", 1), kErrorSuccess);
    EXPECT_NE(store.SetDword(kRegCurrentUser, "Two", 2), kErrorSuccess);
    // One line for the load and one for the first failed save; the second failure in a row adds
    // nothing.
    ASSERT_EQ(told.lines.size(), 2u);
    // rfind with position 0 matches only at the start of the text. The system's reason in the
    // brackets is left out of the comparison.
    EXPECT_EQ(
        told.lines[1].rfind("The settings could not be saved to " + blocker + "/registry (", 0), 0u)
        << told.lines[1];
    EXPECT_NE(told.lines[1].find("the changes hold only until the program ends."),
              std::string::npos);
    // Saving again works: nothing to tell; a later failure is told again.
    std::filesystem::remove(blocker);
    // With the blocker gone the store can make its folder and save. This success also ends the run
    // of failures, so the next failure counts as a new one.
    EXPECT_EQ(store.SetDword(kRegCurrentUser, "Three", 3), kErrorSuccess);
    EXPECT_EQ(told.lines.size(), 2u);
    // The blocker's path is a folder with the registry file in it by now, so removing it takes
    // remove_all.
    std::filesystem::remove_all(blocker);
    WriteAll(blocker, "x");
    EXPECT_NE(store.SetDword(kRegCurrentUser, "Four", 4), kErrorSuccess);
    EXPECT_EQ(told.lines.size(), 3u);
}

// Without a usable folder the registry works for the run only, and says so.
TEST_F(RegistryFile, WithoutASettingsFolderTheRegistryHoldsForTheRunAndSaysSo) {
    ProblemLines told;
    ::setenv("SUI_HOME", "relative/home", 1);
    {
        // Given null, the scope has CurrentRegistry work out its file again, so the changed
        // SUI_HOME takes effect; a registry already made for this process would keep its old path.
        ScopedRegistry fresh(nullptr);
        EXPECT_EQ(CurrentRegistry().FilePath(), "");
        EXPECT_EQ(CurrentRegistry().SetDword(kRegCurrentUser, "Kept", 1), kErrorSuccess);
    }
    ::setenv("SUI_HOME", m_home.Path().c_str(), 1);
    // The complaint comes once for the run; the write of "Kept" succeeded in memory and adds no
    // line.
    EXPECT_EQ(told.lines, (std::vector<std::string>{
                              "No settings folder could be found (an absolute $SUI_HOME or $HOME "
                              "is needed); the settings hold only until the program ends."}));
}

// Without a sink of the program's, a headless tool tells its user on standard error.
TEST_F(RegistryFile, ProblemsGoToStandardErrorByDefault) {
    const std::string file = m_home.RegistryFile();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    WriteAll(file, "garbage");
    // The complaint comes from the store's constructor, so the capture has to start before the
    // store is made.
    testing::internal::CaptureStderr();
    { RegistryStore store(file); }
    const std::string err = testing::internal::GetCapturedStderr();
    // Standard error gets a line feed after the text, which the lines handed to a sink do not
    // have.
    EXPECT_EQ(err, "The settings registry " + file + " is damaged; it was kept as " + file +
                       ".damaged. The settings start from their defaults.\n");
}

// A look at the registry reads the settings and leaves a damaged file where it is, unlike the
// store the program keeps, which moves it aside.
TEST_F(RegistryFile, ALookAtTheRegistryWritesNothing) {
    const std::string file = m_home.Path() + "/config/registry";
    std::filesystem::create_directories(m_home.Path() + "/config");
    std::ofstream(file) << "not a registry";
    ScopedRegistry fromHome(nullptr);
    const auto look = LookAtRegistry();
    RegKey key = kRegNoKey;
    // Nothing could be read from the damaged file, so the look shows an empty registry.
    EXPECT_NE(look->OpenKey(kRegCurrentUser, "Software", kRegRead, &key), 0u);
    // The change is accepted, but it goes only to this look's memory.
    EXPECT_EQ(look->SetString(kRegCurrentUser, "Name", "value"), 0u);
    // The one entry is the file itself: no kept copy, no temporary file and no new registry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_home.Path() + "/config"),
                            std::filesystem::directory_iterator()),
              1);
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "not a registry");
}

// A pipe in the registry file's place: never opened to be read (the program would not start
// until someone wrote to it), told as unreadable, kept aside, and the settings start afresh.
TEST_F(RegistryFile, APipeInTheFilesPlaceIsNeverWaitedOnAndIsKeptAside) {
    const std::string file = m_home.RegistryFile();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ProblemLines told;
    sui::test::PipeWatch pipe(file);
    // Without a real pipe in place, the checks below would say nothing.
    ASSERT_TRUE(pipe.Made());
    {
        RegistryStore store(file);
        EXPECT_EQ(store.LoadStatus(), kErrorReadFault);
        EXPECT_EQ(store.LoadMessage(), "registry file " + file + ": it is not a regular file");
        // The pipe was renamed during loading, so the save makes a regular file under the old
        // name; the checks after the block look at both.
        EXPECT_EQ(store.SetDword(kRegCurrentUser, "Fresh", 1), kErrorSuccess);
    }
    // Opening a pipe for reading blocks until a writer comes, so the store has to find out what
    // kind of file it is before opening it.
    EXPECT_FALSE(pipe.OpenedByCode());
    EXPECT_TRUE(std::filesystem::is_fifo(file + ".unreadable"));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(told.lines, (std::vector<std::string>{
                              "The settings registry " + file + " cannot be read; it was kept as " +
                              file + ".unreadable. The settings start from their defaults."}));
}

// A save that fails names the system's own reason, as every other file's failure does.
TEST_F(RegistryFile, AFailedSaveNamesTheSystemsReason) {
    const std::string file = m_home.RegistryFile();
    ProblemLines told;
    RegistryStore store(file);
    // A save without the limit comes first, so the later failure can only be due to the limit.
    ASSERT_EQ(store.SetDword(kRegCurrentUser, "Small", 1), kErrorSuccess);
    {
        // The limit lasts for this block only, so that it does not hinder the rest of the test
        // program.
        const sui::test::ScopedFileSizeLimit limit(8);
        EXPECT_NE(store.SetString(kRegCurrentUser, "Large", std::string(200, 'x')), kErrorSuccess);
    }
    // The reason is still there after the limit is lifted; it belongs to the last save, not to the
    // present state of the disk.
    EXPECT_EQ(store.LastSaveFailure(), "File too large");
    EXPECT_EQ(told.lines, (std::vector<std::string>{
                              "The settings could not be saved to " + file +
                              " (File too large); the changes hold only until the program ends."}));
}

} // namespace registry_store_test
