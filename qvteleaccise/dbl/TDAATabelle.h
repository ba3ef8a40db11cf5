/*
 * Pairs a record class for each code list table with a lookup class that searches it. Lists
 * holding just a code and a description inherit both columns and their binding from TDAACodeList,
 * and their lookups inherit the column methods from HKLDAAStandardList. TDAA010, TDAA012 and
 * TDAA015 have other columns, so they bind themselves and their lookups supply their own column
 * methods. A lookup's constructor passes the record's run-time class to its base, and GetRecord
 * returns the record as that same class, so the two must agree in a new pair.
 */
#pragma once
// The e-AD's code lists ("DAA_T001" to "DAA_T025"; there are no lists 006, 021 and 022), each
// with its lookup. The company loads their rows: nothing in the system writes them.
#include <string>

#include "qvteleaccise/dbl/HKLCodeTable.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// The two columns of most code lists: the code and its description.
class TB_EXPORT TDAACodeList : public SqlRecord {
    // Run-time type information only: the class has no constructor without arguments, which
    // creation by class would need, so the derived lists use DECLARE_DYNCREATE themselves.
    DECLARE_DYNAMIC(TDAACodeList)
public:
    // The derived lists don't override this, so one binding serves them all; a list with a third
    // column would need an override of its own, or that column would stay unbound.
    void BindRecord() override;

    // Declared here and not in each list, so that code holding a TDAACodeList pointer can reach
    // the code and the description without knowing which list it has.
    DataStr Codice;
    DataStr Descrizione;

protected:
    // Only passes the table name on. It can't do the binding: while it runs for a TDAA001, say,
    // the object still counts as a TDAACodeList, and a virtual call would not reach the derived
    // class.
    explicit TDAACodeList(const char* table) : SqlRecord(table) {}
    // Called by each list's own constructor, so that its extra column sets are found.
    void Bind(bool init);
};

// Languages ("DAA_T001").
class TB_EXPORT TDAA001 : public TDAACodeList {
    // Lets the record be created from its run-time class, which takes a constructor callable
    // without arguments; the default value of init provides it.
    DECLARE_DYNCREATE(TDAA001)
public:
    // GetStaticName must stay static, as it is called before the base part of the object exists.
    // Bind stands in the body because by then the two columns are constructed and the object's
    // type is TDAA001. The other standard lists repeat this pattern.
    explicit TDAA001(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA001)
    static const char* GetStaticName() { return "DAA_T001"; }
};

// Units of the journey time ("DAA_T002").
class TB_EXPORT TDAA002 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA002)
public:
    explicit TDAA002(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA002)
    static const char* GetStaticName() { return "DAA_T002"; }
};

// Guarantee codes ("DAA_T003").
class TB_EXPORT TDAA003 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA003)
public:
    explicit TDAA003(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA003)
    static const char* GetStaticName() { return "DAA_T003"; }
};

// Member states of the European Union ("DAA_T004").
class TB_EXPORT TDAA004 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA004)
public:
    explicit TDAA004(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA004)
    static const char* GetStaticName() { return "DAA_T004"; }
};

// Third countries ("DAA_T005").
class TB_EXPORT TDAA005 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA005)
public:
    explicit TDAA005(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA005)
    static const char* GetStaticName() { return "DAA_T005"; }
};

// Types of guarantor ("DAA_T007").
class TB_EXPORT TDAA007 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA007)
public:
    explicit TDAA007(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA007)
    static const char* GetStaticName() { return "DAA_T007"; }
};

// Transport modes ("DAA_T008").
class TB_EXPORT TDAA008 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA008)
public:
    explicit TDAA008(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA008)
    static const char* GetStaticName() { return "DAA_T008"; }
};

// Kinds of transport unit ("DAA_T009").
class TB_EXPORT TDAA009 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA009)
public:
    explicit TDAA009(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA009)
    static const char* GetStaticName() { return "DAA_T009"; }
};

// Kinds of package ("DAA_T010").
class TB_EXPORT TDAA010 : public SqlRecord {
    DECLARE_DYNCREATE(TDAA010)
public:
    explicit TDAA010(bool init = true);
    TB_RECORD_COPY(TDAA010)
    static const char* GetStaticName() { return "DAA_T010"; }
    // Needed because this list doesn't derive from TDAACodeList: it has two descriptions and a
    // flag, and no column called Descrizione.
    void BindRecord() override;

    DataStr Codice;
    // HKLImballi::GetDescriptionColumn returns a single column, so it can offer only one of these
    // two at a time; a caller who needs both reads them from the record.
    DataStr DescrizioneItaliana;
    DataStr DescrizioneInglese;
    DataBool Numerabile;
};

