#pragma once
// The empties option of a documents deletion wizard, a client document of the wizard: the
// choice is stored just before the run where the documents the run deletes without a window
// read it, and a run whose choice cannot be stored does not start. Each wizard's own hook puts
// the check box on the wizard's options page.
#include "qvserver/components/DeleteVuotiChoice.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/AddLinkAndCreateControl.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CClientDoc.h"

namespace hubparts {

// `Updater` writes the parameters row that holds the choice.
template <class Updater>
class CDDeleteVuotiOption : public CClientDoc {
public:
    bool OnAttachData() override {
        m_pBatch = m_pServerDocument;
        return true;
    }

    bool OnBeforeBatchExecute() override {
        if (StoreDeleteVuotiChoice<Updater>(m_pServerDocument, m_bDeleteVuoti)) return true;
        // The last run's choice would be taken for this one's. The message is in the texts of
        // the library of the hook.
        AfxTBMessageBox(SourceStrings::Load(GetRuntimeClass()->m_lpszLibrary, m_StoreFailed), 0x10);
        return false;
    }

    DataBool& GetDeleteVuoti() { return m_bDeleteVuoti; }

protected:
    // `storeFailed` tells the user that the choice could not be stored.
    explicit CDDeleteVuotiOption(const char* storeFailed) : m_StoreFailed(storeFailed) {
        SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    }

    // Whether `tabDialog` is the wizard's options page, a `pageClass`.
    static bool IsOptionsPage(const CTabDialog* tabDialog, const char* pageClass) {
        return tabDialog && EqualNoCase(tabDialog->GetRuntimeClass()->m_lpszClassName, pageClass);
    }

    // The option's check box, made at `place`; null when the page cannot take it.
    CParsedCtrl* AddDeleteVuotiBox(CTabDialog& page, const char* name, const CRect& place, UINT id,
                                   const char* text) {
        CParsedCtrl* box = AddLinkAndCreateControl(
            page, name, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_MULTILINE | BS_AUTOCHECKBOX, place,
            id, nullptr, &m_bDeleteVuoti, RUNTIME_CLASS(CBoolButton));
        if (box) box->SetWindowText(text);
        return box;
    }

    CAbstractFormDoc* m_pBatch = nullptr;
    DataBool m_bDeleteVuoti{true};

private:
    const char* m_StoreFailed;
};

}  // namespace hubparts
