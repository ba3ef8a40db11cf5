/*
 * Builds the excise tab of the item document. The tab finds two partners through its document: the
 * DBT that holds the excise record, and the client document that owns the code lookups. The edit
 * controls are then tied to fields of that one record, while three code fields also get a lookup
 * and a static description beside them. Both partners must be attached to the document before the
 * links are built.
 */
#include "vodezazeduvaz/itemsaddons/CArticoliAccisaTabDlg.h"

#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CNAMoneyEdit.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/dbl/HKLTagliContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTipiContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTributi.h"
#include "vodezazeduvaz/itemsaddons/CDItemsAccisa.h"
#include "vodezazeduvaz/itemsaddons/DBTAccisaArticolo.h"
#include "vodezazeduvaz/itemsaddons/ItemsHooksIds.h"

namespace cratesitemshooks {

IMPLEMENT_DYNCREATE(CArticoliAccisaTabDlg, CTabDialog)

CArticoliAccisaTabDlg::CArticoliAccisaTabDlg()
    : CTabDialog("ArticoliAccisa", IDD_ARTICOLI_ACCISA) {}

std::string CArticoliAccisaTabDlg::GetTitle() const {
    return _TB("Accisa");
}

void CArticoliAccisaTabDlg::BuildDataControlLinks() {
    auto* document = GetDocumentAs<CAbstractFormDoc>();
    // The cast leaves null both when the document has no such DBT and when there is no document,
    // so the single test further down covers either case. The same holds for the client document.
    auto* block = document ? dynamic_cast<DBTAccisaArticolo*>(
                                 document->GetDBTObject(RUNTIME_CLASS(DBTAccisaArticolo)))
                           : nullptr;
    auto* client =
        document
            ? dynamic_cast<CDItemsAccisa*>(document->GetClientDoc(RUNTIME_CLASS(CDItemsAccisa)))
            : nullptr;
    // Both are needed: the DBT supplies the record to bind to, the client document the lookups for
    // strip type, strip cut and tribute. With either missing the tab gets no links at all, not a
    // part of them.
    if (!TB_ASSERT(block && client, "CArticoliAccisaTabDlg::BuildDataControlLinks")) return;
    cratestables::TAccisaArticolo* r = block->GetAccisaArticolo();
    const CRuntimeClass* amount = RUNTIME_CLASS(CNAMoneyEdit);
    const CRuntimeClass* check = RUNTIME_CLASS(CBoolButton);
    LinkColumn(*this, IDC_ACC_INLAND_DUTY_TYPE, r, r->InlandDutyType, RUNTIME_CLASS(CEnumCombo));
    LinkColumn(*this, IDC_ACC_IS_INLAND_DUTY, r, r->IsInlandDuty, check);
    LinkColumn(*this, IDC_ACC_INLAND_DUTY_AMOUNT, r, r->InlandDutyAmount, amount);
    LinkColumn(*this, IDC_ACC_MARK_STATE, r, r->MarkState, amount);
    LinkColumn(*this, IDC_ACC_CONAI, r, r->Conai, amount);
    LinkColumn(*this, IDC_ACC_TRANSPORT, r, r->Transport, amount);
    // LinkColumn hands back the control it made, so the named format goes on this quantity alone;
    // the degree uses the same control class without it.
    hubparts::AttachNamedFormat(
        LinkColumn(*this, IDC_ACC_HECTOLITERS, r, r->Hectoliters, RUNTIME_CLASS(CQuantityEdit)),
        hubparts::szCalicoreQtaFmt);
    LinkColumn(*this, IDC_ACC_DEGREE, r, r->Degree, RUNTIME_CLASS(CQuantityEdit));
    LinkColumn(*this, IDC_ACC_IF_SHARE, r, r->IFShare, amount);
    LinkColumn(*this, IDC_ACC_EXPORT, r, r->Export, check);
    LinkColumn(*this, IDC_ACC_NOMENCLATURE, r, r->Nomenclature, RUNTIME_CLASS(CStrEdit));
    LinkColumn(*this, IDC_ACC_STORE_TYPE, r, r->StoreType, RUNTIME_CLASS(CEnumCombo));
    LinkColumn(*this, IDC_ACC_STRIP_TYPE, r, r->StripType, RUNTIME_CLASS(CStrCombo),
               client->GetStripTypeLookup());
    // The description belongs to the lookup's own record, not to the excise record, so it follows
    // the last search made with that lookup. CDItemsAccisa::OnPrepareAuxData searches the three
    // codes for this reason.
    AddLink(IDC_ACC_STRIP_TYPE_DESCRIPTION, "TipoContrassegno", nullptr,
            &client->GetStripTypeLookup()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    LinkColumn(*this, IDC_ACC_STRIP_CUT, r, r->StripCut, RUNTIME_CLASS(CStrCombo),
               client->GetStripCutLookup());
    AddLink(IDC_ACC_STRIP_CUT_DESCRIPTION, "TaglioContrassegno", nullptr,
            &client->GetStripCutLookup()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    LinkColumn(*this, IDC_ACC_TRIBUTE_CHARGES, r, r->TributeCharges, RUNTIME_CLASS(CStrEdit),
               client->GetTributeLookup());
    AddLink(IDC_ACC_TRIBUTE_DESCRIPTION, "Tributi", nullptr,
            &client->GetTributeLookup()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
}

}  // namespace cratesitemshooks
