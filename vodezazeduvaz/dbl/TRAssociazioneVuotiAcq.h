/*
 * Declares a reader whose search needs a complete three-part key.
 */
#pragma once
#include "tbges/TableReader.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"

class CAbstractFormDoc;

namespace cratestables {

// Reads the container of an item's unit of measure bought from a supplier.
class TB_EXPORT TRAssociazioneVuotiAcq : public TableReader {
    DECLARE_DYNAMIC(TRAssociazioneVuotiAcq)
public:
    explicit TRAssociazioneVuotiAcq(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& item, const DataStr& supplier, const DataStr& uom);
    TAssociazioneVuotiAcq* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // One missing part is enough to make the query empty: item and supplier given with a blank
    // unit yields true, so there is no fallback to a row for the item alone.
    bool IsEmptyQuery() override {
        return m_Item.IsEmpty() || m_Supplier.IsEmpty() || m_UoM.IsEmpty();
    }

private:
    DataStr m_Item;
    DataStr m_Supplier;
    DataStr m_UoM;
};

}  // namespace cratestables
