#pragma once
// Reads a text file line by line through a fixed-size read buffer. A carriage return or a line
// feed ends a line; two line-end characters in a row count as one line end; empty lines are never
// returned but are counted. Lines are the file's bytes, unconverted.

#include "platform/base/Types.h"

#include <cstdio>
#include <memory>
#include <string>

class CStringFile {
public:
    explicit CStringFile(int bufferSize);
    virtual ~CStringFile();
    CStringFile(const CStringFile&) = delete;
    CStringFile& operator=(const CStringFile&) = delete;

    // Opens the file for reading; 1 on success, 0 when it cannot be opened (with the reason in
    // `error` when given: a platform status code). A name that is no regular file (a pipe, a
    // device) is not opened: kErrorInvalidHandle.
    BOOL Open(const char* path, DWORD* error = nullptr);
    // The size of the open file in bytes (0 when none is open).
    long long Size() const;
    // The next line and its line count (positive), or "" and 0 at the end of the file.
    int GetNextLine(std::string& line);
    // The same into `out` of `length` bytes: at most length - 1 characters and a zero byte. A
    // longer line is cut: a warning box is shown and the rest comes back as the next line(s).
    int ReadLine(char* out, int length);
    // Starts again at the first line.
    void Reset();
    int Close();

    // The text of the last overflow warning.
    const std::string& LastWarning() const { return m_strWarning; }

private:
    bool Fill(bool& lastBlock);

    int m_nBufferSize;
    std::unique_ptr<char[]> m_pBuffer;
    int m_nValid;
    int m_nIndex = 0;
    int m_nLineCount = 0;
    std::FILE* m_file = nullptr;
    std::string m_strWarning;
};
