#pragma once
// The file dialog: the user picks the file to open (or to save as). It is a modal dialog
// like any other: the message-box service's responder plays the user, typing the path into
// its file-name control and answering OK or Cancel; without a window it answers Cancel.
#include <string>

#include "tbgeneric/DataStr.h"
#include "tbgenlib/CParsedDialog.h"

class CTBFileDialog : public CParsedDialog {
    DECLARE_DYNAMIC(CTBFileDialog)
public:
    static constexpr UINT IDC_FILE_NAME = 1152;

    // `openMode` true to open a file; the default extension, the starting file name and the
    // flags are the host's; `filter` is the text the dialog shows (also its caption).
    CTBFileDialog(bool openMode, const std::string& defaultExtension, const std::string& fileName,
                  DWORD flags, const std::string& filter, CParsedForm* parent = nullptr);

    bool IsOpenMode() const { return m_bOpenMode; }
    const std::string& GetDefaultExtension() const { return m_DefaultExtension; }
    DWORD GetFlags() const { return m_nFlags; }
    // The path as the user gave it; empty until a path is chosen.
    std::string GetPathName() const;
    // What the user does: types the path.
    bool ChooseFile(const std::string& path);

    void BuildDataControlLinks() override;

protected:
    bool OnInitDialog() override;

private:
    bool m_bOpenMode;
    std::string m_DefaultExtension;
    std::string m_StartName;
    DWORD m_nFlags;
    DataStr m_FileName;
};
