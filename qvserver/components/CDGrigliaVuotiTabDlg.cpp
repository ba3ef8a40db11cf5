/*
 * Builds the empties tab by linking its controls to the data of the grid's client document. The
 * tab owns no data: it finds the CDGrigliaVuoti attached to its document and binds the row grid,
 * the header totals and the buttons to it. Without that client document no control is linked. The
 * document type decides whether the movement buttons are visible.
 */
#include "qvserver/components/CDGrigliaVuotiTabDlg.h"

#include <string>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/CDGrigliaVuotiBodyEdit.h"
#include "qvserver/components/CDStorageVuoti.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubparts {

// The tab is handed over as a runtime class and created from it, which requires the constructor
// without arguments.
IMPLEMENT_DYNCREATE(CDGrigliaVuotiTabDlg, CTabDialog)

namespace {
// "<table>_<column>", the column alone for a local one.
std::string LinkName(const SqlRecord& record, const DataObj& column) {
    // A column Qty of table T gives "T_Qty", or just "Qty" when it is local. The column must
    // belong to the record passed, as it is found by its address.
    const int index = record.GetIndexFromDataObj(&column);
    const std::string name = record.GetColumnName(&column);
    if (index >= 0 && record.GetAt(index).local) return name;
    return record.GetTableName() + "_" + name;
}

// Orders and quotations post no empties movements of their own.
bool HasMovements(DWORD docType) {
    return docType != VUOTI_DOCTYPE_SALE_ORDER && docType != VUOTI_DOCTYPE_CUST_QUOTA;
}
}  // namespace

CDGrigliaVuotiTabDlg::CDGrigliaVuotiTabDlg() : CTabDialog("Tab Vuoti", IDD_GRIGLIA_VUOTI) {}

void CDGrigliaVuotiTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* grid =
        document
            ? dynamic_cast<CDGrigliaVuoti*>(document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuoti)))
            : nullptr;
    // The casts give null for another kind of document, so this one test covers a missing document
    // and a missing grid alike.
    if (!grid) return;

    AddLink(IDC_GRIGLIA_VUOTI, grid->GetDBTRigheVuoti(), RUNTIME_CLASS(CDGrigliaVuotiBodyEdit),
            nullptr, "Vuoti", "");

    // The totals are bound to the header's own fields, so they are linked only when a header
    // exists; the row grid and the buttons do not depend on it.
    if (hubtables::TGrigliaVuoti* header = grid->GetTestaVuoti()) {
        const auto total = [this, header](UINT id, DataMon& column) {
            AddLink(id, LinkName(*header, column), header, &column, RUNTIME_CLASS(CMoneyEdit));
        };
        total(IDC_TOTALE_MERCURIALE, header->MarketListTotAmount);
        total(IDC_TOTALE_CAUZIONI, header->DepositTotAmount);
        total(IDC_IMPONIBILE_CAUZIONI, header->BeDepositTotAmount);
    }

    // The tab's resource holds both movement buttons on every document; where there are no
    // movements they stay hidden and send nothing.
    const bool movements = HasMovements(grid->RitornaDocType().GetValue());
    const auto movementButton = [this, movements](UINT id, const char* name) {
        CParsedCtrl* button = AddLink(id, name, nullptr, nullptr, RUNTIME_CLASS(CPushButton));
        // The link is made first and hidden afterwards, because the button to hide is the control
        // that AddLink returns.
        if (button && !movements) button->ShowWindow(SW_HIDE);
    };
    movementButton(IDC_MOVIMENTO_CONSEGNA, "Movimento di Consegna Vuoti");
    movementButton(IDC_MOVIMENTO_RESO, "Movimento di Reso Vuoti");
    AddLink(ID_STORAGE_VUOTI_MONITOR, "Deposito Vuoti presso Cliente", nullptr, nullptr,
            RUNTIME_CLASS(CPushButton));
}

}  // namespace hubparts
