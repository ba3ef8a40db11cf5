#pragma once
// The grids of an e-AD: rows keyed by the head's DocId and their line number Progressivo,
// which follows the row's position. Inserting or deleting a row renumbers the rows after it.
#include <string>

#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace exciseforms {

class TB_EXPORT DBTDAAGrid : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTDAAGrid)
public:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

protected:
    struct Texts {
        const char* missingLine;   // the error of a row without Progressivo
        const char* duplicateKey;  // with %s for the table
    };
    DBTDAAGrid(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
               const std::string& name, Texts texts, bool sortByDocId = true);
    static DataObj* Column(SqlRecord* record, const char* name);
    const DataLng* HeadDocId() const;
    // Rows from `from` to the end: Progressivo follows the position, and each is stored.
    virtual void Renumber(int from);

private:
    Texts m_Texts;
    bool m_bSortByDocId;
};

#define EXCISEFORMS_GRID(cls, record)                                                   \
    class TB_EXPORT cls : public DBTDAAGrid {                                           \
        DECLARE_DYNAMIC(cls)                                                            \
    public:                                                                             \
        explicit cls(CAbstractFormDoc* document);                                       \
        excisetables::record* GetRow(int row) const {                                   \
            return dynamic_cast<excisetables::record*>(DBTSlaveBuffered::GetRow(row));  \
        }                                                                               \
        excisetables::record* GetCurrent() const { return GetRow(GetCurrentRowIdx()); } \
        excisetables::record* GetPrototype() const {                                    \
            return dynamic_cast<excisetables::record*>(GetRecord());                    \
        }                                                                               \
    };

EXCISEFORMS_GRID(DBTDAUImportazione, TDAUImportazione)
EXCISEFORMS_GRID(DBTDAATrasportoDettaglio, TDAATrasportoDettaglio)
EXCISEFORMS_GRID(DBTDAAImballaggi, TDAAImballaggi)
EXCISEFORMS_GRID(DBTDAATrattamenti, TDAATrattamenti)
EXCISEFORMS_GRID(DBTDAACertificati, TDAACertificati)

#undef EXCISEFORMS_GRID

// The unsatisfactory reasons. Reasons "1", "2" and "6" take no complementary information:
// it is locked on their rows whenever the form opens to changes.
class TB_EXPORT DBTDAAMotiviInsoddisfazione : public DBTDAAGrid {
    DECLARE_DYNAMIC(DBTDAAMotiviInsoddisfazione)
public:
    explicit DBTDAAMotiviInsoddisfazione(CAbstractFormDoc* document);
    excisetables::TDAAMotiviInsoddisfazione* GetRow(int row) const {
        return dynamic_cast<excisetables::TDAAMotiviInsoddisfazione*>(
            DBTSlaveBuffered::GetRow(row));
    }
    excisetables::TDAAMotiviInsoddisfazione* GetCurrent() const {
        return GetRow(GetCurrentRowIdx());
    }
    excisetables::TDAAMotiviInsoddisfazione* GetPrototype() const {
        return dynamic_cast<excisetables::TDAAMotiviInsoddisfazione*>(GetRecord());
    }

    static bool TakesNoInfo(const std::string& code);
    // Locks (and with `clear` empties) the complementary information of a reason that takes
    // none; opens it for any other.
    static void ApplyReasonLock(excisetables::TDAAMotiviInsoddisfazione& row, bool clear);

    void OnDisableControlsForEdit() override;
    void OnDisableControlsForAddNew() override;
};

}  // namespace exciseforms