// Cancellation codes ("DAA_T011").
class TB_EXPORT TDAA011 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA011)
public:
    explicit TDAA011(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA011)
    static const char* GetStaticName() { return "DAA_T011"; }
};

// Excise products ("DAA_T012"), by their excise product code.
class TB_EXPORT TDAA012 : public SqlRecord {
    DECLARE_DYNCREATE(TDAA012)
public:
    explicit TDAA012(bool init = true);
    TB_RECORD_COPY(TDAA012)
    static const char* GetStaticName() { return "DAA_T012"; }
    void BindRecord() override;

    // Takes the part that Codice has in the standard lists. The different name and the missing
    // common base keep HKLProdottiAccisa from using HKLDAAStandardList.
    DataStr CPA;
    DataStr CAT;
    DataStr UM;
    DataStr Descrizione;
    // The flags lie outside the lookup's code and description columns; a caller reads them from
    // the record that HKLProdottiAccisa::GetRecord gives.
    DataBool Alcolico;
    DataBool Plato;
    DataBool Densita;
};

// Units of measure ("DAA_T013").
class TB_EXPORT TDAA013 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA013)
public:
    explicit TDAA013(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA013)
    static const char* GetStaticName() { return "DAA_T013"; }
};

// Message codes ("DAA_T014").
class TB_EXPORT TDAA014 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA014)
public:
    explicit TDAA014(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA014)
    static const char* GetStaticName() { return "DAA_T014"; }
};

// Destination types ("DAA_T015").
class TB_EXPORT TDAA015 : public SqlRecord {
    DECLARE_DYNCREATE(TDAA015)
public:
    explicit TDAA015(bool init = true);
    TB_RECORD_COPY(TDAA015)
    static const char* GetStaticName() { return "DAA_T015"; }
    void BindRecord() override;

    // Named like the standard pair, but separate members: a TDAA015 is not a TDAACodeList, so a
    // dynamic_cast to that class yields null and HKLDestinazione needs its own column methods.
    DataStr Codice;
    DataStr Descrizione;
    DataBool DAA;
    DataBool Cambio;
};

// Who arranges the transport ("DAA_T016").
class TB_EXPORT TDAA016 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA016)
public:
    explicit TDAA016(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA016)
    static const char* GetStaticName() { return "DAA_T016"; }
};

// Types of origin of the movement ("DAA_T017").
class TB_EXPORT TDAA017 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA017)
public:
    explicit TDAA017(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA017)
    static const char* GetStaticName() { return "DAA_T017"; }
};

// Categories of wine product ("DAA_T018").
class TB_EXPORT TDAA018 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA018)
public:
    explicit TDAA018(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA018)
    static const char* GetStaticName() { return "DAA_T018"; }
};

// Wine-growing zones ("DAA_T019").
class TB_EXPORT TDAA019 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA019)
public:
    explicit TDAA019(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA019)
    static const char* GetStaticName() { return "DAA_T019"; }
};

// Wine operations ("DAA_T020").
class TB_EXPORT TDAA020 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA020)
public:
    explicit TDAA020(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA020)
    static const char* GetStaticName() { return "DAA_T020"; }
};

// Global conclusions of the receipt ("DAA_T023").
class TB_EXPORT TDAA023 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA023)
public:
    explicit TDAA023(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA023)
    static const char* GetStaticName() { return "DAA_T023"; }
};

// Shortage or excess indicators ("DAA_T024").
class TB_EXPORT TDAA024 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA024)
public:
    explicit TDAA024(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA024)
    static const char* GetStaticName() { return "DAA_T024"; }
};

// Reasons for an unsatisfactory receipt ("DAA_T025").
class TB_EXPORT TDAA025 : public TDAACodeList {
    DECLARE_DYNCREATE(TDAA025)
public:
    explicit TDAA025(bool init = true) : TDAACodeList(GetStaticName()) { Bind(init); }
    TB_RECORD_COPY(TDAA025)
    static const char* GetStaticName() { return "DAA_T025"; }
};

// A lookup on one of the lists with the two standard columns.
class TB_EXPORT HKLDAAStandardList : public HKLCodeTable {
    // A base without a table of its own: each derived lookup passes its record class and name
    // through the inherited constructors, which keep the access they have in HKLCodeTable
    // whichever section the using line stands in.
    DECLARE_DYNAMIC(HKLDAAStandardList)
protected:
    using HKLCodeTable::HKLCodeTable;
    // The derived lookups override neither column method, so the pair must suit every record class
    // they pass in. All of those derive from TDAACodeList and so have Codice and Descrizione; a
    // record with another base needs a lookup built on HKLCodeTable.
    DataObj* GetCodeColumn() const override;
    DataObj* GetDescriptionColumn() const override;
};

