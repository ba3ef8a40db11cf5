/*
 * Links the controls of the excise tab of an inventory reason to data that lives outside the
 * dialog. BuildDataControlLinks finds the CDInventoryReasons client document through the form
 * document, takes the excise record and the lookups from it, and links the flags first, then the
 * codes with their lookups, then the descriptions held by the lookups' records. The client
 * document must have attached its lookups and record before the links are built.
 */
#include "qvteleaccise/inventoryaddons/CCausaliAcciseTabDlg.h"

#include <string>

#include "qvteleaccise/dbl/HKLCausaliContrassegni.h"
#include "qvteleaccise/dbl/HKLCausaliMovimentazione.h"
#include "qvteleaccise/dbl/HKLRegistri.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/inventoryaddons/CDInventoryReasons.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"

namespace excisestockhooks {

using excisetables::TCausaliAccise;

IMPLEMENT_DYNCREATE(CCausaliAcciseTabDlg, CTabDialog)

void CCausaliAcciseTabDlg::BuildDataControlLinks() {
    // A failure at any step (no form document, no client document, no record) ends in a null r and
    // no link at all. Past the check below, client is therefore non-null too and is used without
    // another test.
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client = document ? dynamic_cast<CDInventoryReasons*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDInventoryReasons)))
                            : nullptr;
    TCausaliAccise* r = client ? client->GetCausaliAccise() : nullptr;
    if (!r) return;
    const std::string table = TCausaliAccise::GetStaticName();
    // The column must be a field of *r: its name is asked of the record by the field's address,
    // and the link name is the table name, an underscore and that column name.
    const auto flag = [&](UINT id, DataBool& column, const char* text) {
        if (CParsedCtrl* box = AddLink(id, table + "_" + r->GetColumnName(&column), r, &column,
                                       RUNTIME_CLASS(CBoolButton)))
            box->SetWindowText(_TB(text));
    };
    const auto code = [&](UINT id, DataStr& column, HotKeyLinkObj* lookup) {
        AddLink(id, table + "_" + r->GetColumnName(&column), r, &column, RUNTIME_CLASS(CStrCombo),
                lookup);
    };
    const auto description = [&](UINT id, const char* name, SqlRecord* record, DataStr& column) {
        AddLink(id, name, record, &column, RUNTIME_CLASS(CStrStatic));
    };
    flag(IDC_USE_REGISTER, r->UseRegister, "Partecipa alla gestione delle Tele Accise");
    flag(IDC_REGISTER_INVENTORY, r->RegisterInventory, "Inventario Registro");
    flag(IDC_REGISTER_CHARGE, r->RegisterCharge, "Carica registro");
    flag(IDC_REGISTER_DISCHARGE, r->RegisterDischarge, "Scarica registro");
    flag(IDC_CREATE_DEBT, r->CreateDebt, "Genera debito accisa");
    code(IDC_REGISTER_TYPE, r->RegisterType, client->GetRegistri());
    code(IDC_MOVEMENT_REASON, r->MovementReason, client->GetMovimentazione());
    code(IDC_STRIP_REASON, r->StripReason, client->GetContrassegni());
    code(IDC_VERBAL_DOC, r->VerbalDoc, client->GetDocVerbale());
    code(IDC_DISCHARGE_DOC, r->DischargeDoc, client->GetDocScarico());
    code(IDC_DISCHARGE_REASON, r->DischargeReason, client->GetMovScarico());
    // Descriptions belong to the lookups' records, not to r. Each code has its own lookup, so two
    // codes from the same table, such as VerbalDoc and DischargeDoc, can show different
    // descriptions at once.
    auto* registro = client->GetRegistri()->GetRecord();
    auto* movimento = client->GetMovimentazione()->GetRecord();
    auto* contrassegno = client->GetContrassegni()->GetRecord();
    auto* verbale = client->GetDocVerbale()->GetRecord();
    auto* scarico = client->GetDocScarico()->GetRecord();
    auto* movScarico = client->GetMovScarico()->GetRecord();
    // A lookup without a record just loses its description; its code combo is already linked by
    // now.
    if (registro)
        description(IDC_REGISTER_DESCRIPTION, "Registro", registro, registro->Description);
    if (movimento)
        description(IDC_MOVEMENT_DESCRIPTION, "Movimentazione", movimento, movimento->Description);
    if (contrassegno)
        description(IDC_STRIP_DESCRIPTION, "Contrassegni", contrassegno, contrassegno->Description);
    if (verbale) description(IDC_VERBAL_DESCRIPTION, "TipoDoc", verbale, verbale->Description);
    if (scarico)
        description(IDC_DISCHARGE_DOC_DESCRIPTION, "DischargeDoc", scarico, scarico->Description);
    if (movScarico)
        description(IDC_DISCHARGE_REASON_DESCRIPTION, "MovScarico", movScarico,
                    movScarico->Description);
}

}  // namespace excisestockhooks
