#pragma once
// A text file of lines, written whole or not at all: the lines go to a file aside in the same
// folder (AsideFile), which takes the file's name only when it is closed without error, so a
// failure leaves no partial file and an earlier file of that name as it was. Lines are written
// exactly as given (the caller ends them; no line-ending translation) in ISO-8859-1, one
// byte a character, a character it cannot hold written "?". The file is kept open only
// between Open and Close.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "tbgeneric/AsideFile.h"

class CLineFile {
public:
    // The open flags of the host's line file; a file is always created (truncating an
    // existing one) for writing, and text mode translates nothing here.
    static constexpr unsigned modeWrite = 0x0001;
    static constexpr unsigned modeCreate = 0x1000;
    static constexpr unsigned typeText = 0x4000;

    CLineFile() = default;
    // A file still open is dropped: nothing is written.
    ~CLineFile();
    CLineFile(const CLineFile&) = delete;
    CLineFile& operator=(const CLineFile&) = delete;

    // False, with the reason in GetError, when the file cannot be written there.
    bool Open(const std::filesystem::path& path,
              unsigned flags = modeCreate | modeWrite | typeText);
    bool IsOpen() const { return m_File.IsOpen(); }
    // False once anything failed; later writes are ignored.
    bool WriteString(std::string_view text);
    // Puts the file in place. False, with the reason, when anything failed: the file is then
    // not written and an earlier one is left as it was. Finish and PutInPlace in one.
    bool Close();
    // Closes the file written aside, which stays there (GetAsidePath) until PutInPlace, or
    // until Abort or the destructor drops it. False, with the reason, when anything failed.
    bool Finish();
    // Renames the finished file into its place. False, with the reason, when it cannot: the
    // file then stays aside.
    bool PutInPlace();
    // The finished file aside is no longer this object's: the destructor leaves it there.
    void Release() { m_File.Release(); }
    const std::filesystem::path& GetAsidePath() const { return m_File.GetAsidePath(); }
    // Drops what was written.
    void Abort();
    // With false, Close and PutInPlace never replace a file of the name, whoever put it there
    // since the caller looked (FoundExisting then tells it).
    void SetReplace(bool replace) { m_File.SetReplace(replace); }
    bool FoundExisting() const { return m_File.FoundExisting(); }

    const std::string& GetError() const { return m_Error; }
    const std::filesystem::path& GetPath() const { return m_Path; }
    // The size in bytes of the file closed last.
    std::uintmax_t GetLength() const { return m_nLength; }

private:
    bool Fail(const std::string& reason);

    std::filesystem::path m_Path;
    AsideFile m_File;
    std::string m_Error;
    std::uintmax_t m_nLength = 0;
};
