/*
 * Builds the record of QV_InlandDutyPayment and binds its thirteen columns in the table's order,
 * which is not the order of the members.
 */
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TVersamentoAccisa, SqlRecord)

TVersamentoAccisa::TVersamentoAccisa(bool init) : SqlRecord(GetStaticName()) {
    // The column and the proposal kept for it share one case rule, so the two cannot differ by
    // case alone.
    DischargeDoc.SetUpperCase();
    ProposedDischargeDoc.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TVersamentoAccisa::BindRecord() {
    // A new column needs its own i++ line at its place in the table.
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "PaymentTerm", PaymentTerm);
    BindDataObj(i++, "Amount", Amount);
    BindDataObj(i++, "VerbalDoc", VerbalDoc);
    BindDataObj(i++, "DischargeDoc", DischargeDoc);
    BindDataObj(i++, "DischargeNo", DischargeNo);
    BindDataObj(i++, "TemplateAdded", TemplateAdded);
    BindDataObj(i++, "TemplateReplaced", TemplateReplaced);
    BindDataObj(i++, "ProposedVerbalDoc", ProposedVerbalDoc);
    BindDataObj(i++, "ProposedDischargeDoc", ProposedDischargeDoc);
    BindDataObj(i++, "ProposedDischargeNo", ProposedDischargeNo);
    EndBindData(i);
}

}  // namespace cratestables
