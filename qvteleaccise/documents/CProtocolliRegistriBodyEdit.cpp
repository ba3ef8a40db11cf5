/*
 * Defines the columns of the grid that shows a register's yearly protocols: fiscal year, protocol
 * number and register line. Customize reaches the rows object for the prototype record and the
 * parent form's document for the fiscal years lookup, then binds each column to a field of that
 * prototype.
 */
#include "qvteleaccise/documents/CProtocolliRegistriBodyEdit.h"

#include "erp/core/HKLCompanyFiscalYears.h"
#include "qvteleaccise/documents/DProtocolliRegistri.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CFiscalYearCombo.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace exciseforms {

IMPLEMENT_DYNCREATE(CProtocolliRegistriBodyEdit, CBodyEdit)

namespace {
// The host's column style of a column with a lookup.
constexpr int kLookupColumnStyle = 259;
}  // namespace

void CProtocolliRegistriBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTProtocolliRegistro*>(GetRows());
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DProtocolliRegistri*>(form->GetUiDocument()) : nullptr;
    excisetables::TProtocolliRegistro* row = rows ? rows->GetPrototype() : nullptr;
    // Both are needed before the first column is added: the prototype gives the fields, the
    // document the lookup. If either is missing the grid is left without columns.
    if (!row || !document) return;
    AddColumn("AnnoFiscale", _TB("Anno Fiscale"), kLookupColumnStyle, IDC_REG_FISCAL_YEAR,
              &row->FiscalYear, RUNTIME_CLASS(CFiscalYearCombo), document->GetFiscalYearsLookup());
    AddColumn("NrProtocollo", _TB("Nr.Protocollo"), 0, IDC_REG_PROTOCOL_NO, &row->ProtocolNo,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("RigaRegistro", _TB("Riga Registro"), 0, IDC_REG_REGISTER_LINE, &row->RegisterLine,
              RUNTIME_CLASS(CLongEdit));
}

}  // namespace exciseforms
