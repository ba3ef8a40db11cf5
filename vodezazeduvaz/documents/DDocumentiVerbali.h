#pragma once
// "Documenti Verbali": the official record documents of the excise.
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"

namespace cratesforms {

class TB_EXPORT DDocumentiVerbali : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DDocumentiVerbali)
public:
    cratestables::TDocumentiVerbali* GetDocumentiVerbali() const;

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override { return true; }
};

}  // namespace cratesforms
