#pragma once
// A picture shown from a file name held by its data object (usually the name a
// CNamespaceEdit holds), inside the folder it is given. The model shows no pixels: it answers
// which file it shows.
#include <filesystem>

#include "tbgenlib/CParsedCtrl.h"

class CPictureStatic : public CParsedCtrl {
    DECLARE_DYNCREATE(CPictureStatic)
public:
    CPictureStatic() : CParsedCtrl(DataType::String, false) {}

    void SetFolder(const std::filesystem::path& folder) { m_Folder = folder; }
    const std::filesystem::path& GetFolder() const { return m_Folder; }
    // The file shown: the name inside the folder; empty without a folder or a name, or for a
    // name that would leave the folder.
    std::filesystem::path GetPicturePath() const;
    // Whether that file exists.
    bool HasPicture() const;

private:
    std::filesystem::path m_Folder;
};
