#pragma once
// What the empties grids' line calculations need of the document whose lines they calculate:
// its lines as the grids read them, its price calculations and the steps that belong to one
// kind of document only. A grid implements it for its document.
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class DBTSlaveBuffered;
class SqlRecord;

namespace erp {
class CInvoiceDoc;
}

namespace hubparts {

struct GridLine;

class TB_EXPORT GridLineDocument {
public:
    virtual ~GridLineDocument() = default;

    // Null before the grid is attached to its document.
    virtual erp::CInvoiceDoc* GetInvoiceDoc() const = 0;
    virtual DBTSlaveBuffered* GetLinesDBT() const = 0;
    // False for a record that is no line of the document.
    virtual bool LineOf(SqlRecord* record, GridLine& line) const = 0;
    virtual DataStr HeaderPriceList() const = 0;

    // The line's net price and amount after its quantity or pallets changed.
    virtual void RecalculateLine(GridLine& line);
    // The line's excise as the line it was made from has it (a quotation's, a delivery
    // note's); nothing where the line was made from none.
    virtual void CopyExciseFromSource(GridLine& /*line*/) {}
    // The line's weights and volume and the document's goods totals; only the totals when
    // the packs do not follow the pallets, and those only when `totalsAlways`.
    virtual void UpdateWeights(GridLine& /*line*/, bool /*totalsAlways*/) {}
};

}  // namespace hubparts