class TB_EXPORT HKLLingue : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLLingue)
public:
    // The record class decides the list: TDAA001 stands for "DAA_T001" through its GetStaticName.
    // The other standard lookups differ from this one only in record class and name.
    HKLLingue() : HKLDAAStandardList(RUNTIME_CLASS(TDAA001), "Lingue") {}
    TDAA001* GetRecord() const {
        // When a lookup is copied, the class has to change in the constructor, the return type,
        // the check and the cast alike. The cast raises no error for a record of another type: it
        // gives null.
        return dynamic_cast<TDAA001*>(CheckedRecord(RUNTIME_CLASS(TDAA001)));
    }
};

class TB_EXPORT HKLDurata : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLDurata)
public:
    HKLDurata() : HKLDAAStandardList(RUNTIME_CLASS(TDAA002), "Durata") {}
    TDAA002* GetRecord() const {
        return dynamic_cast<TDAA002*>(CheckedRecord(RUNTIME_CLASS(TDAA002)));
    }
};

// Guarantee codes only; the type of guarantor is a separate list, TDAA007, searched by HKLGarante.
class TB_EXPORT HKLGaranzia : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLGaranzia)
public:
    HKLGaranzia() : HKLDAAStandardList(RUNTIME_CLASS(TDAA003), "Garanzia") {}
    TDAA003* GetRecord() const {
        return dynamic_cast<TDAA003*>(CheckedRecord(RUNTIME_CLASS(TDAA003)));
    }
};

// Covers the member states of TDAA004 alone. A third country is in TDAA005 and needs
// HKLPaesiTerzi, so the caller must know the kind of country before choosing the lookup.
class TB_EXPORT HKLStatiMembri : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLStatiMembri)
public:
    HKLStatiMembri() : HKLDAAStandardList(RUNTIME_CLASS(TDAA004), "StatiMembri") {}
    TDAA004* GetRecord() const {
        return dynamic_cast<TDAA004*>(CheckedRecord(RUNTIME_CLASS(TDAA004)));
    }
};

class TB_EXPORT HKLPaesiTerzi : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLPaesiTerzi)
public:
    HKLPaesiTerzi() : HKLDAAStandardList(RUNTIME_CLASS(TDAA005), "PaesiTerzi") {}
    TDAA005* GetRecord() const {
        return dynamic_cast<TDAA005*>(CheckedRecord(RUNTIME_CLASS(TDAA005)));
    }
};

class TB_EXPORT HKLGarante : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLGarante)
public:
    HKLGarante() : HKLDAAStandardList(RUNTIME_CLASS(TDAA007), "Garante") {}
    TDAA007* GetRecord() const {
        return dynamic_cast<TDAA007*>(CheckedRecord(RUNTIME_CLASS(TDAA007)));
    }
};

class TB_EXPORT HKLModoTrasporto : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLModoTrasporto)
public:
    HKLModoTrasporto() : HKLDAAStandardList(RUNTIME_CLASS(TDAA008), "ModoTrasporto") {}
    TDAA008* GetRecord() const {
        return dynamic_cast<TDAA008*>(CheckedRecord(RUNTIME_CLASS(TDAA008)));
    }
};

class TB_EXPORT HKLUnitaTrasporto : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLUnitaTrasporto)
public:
    HKLUnitaTrasporto() : HKLDAAStandardList(RUNTIME_CLASS(TDAA009), "UnitaTrasporto") {}
    TDAA009* GetRecord() const {
        return dynamic_cast<TDAA009*>(CheckedRecord(RUNTIME_CLASS(TDAA009)));
    }
};

// Derives from HKLCodeTable directly, since HKLDAAStandardList is meant for records based on
// TDAACodeList and TDAA010 is not one.
class TB_EXPORT HKLImballi : public HKLCodeTable {
    DECLARE_DYNCREATE(HKLImballi)
public:
    HKLImballi();
    TDAA010* GetRecord() const;

protected:
    DataObj* GetCodeColumn() const override;
    DataObj* GetDescriptionColumn() const override;
};

class TB_EXPORT HKLCancellazione : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLCancellazione)
public:
    HKLCancellazione() : HKLDAAStandardList(RUNTIME_CLASS(TDAA011), "Cancellazione") {}
    TDAA011* GetRecord() const {
        return dynamic_cast<TDAA011*>(CheckedRecord(RUNTIME_CLASS(TDAA011)));
    }
};

class TB_EXPORT HKLProdottiAccisa : public HKLCodeTable {
    DECLARE_DYNCREATE(HKLProdottiAccisa)
public:
    HKLProdottiAccisa();
    TDAA012* GetRecord() const;

protected:
    DataObj* GetCodeColumn() const override;
    DataObj* GetDescriptionColumn() const override;
};

