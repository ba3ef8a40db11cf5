#pragma once
// What the purchase-side line calculations need of the document whose lines they calculate: its
// lines as the grids read them and the host's calculations of one kind of document. Each purchase
// document's grid implements it for its own host records.
#include <vector>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class SqlRecord;

namespace hubparts {
struct GridLine;
struct GridLineExtras;
}  // namespace hubparts

namespace cratespurchaseshooks {

class TB_EXPORT PurchaseLineDocument {
public:
    virtual ~PurchaseLineDocument() = default;

    // The line the user is on; false when there is none.
    virtual bool CurrentLine(hubparts::GridLine& line) const = 0;
    // Every line, first to last, as the host holds them.
    virtual std::vector<hubparts::GridLine> Lines() = 0;
    // The grid rebuilt from the lines; false when the document keeps its grid.
    virtual bool GeneraRigheVuoti() = 0;
    // The same after only `edited` changed (and lines were added): a document that keeps what
    // each line brought works out that line alone.
    virtual bool RebuildAfterLine(SqlRecord* /*edited*/) { return GeneraRigheVuoti(); }
    // The host's own calculation of the line, and of the document's totals after it.
    virtual void RecalculateLine(hubparts::GridLine& line) = 0;
    // A goods line's packs, weights and volume after its pallets changed, and the document's
    // goods totals.
    virtual void UpdateWeights(hubparts::GridLine& line) = 0;
    // A goods line takes the packs unit of the item's goods data.
    virtual void PrepareLine(hubparts::GridLine& line) = 0;
    // The supplier whose containers the line's pallets are: the line's own, else the document's.
    virtual DataStr PalletSupplier(const hubparts::GridLine& line) = 0;
    // The excise of the line this one was loaded from; nothing where there is none.
    virtual void CopyExciseFromSource(hubparts::GridLine& /*line*/,
                                      hubparts::GridLineExtras& /*extras*/) {}
};

}  // namespace cratespurchaseshooks
