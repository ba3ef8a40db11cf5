#pragma once
// The loan options of the host's sales-documents deletion wizard: whether the documents its
// run deletes lose their loan movements, and their loan contracts, too.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace lendsaleshooks {

class TB_EXPORT CDRizezuduDeleting : public CClientDoc {
    DECLARE_DYNCREATE(CDRizezuduDeleting)
public:
    CDRizezuduDeleting();

    bool OnAttachData() override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;
    // The options go to the loan parameters, where the documents deleted without a window
    // read them; a run whose options cannot be written is stopped.
    bool OnBeforeBatchExecute() override;

    DataBool& GetDeleteRizezudu() { return m_bDeleteRizezudu; }
    DataBool& GetDeleteContratti() { return m_bDeleteContratti; }

private:
    CAbstractFormDoc* m_pBatch = nullptr;
    DataBool m_bDeleteRizezudu{true};
    DataBool m_bDeleteContratti{true};
};

}  // namespace lendsaleshooks
