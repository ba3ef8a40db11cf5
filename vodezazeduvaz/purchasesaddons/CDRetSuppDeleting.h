#pragma once
// The supplier empties option of the host's sales-documents deletion wizard, through which
// returns to suppliers are deleted: whether the returns its run deletes lose their empties
// entries too.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace cratespurchaseshooks {

constexpr UINT IDC_DELETE_VUOTI_FORNITORE = 42356;

class TB_EXPORT CDRetSuppDeleting : public CClientDoc {
    DECLARE_DYNCREATE(CDRetSuppDeleting)
public:
    static constexpr const char* kStoreFailed =
        "Impossibile registrare la scelta sui movimenti vuoti fornitore: cancellazione annullata";

    CDRetSuppDeleting();
    ~CDRetSuppDeleting() override;

    bool OnAttachData() override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;
    bool OnBeforeBatchExecute() override;

    DataBool& GetDeleteVuoti() { return m_bDeleteVuoti; }

private:
    CAbstractFormDoc* m_pBatch = nullptr;
    DataBool m_bDeleteVuoti{true};
};

}  // namespace cratespurchaseshooks
