#pragma once
// What the empties grid of one of the host's sales documents reads of the document: the keys
// of its rows, its carrier, and the storage its empties move in (the ship-to branch's own
// where the parameters keep one per branch).
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace erp {
class DSaleDoc;
class TSaleDoc;
}  // namespace erp
namespace hubtables {
class TCalicoreDefault;
}

namespace hubparts {

class TB_EXPORT SaleDocGridData {
public:
    // Empty answers without a document.
    explicit SaleDocGridData(erp::DSaleDoc* document) : m_pDocument(document) {}

    DataStr Customer() const;
    DataLng DocumentId() const;
    DataEnum DocType() const;
    DataDate DocDate() const;
    DataStr DocNumber() const;
    DataStr Transporter() const;
    // None without parameters.
    DataStr EmptiesStorage(const hubtables::TCalicoreDefault* params) const;

private:
    const erp::TSaleDoc* Header() const;

    erp::DSaleDoc* m_pDocument;
};

}  // namespace hubparts
