#pragma once
// The base unit of an item read alone: a pass over the lines asks it once a line, and the
// item's row is a wide one.
#include <memory>
#include <optional>

#include "tbgeneric/DataStr.h"

class CBaseDocument;
class SqlTable;
namespace erp {
class TItem;
}  // namespace erp

namespace cratespurchaseshooks {

class ItemBaseUnitReader {
public:
    explicit ItemBaseUnitReader(CBaseDocument& document);
    ~ItemBaseUnitReader();
    ItemBaseUnitReader(const ItemBaseUnitReader&) = delete;
    ItemBaseUnitReader& operator=(const ItemBaseUnitReader&) = delete;

    // The item's base unit; none for an item the company does not keep.
    std::optional<DataStr> Find(const DataStr& item);

private:
    std::unique_ptr<erp::TItem> m_pRecord;
    std::unique_ptr<SqlTable> m_pTable;
};

}  // namespace cratespurchaseshooks
