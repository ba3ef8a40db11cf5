#pragma once
// The one-row blocks of an e-AD: each keyed by the head's DocId, and stored while any of its
// fields holds something.
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace exciseforms {

class TB_EXPORT DBTDAAOneRow : public DBTSlave {
    DECLARE_DYNAMIC(DBTDAAOneRow)
public:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override { return true; }
    bool IsEmptyData() override;

protected:
    DBTDAAOneRow(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                 const std::string& name);
    DataObj* Column(const char* name) const;
};

#define EXCISEFORMS_ONE_ROW(cls, record)                             \
    class TB_EXPORT cls : public DBTDAAOneRow {                      \
        DECLARE_DYNAMIC(cls)                                         \
    public:                                                          \
        explicit cls(CAbstractFormDoc* document);                    \
        excisetables::record* GetRow() const {                       \
            return dynamic_cast<excisetables::record*>(GetRecord()); \
        }                                                            \
    };

// Consignor and place of dispatch; consignee and place of delivery; guarantee; transport;
// report of receipt; wine data.
EXCISEFORMS_ONE_ROW(DBTDAASpedizione, TDAASpedizione)
EXCISEFORMS_ONE_ROW(DBTDAADestinazione, TDAADestinazione)
EXCISEFORMS_ONE_ROW(DBTDAAGaranzie, TDAAGaranzie)
EXCISEFORMS_ONE_ROW(DBTDAATrasporto, TDAATrasporto)
EXCISEFORMS_ONE_ROW(DBTDAANotaRicevimento, TDAANotaRicevimento)
EXCISEFORMS_ONE_ROW(DBTDAAVino, TDAAVino)

#undef EXCISEFORMS_ONE_ROW

}  // namespace exciseforms
