#pragma once
// What a library attaches to the host sales documents, for the tests: a client document that
// refuses the save at its last step when asked, and adds a tab to the tab manager and a
// pallets column to the lines grid, by their class names, as the empties libraries do.
#include <string>

#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CClientDoc.h"
#include "tbges/CClientDocArray.h"

namespace salestest {

constexpr UINT IDD_EMPTIES_TAB = 28132;
constexpr UINT IDC_PALLETS = 41208;

struct ClientScript {
    bool refuseAtOkTransaction = false;
    int notified = 0;
};
inline ClientScript& Script() {
    static ClientScript script;
    return script;
}

class CEmptiesTab : public CTabDialog {
    DECLARE_DYNCREATE(CEmptiesTab)
public:
    CEmptiesTab() : CTabDialog("Griglia dei Vuoti", IDD_EMPTIES_TAB) {}
};

class CDEmpties : public CClientDoc {
    DECLARE_DYNCREATE(CDEmpties)
public:
    CDEmpties() {
        SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
        BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_PALLETS, [] { ++Script().notified; });
    }
    void Customize() override {
        AddTabDialog(IDD_EMPTIES_TAB, RUNTIME_CLASS(CEmptiesTab), "CSaleDocTabManager", -1, 6021);
    }
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override {
        if (!EqualNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, "CSaleDocBodyEditRows"))
            return;
        auto* lines = dynamic_cast<erp::DBTSaleDocDetail*>(bodyEdit->GetRows());
        // The packs stand for the pallets column that an extra column set would bind.
        bodyEdit->AddColumn("Nr.Pedane", "Nr.Pedane", 0, IDC_PALLETS, &lines->GetPrototype()->Packs,
                            RUNTIME_CLASS(CQuantityEdit));
    }
    bool OnOkTransaction() override { return !Script().refuseAtOkTransaction; }
};

class TestAddOn : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        if (!document->HasClientDocToAttach(RUNTIME_CLASS(erp::DSaleDoc))) return;
        auto* client = new CDEmpties;
        client->Init("CDEmpties", library);
        clientDocs->Add(client, true);
    }
};

}  // namespace salestest
