#pragma once
// The rows of a purchase empties grid built from the document's lines: what each line brings
// (its unit's container, or each container of a bill, and its pallets'), the rows added up by
// container, what the user typed on them kept across every rebuild, and the edits of a row.
// Bills and invoices rebuild through the lines' ledger, so a typed line works out only what it
// brings; returns and orders add up every line.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qvserver/components/EmptiesLedgerWalk.h"
#include "qvserver/components/VuotiManualiArray.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/WrittenEmptiesRows.h"

class DBTSlaveBuffered;
class SqlRecord;

namespace hubparts {
struct GridInclude;
struct GridLine;
}  // namespace hubparts
namespace hubparts {
class EmptiesLookups;
}  // namespace hubparts
namespace cratestables {
class TGrigliaVuotiAcqDetail;
class TVodezAzeduvazDefault;
}  // namespace cratestables

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;

class TB_EXPORT PurchaseGridRebuild {
public:
    // Where documents differ in the codes a line brings.
    struct LineRules {
        // The base unit's container replaces the packs' only when it has one of its own (bottles
        // never counted as crates); otherwise the packs' unit wins whenever it is one of the
        // item's, even without a container.
        bool baseUnitNeedsContainer = false;
    };

    explicit PurchaseGridRebuild(CDGrigliaVuotiAcq& grid) : m_Grid(grid) {}
    PurchaseGridRebuild(const PurchaseGridRebuild&) = delete;
    PurchaseGridRebuild& operator=(const PurchaseGridRebuild&) = delete;

    // A rebuild of every line one by one: the rows gone (what the user typed kept), then each
    // line included, then the typed rows back and the totals.
    void Start(const DataStr& supplier);
    void IncludeLine(hubparts::GridLine& line, const DataStr& supplier);
    void IncludeLine(hubparts::GridLine& line, const DataStr& supplier, const LineRules& rules);
    // One contribution of a document line: `code` is a container or a bill of the supplier.
    void IncludeCode(const DataStr& item, const DataStr& code, const DataQty& quantity,
                     const DataStr& supplier);
    void Finish();
    // The rebuild through the lines' ledger: only `edited` (and the lines added since) worked out
    // again, or every line with `everyLine`; the ledger starts again when the parameters, the
    // supplier or the master data it was worked out of change.
    void ThroughLedger(DBTSlaveBuffered& lines,
                       const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf,
                       const DataStr& supplier, SqlRecord* edited, bool everyLine);
    // Whether a rebuild through the ledger after `edited` would write nothing, told without
    // reading anything: no line changed what it brings, the rows are as last written.
    bool IsUpToDate(DBTSlaveBuffered& lines,
                    const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf,
                    const DataStr& supplier, SqlRecord* edited);
    // The lines' ledger forgets everything: the record was read again or prepared new.
    void ForgetLedger() {
        m_Walk.Forget();
        m_Written.Forget();
    }

    // The rows typed by hand back at the end, after a rebuild.
    void RestoreManualRows();
    // The first row typed by hand whose container `supplier` does not keep (a document moved to
    // a supplier without it); null when there is none.
    const cratestables::TGrigliaVuotiAcqDetail* ForeignManualRow(const DataStr& supplier);
    void Totals();
    // Row edits.
    void ContainerChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void QuantityChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void DepositValueChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void MarketValueChanged(cratestables::TGrigliaVuotiAcqDetail* row);

private:
    const std::string& LedgerKey(const hubparts::EmptiesLookups& lookups,
                                 const cratestables::TVodezAzeduvazDefault& params,
                                 const DataStr& supplier);
    hubparts::EmptiesLedgerWalk::Lines Walked(
        const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf,
        const DataStr& supplier);
    // The codes a document line brings, each with its quantity: its unit's container and its
    // pallets' (the returned-empties item's pallet columns locked).
    std::vector<std::pair<DataStr, DataQty>> LineCodes(hubparts::GridLine& line,
                                                       const DataStr& supplier,
                                                       const LineRules& rules);
    // The container of the smallest of the item's units above the line's that the supplier
    // associates one with, and the whole containers that hold the line's quantity; false when
    // the line's unit has no factor or no such unit has a container.
    bool HoldingAssociation(const hubparts::GridLine& line, const DataStr& supplier, DataStr& empty,
                            DataQty& quantity);
    void IncludesOfCode(const DataStr& item, const DataStr& code, const DataQty& quantity,
                        const DataStr& supplier, std::vector<hubparts::GridInclude>& includes);
    // The pallet columns of a line of the returned-empties item cannot be changed.
    void LockReturnPallets(hubparts::GridLine& line);
    // The rows without their master data read again: what the user typed kept, the rows gone.
    void RemoveRows(const DataStr& supplier);
    void KeepManualValues(cratestables::TGrigliaVuotiAcqDetail* row);
    void RestoreManualValues(cratestables::TGrigliaVuotiAcqDetail* row);
    cratestables::TGrigliaVuotiAcqDetail* AutomaticRow(const DataStr& code);
    // How many of the rows there are a rebuild through the ledger writes over in place: all of
    // them when each is the automatic row of the container the ledger's row at its place
    // has; -1 when they are to be removed and built anew.
    int RowsInPlace(const std::vector<hubparts::EmptiesLedger::Row>& built);
    // Whether a row as the last rebuild wrote it would be written the same from `built`.
    bool HoldsBuilt(const cratestables::TGrigliaVuotiAcqDetail& row,
                    const hubparts::EmptiesLedger::Row& built);
    // The row written again from `built` as a new row at `index` would be, with what the user
    // typed on it.
    void WriteInPlace(cratestables::TGrigliaVuotiAcqDetail& row, int index,
                      const hubparts::EmptiesLedger::Row& built, const DataStr& supplier);
    void CompleteIncludedRow(cratestables::TGrigliaVuotiAcqDetail* row);
    double NetQuantity(const cratestables::TGrigliaVuotiAcqDetail* row) const;

    CDGrigliaVuotiAcq& m_Grid;
    hubparts::VuotiManualiArray m_VuotiManuali;
    // The document's supplier of the rebuild under way.
    DataStr m_Supplier;
    // What each document line brings to the rows, kept through the document's edit.
    hubparts::EmptiesLedgerWalk m_Walk;
    // What the last rebuild through the ledger wrote, and from what.
    WrittenEmptiesRows m_Written;
    // The ledger's key as last made, and what it was made of: asked on every edit of a line.
    struct KeyParts {
        unsigned long generation = 0;
        std::string flags;
        std::string returnEmpty;
        std::string supplier;
        bool operator==(const KeyParts&) const = default;
    };
    KeyParts m_KeyParts;
    std::string m_Key;
    bool m_bKeyMade = false;
};

}  // namespace cratespurchaseshooks
