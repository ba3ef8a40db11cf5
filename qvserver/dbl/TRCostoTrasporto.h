#pragma once
#include "qvserver/dbl/TCostoTrasporto.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// Reads the transport cost of a container for a carrier, storage and area.
class TB_EXPORT TRCostoTrasporto : public TableReader {
    DECLARE_DYNAMIC(TRCostoTrasporto)
public:
    explicit TRCostoTrasporto(CAbstractFormDoc* document = nullptr);
    // The container comes first, before the carrier.
    FindResult FindRecord(const DataStr& empty, const DataStr& carrier, const DataStr& storage,
                          const DataStr& area);
    TCostoTrasporto* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Empty.IsEmpty(); }

private:
    DataStr m_Empty;
    DataStr m_Carrier;
    DataStr m_Storage;
    DataStr m_Area;
};

}  // namespace hubtables
