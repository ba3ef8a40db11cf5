#pragma once
// The empties option of the host's purchase-documents deletion wizard: whether the bills of
// lading, invoices and credit notes its run deletes lose their empties entries too.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CClientDoc.h"

#include <optional>

namespace cratespurchaseshooks {

constexpr UINT IDC_DELETE_VUOTI_ACQUISTI = 42355;

class TB_EXPORT CDPurchaseDocDeleting : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseDocDeleting)
public:
    static constexpr const char* kStoreFailed =
        "Impossibile registrare la scelta sui movimenti vuoti: cancellazione annullata";

    CDPurchaseDocDeleting();
    ~CDPurchaseDocDeleting() override;

    bool OnAttachData() override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;
    bool OnBeforeBatchExecute() override;

    DataBool& GetDeleteVuoti() { return m_bDeleteVuoti; }
    // Where the check box goes for the kinds selected; none when no kind is.
    std::optional<CRect> DeleteVuotiPlace() const;

private:
    CAbstractFormDoc* m_pBatch = nullptr;
    DataBool m_bDeleteVuoti{true};
};

}  // namespace cratespurchaseshooks
