/*
 * Sets up the columns of the grid that ties the units of an item to empties. Customize takes the
 * record from the grid's DBT and the lookup of empties from the CDItemsSupplier client document,
 * then binds columns to the record's fields. The description is static text, which
 * CAssociazioneVuotiTabDlg fills in once an empty is chosen.
 */
#include "vodezazeduvaz/itemsaddons/CAssociazioneVuotiBodyEdit.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/itemsaddons/CDItemsSupplier.h"
#include "vodezazeduvaz/itemsaddons/CUnitsOfMeasureAssociationComboBox.h"
#include "vodezazeduvaz/itemsaddons/DBTAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/itemsaddons/ItemsHooksIds.h"

namespace cratesitemshooks {

IMPLEMENT_DYNCREATE(CAssociazioneVuotiBodyEdit, CBodyEdit)

namespace {
// Whether the grid shows the units as a list to choose from.
constexpr int kListColumn = 2;
}  // namespace

void CAssociazioneVuotiBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTAssociazioneVuotiAcq*>(GetRows());
    CParsedForm* form = GetParentForm();
    auto* document = form ? form->GetDocumentAs<CAbstractFormDoc>() : nullptr;
    auto* client =
        document
            ? dynamic_cast<CDItemsSupplier*>(document->GetClientDoc(RUNTIME_CLASS(CDItemsSupplier)))
            : nullptr;
    // The columns take the addresses of this record's fields, so without a record, or without the
    // client document's lookup, none is added.
    cratestables::TAssociazioneVuotiAcq* row = rows ? rows->GetAssociazioneVuoti(-1) : nullptr;
    if (!TB_ASSERT(row && client, "CAssociazioneVuotiBodyEdit::Customize")) return;
    const auto title = [](const char* text) {
        return SourceStrings::Load("UIItemsSupplier", text);
    };
    AddColumn("UoM", title("UnMis"), kListColumn, IDC_ASS_UOM, &row->UoM,
              RUNTIME_CLASS(CUnitsOfMeasureAssociationComboBox));
    // This is the client document's own lookup object, so a supplier set on it there or in the tab
    // also applies to this column.
    AddColumn("Vuoto", title("Vuoto"), 0, IDC_ASS_EMPTY, &row->Empty, RUNTIME_CLASS(CStrEdit),
              client->GetEmptiesLookup());
    // AddColumn may give back null, so the control size is set only on a column that was really
    // made.
    if (ColumnInfo* description =
            AddColumn("Descrizione", title("Descrizione"), 0, IDC_ASS_DESCRIPTION,
                      &row->Description, RUNTIME_CLASS(CStrStatic)))
        description->SetCtrlSize(32, 2);
    AddColumn("IsPallet", title("Pedana"), 0, IDC_ASS_IS_PALLET, &row->IsPallet,
              RUNTIME_CLASS(CBoolButton));
}

}  // namespace cratesitemshooks
