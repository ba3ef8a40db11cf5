#include "tbgeneric/CLineFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
    if ((flags & (modeCreate | modeWrite)) != (modeCreate | modeWrite))
        return Fail("a line file is only created for writing");
    if (path.filename().empty()) return Fail("no file name");
    // One aside name per process and file: two writers of one name do not share it.
    m_Aside = path;
    m_Aside += ".part-" + std::to_string(::getpid());
    m_Stream.open(m_Aside, std::ios::binary | std::ios::trunc);
    if (!m_Stream.is_open()) return Fail(std::strerror(errno));
    return true;
}

bool CLineFile::WriteString(std::string_view text) {
    if (!m_Stream.is_open() || !m_Error.empty()) return false;
    // Plain ASCII, most of any file, is its own ISO-8859-1 and goes as it is.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        m_Stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    } else {
        const std::string bytes = Utf8Text::ToLatin1(text);
        m_Stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (!m_Stream) return Fail(std::strerror(errno));
    return true;
}

bool CLineFile::Close() {
    return Finish() && PutInPlace();
}

bool CLineFile::Finish() {
    if (!m_Stream.is_open()) return m_Error.empty() ? Fail("the file is not open") : false;
    m_Stream.flush();
    m_Stream.close();
    if (m_Stream.fail()) return Fail(std::strerror(errno));
    if (!m_Error.empty()) {
        Abort();
        return false;
    }
    return true;
}

bool CLineFile::PutInPlace() {
    if (m_Stream.is_open() || m_Aside.empty())
        return m_Error.empty() ? Fail("the file is not finished") : false;
    std::error_code error;
    fs::rename(m_Aside, m_Path, error);
    if (error) {
        if (m_Error.empty()) m_Error = m_Path.string() + ": " + error.message();
        return false;
    }
    m_Aside.clear();
    m_nLength = fs::file_size(m_Path, error);
    if (error) return Fail(error.message());
    WrittenFiles::Get().Add(m_Path, m_nLength);
    return true;
}

void CLineFile::Abort() {
    if (m_Stream.is_open()) m_Stream.close();
    if (m_Aside.empty()) return;
    std::error_code ignored;
    fs::remove(m_Aside, ignored);
    m_Aside.clear();
}

bool CLineFile::Fail(const std::string& reason) {
    if (m_Error.empty()) m_Error = m_Path.string() + ": " + reason;
    Abort();
    return false;
}
