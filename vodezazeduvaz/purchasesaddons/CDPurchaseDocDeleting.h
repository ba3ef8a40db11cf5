#pragma once
// The empties option of the host's purchase-documents deletion wizard: whether the bills of
// lading, invoices and credit notes its run deletes lose their empties entries too.
#include "qvserver/components/CDDeleteVuotiOption.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"
#include "vodezazeduvaz/dbl/TUVVodezAzeduvazDefault.h"

#include <optional>

namespace cratespurchaseshooks {

constexpr UINT IDC_DELETE_VUOTI_ACQUISTI = 42355;

class TB_EXPORT CDPurchaseDocDeleting
    : public hubparts::CDDeleteVuotiOption<cratestables::TUVVodezAzeduvazDefault> {
    DECLARE_DYNCREATE(CDPurchaseDocDeleting)
public:
    static constexpr const char* kStoreFailed =
        "Impossibile registrare la scelta sui movimenti vuoti: cancellazione annullata";

    CDPurchaseDocDeleting();
    ~CDPurchaseDocDeleting() override;

    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;

    // Where the check box goes for the kinds selected; none when no kind is.
    std::optional<CRect> DeleteVuotiPlace() const;
};

}  // namespace cratespurchaseshooks
