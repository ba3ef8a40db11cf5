#pragma once
// A text box holding a namespace of one kind (a report's, a document's), browsed from a
// starting namespace.
#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CParsedCtrl.h"

namespace hubforms {

class TB_EXPORT CNamespaceEdit : public CParsedCtrl {
    DECLARE_DYNCREATE(CNamespaceEdit)
public:
    CNamespaceEdit() : CParsedCtrl(DataType::String, true) {}

    void SetNamespaceType(int type) { m_nNamespaceType = type; }
    int GetNamespaceType() const { return m_nNamespaceType; }
    void SetNamespace(const CTBNamespace& ns) { m_Namespace = ns; }
    const CTBNamespace& GetNamespace() const { return m_Namespace; }

private:
    int m_nNamespaceType = CTBNamespace::NOT_VALID;
    CTBNamespace m_Namespace;
};

}  // namespace hubforms
