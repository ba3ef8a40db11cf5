#pragma once
// The supplier empties option of the host's sales-documents deletion wizard, through which
// returns to suppliers are deleted: whether the returns its run deletes lose their empties
// entries too.
#include "qvserver/components/CDDeleteVuotiOption.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/dbl/TUVVodezAzeduvazDefault.h"

namespace cratespurchaseshooks {

constexpr UINT IDC_DELETE_VUOTI_FORNITORE = 42356;

class TB_EXPORT CDRetSuppDeleting
    : public hubparts::CDDeleteVuotiOption<cratestables::TUVVodezAzeduvazDefault> {
    DECLARE_DYNCREATE(CDRetSuppDeleting)
public:
    static constexpr const char* kStoreFailed =
        "Impossibile registrare la scelta sui movimenti vuoti fornitore: cancellazione annullata";

    CDRetSuppDeleting();
    ~CDRetSuppDeleting() override;

    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;
};

}  // namespace cratespurchaseshooks