// Units of measure from TDAA013. The units of a journey time are in TDAA002, behind HKLDurata, and
// the kinds of transport unit in TDAA009, behind HKLUnitaTrasporto.
class TB_EXPORT HKLUnitaMisura : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLUnitaMisura)
public:
    HKLUnitaMisura() : HKLDAAStandardList(RUNTIME_CLASS(TDAA013), "UnitaMisura") {}
    TDAA013* GetRecord() const {
        return dynamic_cast<TDAA013*>(CheckedRecord(RUNTIME_CLASS(TDAA013)));
    }
};

class TB_EXPORT HKLMessaggi : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLMessaggi)
public:
    HKLMessaggi() : HKLDAAStandardList(RUNTIME_CLASS(TDAA014), "Messaggi") {}
    TDAA014* GetRecord() const {
        return dynamic_cast<TDAA014*>(CheckedRecord(RUNTIME_CLASS(TDAA014)));
    }
};

class TB_EXPORT HKLDestinazione : public HKLCodeTable {
    DECLARE_DYNCREATE(HKLDestinazione)
public:
    HKLDestinazione();
    TDAA015* GetRecord() const;

protected:
    DataObj* GetCodeColumn() const override;
    DataObj* GetDescriptionColumn() const override;
};

class TB_EXPORT HKLOrganizzazione : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLOrganizzazione)
public:
    HKLOrganizzazione() : HKLDAAStandardList(RUNTIME_CLASS(TDAA016), "Organizzazione") {}
    TDAA016* GetRecord() const {
        return dynamic_cast<TDAA016*>(CheckedRecord(RUNTIME_CLASS(TDAA016)));
    }
};

class TB_EXPORT HKLOrigineSpedizione : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLOrigineSpedizione)
public:
    HKLOrigineSpedizione() : HKLDAAStandardList(RUNTIME_CLASS(TDAA017), "OrigineSpedizione") {}
    TDAA017* GetRecord() const {
        return dynamic_cast<TDAA017*>(CheckedRecord(RUNTIME_CLASS(TDAA017)));
    }
};

// The wine codes are split over three lists: categories here, growing zones behind HKLZoneVino and
// operations behind HKLTrattamenti. Their records hold no link from one list to another.
class TB_EXPORT HKLCategorieVino : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLCategorieVino)
public:
    HKLCategorieVino() : HKLDAAStandardList(RUNTIME_CLASS(TDAA018), "CategorieVino") {}
    TDAA018* GetRecord() const {
        return dynamic_cast<TDAA018*>(CheckedRecord(RUNTIME_CLASS(TDAA018)));
    }
};

class TB_EXPORT HKLZoneVino : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLZoneVino)
public:
    HKLZoneVino() : HKLDAAStandardList(RUNTIME_CLASS(TDAA019), "ZoneVino") {}
    TDAA019* GetRecord() const {
        return dynamic_cast<TDAA019*>(CheckedRecord(RUNTIME_CLASS(TDAA019)));
    }
};

class TB_EXPORT HKLTrattamenti : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLTrattamenti)
public:
    HKLTrattamenti() : HKLDAAStandardList(RUNTIME_CLASS(TDAA020), "Trattamenti") {}
    TDAA020* GetRecord() const {
        return dynamic_cast<TDAA020*>(CheckedRecord(RUNTIME_CLASS(TDAA020)));
    }
};

// Gives the overall outcome of a receipt. The reasons for an unsatisfactory one come from
// HKLMotivi, and the shortage or excess indicator from HKLCali.
class TB_EXPORT HKLEsitoRicezione : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLEsitoRicezione)
public:
    HKLEsitoRicezione() : HKLDAAStandardList(RUNTIME_CLASS(TDAA023), "EsitoRicezione") {}
    TDAA023* GetRecord() const {
        return dynamic_cast<TDAA023*>(CheckedRecord(RUNTIME_CLASS(TDAA023)));
    }
};

// Serves both directions, as TDAA024 holds the indicators of shortage and of excess together.
class TB_EXPORT HKLCali : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLCali)
public:
    HKLCali() : HKLDAAStandardList(RUNTIME_CLASS(TDAA024), "Cali") {}
    TDAA024* GetRecord() const {
        return dynamic_cast<TDAA024*>(CheckedRecord(RUNTIME_CLASS(TDAA024)));
    }
};

class TB_EXPORT HKLMotivi : public HKLDAAStandardList {
    DECLARE_DYNCREATE(HKLMotivi)
public:
    HKLMotivi() : HKLDAAStandardList(RUNTIME_CLASS(TDAA025), "Motivi") {}
    TDAA025* GetRecord() const {
        return dynamic_cast<TDAA025*>(CheckedRecord(RUNTIME_CLASS(TDAA025)));
    }
};

}  // namespace excisetables
