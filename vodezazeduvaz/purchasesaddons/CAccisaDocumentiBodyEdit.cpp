/*
 * Builds the columns of the excise grid and decides whether a line may be deleted. Customize binds
 * each column to a field of the record behind the grid, then turns off adding, inserting and
 * deleting. CanDoDeleteRow looks at the current row instead, and refuses with a message when that
 * row already has a register line.
 */
#include "vodezazeduvaz/purchasesaddons/CAccisaDocumentiBodyEdit.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExciseGridIds.h"

namespace cratespurchaseshooks {

using cratestables::TAccisaDocumenti;

// Lets the framework create the grid from its runtime class, which is how the tab dialog names it
// when linking.
IMPLEMENT_DYNCREATE(CAccisaDocumentiBodyEdit, CBodyEdit)

namespace {
constexpr const char* kExciseSource = "UIPurchaseAccisa";
}

CAccisaDocumentiBodyEdit::CAccisaDocumentiBodyEdit() : CBodyEdit("AccisaDocumenti") {}

void CAccisaDocumentiBodyEdit::Customize() {
    // A missing row source and a record of another type both end as a null record, so the one
    // check below covers them and the grid is left without columns.
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    auto* rec = rows ? dynamic_cast<TAccisaDocumenti*>(rows->GetRecord()) : nullptr;
    if (!TbReleaseAssert(rec != nullptr, "pRec", "CAccisaDocumentiBodyEdit::Customize",
                         kExciseSource, __LINE__))
        return;
    // Columns are bound by the address of the record's field, so the record must outlive them. The
    // title goes through the string source, while the name is passed as it is.
    const auto add = [this](const char* name, const char* title, UINT id, DataObj& column,
                            const CRuntimeClass* controlClass) {
        AddColumn(name, SourceStrings::Load(kExciseSource, title), 0, id, &column, controlClass,
                  nullptr, 65535);
    };
    // Static control classes show values such as the item, unit and duty; edit classes are used
    // for the fields that accept typing.
    add("Articolo", "Articolo", IDC_ACCISA_ITEM, rec->Item, RUNTIME_CLASS(CStrStatic));
    add("Nomenclatura", "Nomenclatura", IDC_ACCISA_NOMENCLATURE, rec->Nomenclature,
        RUNTIME_CLASS(CStrEdit));
    add("UnMis", "Un.Mis.", IDC_ACCISA_UOM, rec->UoM, RUNTIME_CLASS(CStrStatic));
    add("Quantita", "Quantita", IDC_ACCISA_QTY, rec->Qty, RUNTIME_CLASS(CQuantityEdit));
    add("GrPlato", "Gr.Plato", IDC_ACCISA_GR_PLATO, rec->GrPlato, RUNTIME_CLASS(CQuantityEdit));
    add("Ettogradi", "Ettogradi", IDC_ACCISA_TOT_HL, rec->TotHL, RUNTIME_CLASS(CQuantityEdit));
    add("AliquotaIF", "Aliquota I.F.", IDC_ACCISA_IF_SHARE, rec->IFShare,
        RUNTIME_CLASS(CMoneyStatic));
    add("Accisa Dovuta", "Accisa Dovuta", IDC_ACCISA_INLAND_DUTY, rec->InlandDuty,
        RUNTIME_CLASS(CMoneyStatic));
    add("LT Anidri", "LT Anidri", IDC_ACCISA_ANHYDROUS_LT, rec->AnhydrousLT,
        RUNTIME_CLASS(CQuantityEdit));
    add("LT Idrati", "LT Idrati", IDC_ACCISA_HYDRATE_LT, rec->HydrateLT,
        RUNTIME_CLASS(CQuantityStatic));
    add("Riga registro", "Riga registro", IDC_ACCISA_REGISTER_LINE, rec->RegisterLine,
        RUNTIME_CLASS(CLongEdit));
    add("Riga scarico", "Riga scarico", IDC_ACCISA_DISCHARGE_LINE, rec->DischargeLine,
        RUNTIME_CLASS(CLongEdit));
    EnableDeleteRow(false);
    EnableInsertRow(false);
    EnableAddRow(false);
}

// What the grid itself forbids stays forbidden; an exported line stays.
bool CAccisaDocumentiBodyEdit::CanDoDeleteRow() {
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    auto* row = rows ? dynamic_cast<TAccisaDocumenti*>(rows->GetCurrentRow()) : nullptr;
    if (!row) return false;
    // The base check comes before the register test, so a deletion the grid already forbids is
    // refused without showing a message.
    if (!CBodyEdit::CanDoDeleteRow()) return false;
    // An empty register line means the row was not exported. With a value such as 12 the user sees
    // the stop message and the row is kept.
    if (row->RegisterLine.IsEmpty()) return true;
    AfxTBMessageBox(SourceStrings::Load(kExciseSource, kExportedLine), MB_ICONSTOP);
    return false;
}

}  // namespace cratespurchaseshooks
