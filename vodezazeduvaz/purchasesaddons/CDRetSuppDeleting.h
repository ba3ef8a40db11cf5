#pragma once
// The supplier empties option of the host's sales-documents deletion wizard, through which
// returns to suppliers are deleted: whether the returns its run deletes lose their empties
// entries too.
#include <optional>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace cratespurchaseshooks {

constexpr UINT IDC_DELETE_VUOTI_FORNITORE = 42356;

class TB_EXPORT CDRetSuppDeleting : public CClientDoc {
    DECLARE_DYNCREATE(CDRetSuppDeleting)
public:
    struct Rect {
        int left;
        int top;
        int right;
        int bottom;
        bool operator==(const Rect&) const = default;
    };

    CDRetSuppDeleting();
    ~CDRetSuppDeleting() override;

    bool OnAttachData() override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;
    bool OnBeforeBatchExecute() override;

    DataBool& GetDeleteVuoti() { return m_bDeleteVuoti; }
    // Where the check box went; none when it was not added.
    const std::optional<Rect>& GetDeleteVuotiRect() const { return m_DeleteVuotiRect; }

private:
    CAbstractFormDoc* m_pBatch = nullptr;
    DataBool m_bDeleteVuoti{true};
    std::optional<Rect> m_DeleteVuotiRect;
};

}  // namespace cratespurchaseshooks
