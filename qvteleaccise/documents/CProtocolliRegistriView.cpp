/*
 * Connects the register form's controls to the document's TRegistri record and places the protocol
 * grid below them. The document owns the data; BuildDataControlLinks only hands out references to
 * its fields and to its protocol rows, whose columns are set up by CProtocolliRegistriBodyEdit.
 */
#include "qvteleaccise/documents/CProtocolliRegistriView.h"

#include "qvteleaccise/documents/CProtocolliRegistriBodyEdit.h"
#include "qvteleaccise/documents/DProtocolliRegistri.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "qvteleaccise/documents/RecordLinks.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace exciseforms {

IMPLEMENT_DYNCREATE(CProtocolliRegistriView, CMasterFormView)

CProtocolliRegistriView::CProtocolliRegistriView()
    : CMasterFormView("ProtocolliRegistri", IDD_PROTOCOLLI_REGISTRI) {}

void CProtocolliRegistriView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DProtocolliRegistri*>(GetUiDocument());
    excisetables::TRegistri* r = document ? document->GetRegistri() : nullptr;
    // A missing document also ends up here, so the later use of document needs no check of its
    // own.
    if (!r) return;
    LinkRecordColumn(*this, IDC_REG_REGISTER_TYPE, r, r->RegisterType, RUNTIME_CLASS(CStrEdit));
    LinkRecordColumn(*this, IDC_REG_REGISTER_REF, r, r->RegisterRef, RUNTIME_CLASS(CStrEdit));
    LinkRecordColumn(*this, IDC_REG_FISCAL_POSITION, r, r->FiscalPosition,
                     RUNTIME_CLASS(CEnumCombo));
    LinkRecordColumn(*this, IDC_REG_DESCRIPTION, r, r->Description, RUNTIME_CLASS(CStrEdit));
    LinkRecordColumn(*this, IDC_REG_PERC_GUARANTEE, r, r->PercGuarantee, RUNTIME_CLASS(CPercEdit));
    // Links the rows object as a whole, with no single field, because the grid class binds its own
    // columns.
    AddLink(IDC_REG_PROTOCOLLI_BODY, document->GetDBTProtocolliRegistro(),
            RUNTIME_CLASS(CProtocolliRegistriBodyEdit), nullptr, _TB("Destinatari"));
}

}  // namespace exciseforms
