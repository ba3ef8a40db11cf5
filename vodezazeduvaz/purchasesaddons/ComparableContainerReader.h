#pragma once
// The container the supplier associates with a unit of an item, found only when that unit is
// one of the item's comparable units: the two questions a rebuild asks of a line, in one read.
#include <memory>
#include <optional>
#include <string>

class CBaseDocument;
class DataStr;
class SqlTable;
namespace erp {
class TItemsComparableUoM;
}  // namespace erp
namespace cratestables {
class TAssociazioneVuotiAcq;
}  // namespace cratestables

namespace cratespurchaseshooks {

class ComparableContainerReader {
public:
    struct Found {
        std::string empty;
        double baseQty = 0;  // base units in one of the unit
    };

    explicit ComparableContainerReader(CBaseDocument& document);
    ~ComparableContainerReader();
    ComparableContainerReader(const ComparableContainerReader&) = delete;
    ComparableContainerReader& operator=(const ComparableContainerReader&) = delete;

    // None when the unit is not one of the item's or the supplier associates no container with
    // it.
    std::optional<Found> Find(const DataStr& item, const DataStr& supplier, const DataStr& unit);

private:
    std::unique_ptr<cratestables::TAssociazioneVuotiAcq> m_pAssociation;
    std::unique_ptr<erp::TItemsComparableUoM> m_pUnit;
    std::unique_ptr<SqlTable> m_pTable;
};

}  // namespace cratespurchaseshooks
