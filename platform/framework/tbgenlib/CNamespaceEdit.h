#pragma once
// A text box holding a namespace of one kind (a report's, a document's), browsed from a
// starting namespace. For a file kind (image, text, file) it holds a file name inside the
// folder of that kind, and refuses a name that would leave it.
#include <string>

#include "tbgeneric/CTBNamespace.h"
#include "tbgenlib/CParsedCtrl.h"

class CPictureStatic;

class CNamespaceEdit : public CParsedCtrl {
    DECLARE_DYNCREATE(CNamespaceEdit)
public:
    CNamespaceEdit() : CParsedCtrl(DataType::String, true) {}

    void SetNamespaceType(int type) { m_nNamespaceType = type; }
    int GetNamespaceType() const { return m_nNamespaceType; }
    void SetNamespace(const CTBNamespace& ns) { m_Namespace = ns; }
    const CTBNamespace& GetNamespace() const { return m_Namespace; }
    // The picture control that shows the image this control names.
    void AttachPicture(CPictureStatic* picture) { m_pPicture = picture; }
    CPictureStatic* GetPicture() const { return m_pPicture; }

    bool IsValidValue(const DataObj& value) override;
    // Whether `name` is a relative name that stays inside its folder: not absolute, no
    // drive or root, no ".." part. The empty name is inside.
    static bool IsNameInsideFolder(const std::string& name);

private:
    bool IsFileKind() const;

    int m_nNamespaceType = CTBNamespace::NOT_VALID;
    CTBNamespace m_Namespace;
    CPictureStatic* m_pPicture = nullptr;
};
