/*
 * Binds a purchase document's excise line to QV_InlandDutyDoc, together with its register numbers
 * and the records sent. SentBillFields refuses changes to this table as a whole, so a column bound
 * here falls under that rule without an entry of its own.
 */
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TAccisaDocumenti, SqlRecord)

TAccisaDocumenti::TAccisaDocumenti(bool init) : SqlRecord(GetStaticName()) {
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TAccisaDocumenti::BindRecord() {
    // Twenty columns follow in sequence; from a first position p, EndBindData receives p+20.
    // RefusedChange reports the first difference in this order.
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Nomenclature", Nomenclature);
    BindDataObj(i++, "UoM", UoM);
    BindDataObj(i++, "Qty", Qty);
    BindDataObj(i++, "GrPlato", GrPlato);
    BindDataObj(i++, "TotHL", TotHL);
    BindDataObj(i++, "IFShare", IFShare);
    BindDataObj(i++, "InlandDuty", InlandDuty);
    BindDataObj(i++, "PostingDate", PostingDate);
    BindDataObj(i++, "Reason", Reason);
    BindDataObj(i++, "AnhydrousLT", AnhydrousLT);
    BindDataObj(i++, "HydrateLT", HydrateLT);
    BindDataObj(i++, "Rectification", Rectification);
    BindDataObj(i++, "RegisterLine", RegisterLine);
    BindDataObj(i++, "DischargeLine", DischargeLine);
    BindDataObj(i++, "SentRecord", SentRecord);
    BindDataObj(i++, "SentDischarge", SentDischarge);
    EndBindData(i);
}

}  // namespace cratestables
