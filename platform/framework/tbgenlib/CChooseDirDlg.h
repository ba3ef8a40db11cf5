#pragma once
// The folder dialog: the user picks a folder, starting from the one given.
#include <string>

#include "tbgeneric/DataStr.h"
#include "tbgenlib/CParsedDialog.h"

class CChooseDirDlg : public CParsedDialog {
    DECLARE_DYNAMIC(CChooseDirDlg)
public:
    static constexpr UINT IDC_FOLDER = 1001;
    static constexpr const char* kCaption = "Cerca Percorso...";

    explicit CChooseDirDlg(const std::string& startFolder, CParsedForm* parent = nullptr);
    // The folder chosen (the starting one until the user picks another).
    std::string GetPathName() const { return m_Folder.GetString(); }

    void BuildDataControlLinks() override;

protected:
    bool OnInitDialog() override;

private:
    DataStr m_Folder;
};
