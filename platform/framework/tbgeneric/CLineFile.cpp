/*
 * Writes text as ISO-8859-1 through an AsideFile, keeping the first error with the path in front.
 * Fail records that error and drops the aside file, so later writes return false and Finish cannot
 * succeed until Open starts afresh. A file put in place is measured and registered with
 * WrittenFiles.
 */
#include "tbgeneric/CLineFile.h"

#include <system_error>

#include "tbgeneric/Utf8Text.h"
#include "tbgeneric/WrittenFiles.h"

namespace fs = std::filesystem;

CLineFile::~CLineFile() {
    Abort();
}

bool CLineFile::Open(const fs::path& path, unsigned flags) {
    Abort();
    m_Error.clear();
    m_nLength = 0;
    m_Path = path;
    // Both bits are required, while typeText is ignored: the default 0x5001 masks to 0x1001 and
    // passes.
    if ((flags & (modeCreate | modeWrite)) != (modeCreate | modeWrite))
        return Fail("a line file is only created for writing");
    if (path.filename().empty()) return Fail("no file name");
    std::string error;
    if (!m_File.Open(path, error)) return Fail(error);
    return true;
}

bool CLineFile::WriteString(std::string_view text) {
    if (!m_File.IsOpen() || !m_Error.empty()) return false;
    std::string error;
    // Plain ASCII, most of any file, is its own ISO-8859-1 and goes as it is.
    const bool written =
        Utf8Text::IsAscii(text) ? m_File.Write(text.data(), text.size(), error) : [&] {
            const std::string bytes = Utf8Text::ToLatin1(text);
            return m_File.Write(bytes.data(), bytes.size(), error);
        }();
    return written || Fail(error);
}

bool CLineFile::Close() {
    return Finish() && PutInPlace();
}

bool CLineFile::Finish() {
    // A failed write has already closed the file, so its reason is kept here.
    if (!m_File.IsOpen()) return m_Error.empty() ? Fail("the file is not open") : false;
    if (!m_Error.empty()) {
        Abort();
        return false;
    }
    std::string reason;
    return m_File.Finish(reason) || Fail(reason);
}

bool CLineFile::PutInPlace() {
    std::string reason;
    if (!m_File.PutInPlace(reason)) {
        // Fail is not used because its Abort would delete the finished aside file, which must
        // stay.
        if (m_Error.empty()) m_Error = m_Path.string() + ": " + reason;
        return false;
    }
    std::error_code error;
    m_nLength = fs::file_size(m_Path, error);
    if (error) return Fail(error.message());
    WrittenFiles::Get().Add(m_Path, m_nLength);
    return true;
}

void CLineFile::Abort() {
    m_File.Abort();
}

bool CLineFile::Fail(const std::string& reason) {
    if (m_Error.empty()) m_Error = m_Path.string() + ": " + reason;
    Abort();
    return false;
}
