#pragma once
// The careful writer: every file the operator keeps (scripts, settings, reports written to a file,
// user files) is written through it, so a full disk, a quota, a removed medium or a crash half-way
// never leaves an empty or partial file in place of the old one.
//
// The contents go to a temporary file in the same folder; every write is checked; the data is
// flushed and synced; only then is the temporary file renamed over the old name, and the folder is
// synced so the rename itself survives a crash. When any step fails the old file is left
// byte-identical, the temporary file is removed, and the result carries the reason.

#include <ctime>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace platform {

// The outcome of a careful write.
struct FileWriteResult {
    bool ok = false;
    // errno of the step that failed (0 on success).
    int error = 0;
    // The system's text for `error` ("No space left on device"); empty on success.
    std::string reason;

    explicit operator bool() const { return ok; }
};

// Writes one file piece by piece. Nothing reaches `path` until Commit() succeeds; a writer
// destroyed without a successful Commit() removes its temporary file. A name that stands for a
// device, a pipe or a socket is never replaced: it is opened and written where it stands (no
// temporary file; a pipe must have a reader), and a folder is refused (EISDIR).
class SafeFileWriter {
public:
    // `mode` is the new file's permission bits, set as given; by default an existing file keeps
    // its own (without set-id and sticky bits) and a new one is the owner's alone (0600), whatever
    // the umask: what the operator keeps (scripts, reports, settings, logs) is his own.
    explicit SafeFileWriter(std::string path, int mode = -1);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Appends bytes; false once any step has failed (later writes are ignored).
    bool Write(std::string_view bytes);
    // Syncs what was written so far to the temporary file without putting it in place: the whole
    // file is on the disk before another party (the unit) is told of it; Commit() or Discard()
    // follows. Reports the first failure of any step.
    FileWriteResult Sync();
    // Syncs, closes and renames over the final name. Reports the first failure of any step.
    FileWriteResult Commit();
    // Drops what was written; the old file stays as it was.
    void Discard();

    bool Failed() const { return m_error != 0; }
    // The first failure so far (0: none).
    int Error() const { return m_error; }
    const std::string& Path() const { return m_path; }

private:
    void Fail(int error);
    // False when the name turned out to be a plain file after all: it is replaced as one.
    bool OpenInPlace(const struct stat& existing);

    std::string m_path;
    // Where the bytes go: `m_path`, or the file a symbolic link there points to, so the link
    // stays a link.
    std::string m_target;
    std::string m_tempPath;
    int m_fd = -1;
    int m_error = 0;
    bool m_done = false;
    // The target is written where it stands (not a regular file).
    bool m_inPlace = false;
};

// Renames the whole, synced file `from` over `to` and syncs the folder, so that after a power cut
// the folder holds the new file under its name, as a careful write leaves it.
FileWriteResult RenameDurably(const std::string& from, const std::string& to);

// Tests: told of each folder synced after a rename (null: nobody).
using FolderSyncObserver = void (*)(const std::string& folder);
void SetFolderSyncObserver(FolderSyncObserver observer);

// Writes `contents` to `path` in one careful write.
FileWriteResult WriteFileSafely(const std::string& path, std::string_view contents);

// Adds `contents` at the end of `path` without rewriting what it holds: the old bytes are never
// touched, the new ones are synced, and a write that fails part-way is cut off again, so the file
// is left as it was and the result carries the reason. A file that does not exist yet is written
// in one careful write with `newMode` (when negative, 0600). The cost is that of the
// new bytes alone, however long the file has grown. With `followLinks` false a symbolic link is
// refused.
FileWriteResult AppendFileSafely(const std::string& path, std::string_view contents,
                                 int newMode = -1, bool followLinks = true);

// Opens `path` for reading without ever waiting on it: a pipe nobody writes, a device or a socket
// under the name is refused rather than waited on for ever. Answers the descriptor (close-on-exec,
// blocking reads), or -1 with errno set; `notRegular` tells a name that is there but no regular
// file (a folder included), which is never opened for reading.
int OpenRegularFile(const std::string& path, bool& notRegular);

// Why a name was refused by OpenRegularFile, for the operator's messages.
inline constexpr const char* kNotRegularFileText = "it is not a regular file";

// What a careful write cut short by a crash or a kill leaves beside its file: the hidden
// temporary ".NAME.tmp-XXXXXX" of the name NAME (a long NAME shortened, as the writer shortens it).
struct WriteLeftover {
    std::string path;     // the leftover itself
    std::string realPath; // the file it was to become
    long long size = 0;
};
// The leftovers of careful writes in `folder` (not below it) last changed before `before`
// (seconds since 1970): a write of a program still running is younger than its lock.
std::vector<WriteLeftover> FindWriteLeftovers(const std::string& folder, std::time_t before);

// The operator's message for a failed save: "<what> could not be saved: <reason>".
std::string SaveFailedText(std::string_view what, const FileWriteResult& result);

// A FileWriteResult for a failure with the given errno (its reason filled in).
FileWriteResult FileWriteFailure(int error);

} // namespace platform
