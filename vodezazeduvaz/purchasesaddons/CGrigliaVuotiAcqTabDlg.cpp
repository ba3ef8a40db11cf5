/*
 * Links the controls of the empties tab to the document's data. BuildDataControlLinks looks up the
 * detail rows, the header and the client document separately, then links the grid, the three
 * totals and the buttons in that order. The parts do not depend on one another, so one that is not
 * found costs only its own controls.
 */
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqTabDlg.h"

#include <string>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqBodyEdit.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CGrigliaVuotiAcqTabDlg, CTabDialog)

namespace {
// "<table>_<column>", the column alone for a local one.
std::string HeaderLinkName(const SqlRecord& record, const DataObj& column) {
    // A column not found in the record has a negative index; testing it first keeps GetAt within
    // range, and such a column takes the qualified name. Column C of table T gives "T_C", or "C"
    // when local.
    const int index = record.GetIndexFromDataObj(&column);
    const std::string name = record.GetColumnName(&column);
    if (index >= 0 && record.GetAt(index).local) return name;
    return record.GetTableName() + "_" + name;
}
}  // namespace

CGrigliaVuotiAcqTabDlg::CGrigliaVuotiAcqTabDlg() : CTabDialog("Tab Vuoti", IDD_GRIGLIA_VUOTI_ACQ) {}

void CGrigliaVuotiAcqTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    if (!document) return;
    auto* lines = dynamic_cast<DBTGrigliaVuotiAcqDetail*>(
        document->GetDBTObject(RUNTIME_CLASS(DBTGrigliaVuotiAcqDetail)));
    auto* master = dynamic_cast<DBTGrigliaVuotiAcq*>(
        document->GetDBTObject(RUNTIME_CLASS(DBTGrigliaVuotiAcq)));
    const char* method = "CGrigliaVuotiAcqTabDlg::BuildDataControlLinks";
    // The asserts' results are not used: the null tests below decide what is linked.
    TbReleaseAssert(lines != nullptr, "pDBTDetail", method, "UIGrigliaVuotiAcq", __LINE__);
    TbReleaseAssert(master != nullptr, "pDBTMaster", method, "UIGrigliaVuotiAcq", __LINE__);
    auto* grid =
        dynamic_cast<CDGrigliaVuotiAcq*>(document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuotiAcq)));

    if (lines)
        AddLink(IDC_GRIGLIA_VUOTI_ACQ, lines, RUNTIME_CLASS(CGrigliaVuotiAcqBodyEdit), nullptr,
                "VodezAzeduvaz", "");
    if (cratestables::TGrigliaVuotiAcq* header = master ? master->GetGrigliaVuotiAcq() : nullptr) {
        // Each total is linked to the header's own field, so the control and the record share one
        // value.
        const auto total = [this, header](UINT id, DataMon& column) {
            AddLink(id, HeaderLinkName(*header, column), header, &column,
                    RUNTIME_CLASS(CMoneyEdit));
        };
        total(IDC_TOT_MERCURIALE, header->MarketListTotAmount);
        total(IDC_TOT_CAUZIONI, header->DepositTotAmount);
        total(IDC_IMP_CAUZIONI, header->BeDepositTotAmount);
    }

    // A purchase order posts no movements: its buttons stay hidden and send nothing.
    const bool order =
        grid && grid->RitornaDocType().GetValue() == VUOTI_ACQ_DOCTYPE_PURCHASE_ORDER;
    // A button has no record or field behind it. The link is made on an order too, and only then
    // is the control hidden; without the client document `order` is false and the buttons stay
    // visible.
    const auto button = [this, order](UINT id, const char* name) {
        CParsedCtrl* control = AddLink(id, name, nullptr, nullptr, RUNTIME_CLASS(CPushButton));
        if (control && order) control->ShowWindow(SW_HIDE);
    };
    button(ID_MOV_CONSEGNA_VUOTI_ACQ, "Movimento di Consegna Vuoti");
    button(ID_MOV_RESO_VUOTI_ACQ, "Movimento di Reso Vuoti");
    button(ID_DEPOSITO_VUOTI_ACQ, "Deposito Vuoti");
}

}  // namespace cratespurchaseshooks
