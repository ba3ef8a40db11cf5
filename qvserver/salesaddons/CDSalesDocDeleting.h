#pragma once
// The empties option of the host's sales-documents deletion wizard: whether the documents
// its run deletes lose their empties inventory entries too.
#include <optional>

#include "qvserver/components/CDDeleteVuotiOption.h"
#include "qvserver/dbl/TUCalicoreDefault.h"
#include "tbgeneric/Export.h"

namespace hubsaleshooks {

constexpr UINT IDC_DELETE_VUOTI = 41432;

class TB_EXPORT CDSalesDocDeleting
    : public hubparts::CDDeleteVuotiOption<hubtables::TUCalicoreDefault> {
    DECLARE_DYNCREATE(CDSalesDocDeleting)
public:
    static constexpr const char* kStoreFailed =
        "Impossibile registrare la scelta sui movimenti vuoti: cancellazione annullata";

    struct Rect {
        int left;
        int top;
        int right;
        int bottom;
        bool operator==(const Rect&) const = default;
    };

    CDSalesDocDeleting();

    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;

    // Where the check box goes on the wizard's selection as it stands; none without a type.
    std::optional<Rect> DeleteEmptiesBoxPlace() const;
    // Where the check box went; none when it was not added.
    const std::optional<Rect>& GetDeleteVuotiRect() const { return m_DeleteVuotiRect; }

private:
    std::optional<Rect> m_DeleteVuotiRect;
};

}  // namespace hubsaleshooks
