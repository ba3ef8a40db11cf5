/*
 * Binds the e-AD code tables and tells the lookups over them which member is the code and which
 * the description. Plain tables share TDAACodeList, and their lookups share HKLDAAStandardList,
 * which reaches both columns through that base. TDAA010, TDAA012 and TDAA015 have other columns
 * and derive straight from SqlRecord, so each has a lookup with its own typed access. A column
 * getter that finds no record of the expected type returns null, and its callers must allow for
 * that.
 */
#include "qvteleaccise/dbl/TDAATabelle.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

// Registered without run-time creation, because this is the shared base; the concrete tables below
// can be created by class.
IMPLEMENT_DYNAMIC(TDAACodeList, SqlRecord)

void TDAACodeList::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Codice", Codice);
    BindDataObj(i++, "Descrizione", Descrizione);
    EndBindData(i);
}

// Does in one call what the other records do in their constructor bodies. Binding comes first, so
// Init meets members that already have their columns.
void TDAACodeList::Bind(bool init) {
    BindRecord();
    if (init) Init();
}

IMPLEMENT_DYNCREATE(TDAA001, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA002, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA003, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA004, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA005, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA007, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA008, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA009, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA010, SqlRecord)

TDAA010::TDAA010(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// Two description columns take the place of the single Descrizione, so this record can't be a
// TDAACodeList.
void TDAA010::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Codice", Codice);
    BindDataObj(i++, "DescrizioneItaliana", DescrizioneItaliana);
    BindDataObj(i++, "DescrizioneInglese", DescrizioneInglese);
    BindDataObj(i++, "Numerabile", Numerabile);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAA011, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA012, SqlRecord)

TDAA012::TDAA012(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// There is no Codice column: CPA is the code, which is why HKLProdottiAccisa returns that member.
void TDAA012::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "CPA", CPA);
    BindDataObj(i++, "CAT", CAT);
    BindDataObj(i++, "UM", UM);
    BindDataObj(i++, "Descrizione", Descrizione);
    BindDataObj(i++, "Alcolico", Alcolico);
    BindDataObj(i++, "Plato", Plato);
    BindDataObj(i++, "Densita", Densita);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAA013, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA014, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA015, SqlRecord)

TDAA015::TDAA015(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// The first two columns match those of TDAACodeList, but the class does not derive from it. The
// cast in HKLDAAStandardList would give null for this record, hence the separate HKLDestinazione.
void TDAA015::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Codice", Codice);
    BindDataObj(i++, "Descrizione", Descrizione);
    BindDataObj(i++, "DAA", DAA);
    BindDataObj(i++, "Cambio", Cambio);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAA016, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA017, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA018, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA019, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA020, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA023, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA024, TDAACodeList)

IMPLEMENT_DYNCREATE(TDAA025, TDAACodeList)

IMPLEMENT_DYNAMIC(HKLDAAStandardList, HKLCodeTable)

DataObj* HKLDAAStandardList::GetCodeColumn() const {
    // dynamic_cast gives null both for a missing record and for one that is not a TDAACodeList, so
    // a single test covers the two cases.
    auto* rec = dynamic_cast<TDAACodeList*>(m_pRecord.get());
    return rec ? &rec->Codice : nullptr;
}

DataObj* HKLDAAStandardList::GetDescriptionColumn() const {
    auto* rec = dynamic_cast<TDAACodeList*>(m_pRecord.get());
    // The address points into the record, so it is good only as long as the lookup keeps that
    // record.
    return rec ? &rec->Descrizione : nullptr;
}

IMPLEMENT_DYNCREATE(HKLLingue, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLDurata, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLGaranzia, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLStatiMembri, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLPaesiTerzi, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLGarante, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLModoTrasporto, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLUnitaTrasporto, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLImballi, HKLCodeTable)

HKLImballi::HKLImballi() : HKLCodeTable(RUNTIME_CLASS(TDAA010), "Imballi") {}

// The result can be null, so the two column getters below test it before taking a member's
// address.
TDAA010* HKLImballi::GetRecord() const {
    return dynamic_cast<TDAA010*>(CheckedRecord(RUNTIME_CLASS(TDAA010)));
}

DataObj* HKLImballi::GetCodeColumn() const {
    TDAA010* rec = GetRecord();
    return rec ? &rec->Codice : nullptr;
}

DataObj* HKLImballi::GetDescriptionColumn() const {
    TDAA010* rec = GetRecord();
    // Of the two languages bound in TDAA010, the lookup offers the Italian text;
    // DescrizioneInglese is not used here.
    return rec ? &rec->DescrizioneItaliana : nullptr;
}

IMPLEMENT_DYNCREATE(HKLCancellazione, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLProdottiAccisa, HKLCodeTable)

HKLProdottiAccisa::HKLProdottiAccisa()
    : HKLCodeTable(RUNTIME_CLASS(TDAA012), "ProdottiAccisa", '\n') {}

TDAA012* HKLProdottiAccisa::GetRecord() const {
    return dynamic_cast<TDAA012*>(CheckedRecord(RUNTIME_CLASS(TDAA012)));
}

DataObj* HKLProdottiAccisa::GetCodeColumn() const {
    TDAA012* rec = GetRecord();
    // The value picked is the CPA, the same code that TDAADettaglio holds for a body line.
    return rec ? &rec->CPA : nullptr;
}

DataObj* HKLProdottiAccisa::GetDescriptionColumn() const {
    TDAA012* rec = GetRecord();
    return rec ? &rec->Descrizione : nullptr;
}

IMPLEMENT_DYNCREATE(HKLUnitaMisura, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLMessaggi, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLDestinazione, HKLCodeTable)

HKLDestinazione::HKLDestinazione() : HKLCodeTable(RUNTIME_CLASS(TDAA015), "Destinazione") {}

// Gives typed access to the whole row, so DAA and Cambio can be read too, not just the code and
// description.
TDAA015* HKLDestinazione::GetRecord() const {
    return dynamic_cast<TDAA015*>(CheckedRecord(RUNTIME_CLASS(TDAA015)));
}

DataObj* HKLDestinazione::GetCodeColumn() const {
    TDAA015* rec = GetRecord();
    return rec ? &rec->Codice : nullptr;
}

DataObj* HKLDestinazione::GetDescriptionColumn() const {
    TDAA015* rec = GetRecord();
    return rec ? &rec->Descrizione : nullptr;
}

IMPLEMENT_DYNCREATE(HKLOrganizzazione, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLOrigineSpedizione, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLCategorieVino, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLZoneVino, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLTrattamenti, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLEsitoRicezione, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLCali, HKLDAAStandardList)

IMPLEMENT_DYNCREATE(HKLMotivi, HKLDAAStandardList)

}  // namespace excisetables
