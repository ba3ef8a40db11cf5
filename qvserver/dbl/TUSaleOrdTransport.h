/*
 * Declares an updater that finds a transport row by the id of its sale order.
 */
#pragma once
#include "qvserver/dbl/TSaleOrdTransport.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace hubtables {

// Reads a sale order's transport data for change, without locking.
class TB_EXPORT TUSaleOrdTransport : public TableUpdater {
    DECLARE_DYNAMIC(TUSaleOrdTransport)
public:
    explicit TUSaleOrdTransport(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataLng& id);
    TSaleOrdTransport* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // An empty id counts as no search key.
    bool IsEmptyQuery() override { return m_SaleOrdId.IsEmpty(); }

private:
    // Each FindRecord overwrites this key, so it reflects the latest search only.
    DataLng m_SaleOrdId;
};

}  // namespace hubtables
