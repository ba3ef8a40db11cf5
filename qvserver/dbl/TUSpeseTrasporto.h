/*
 * Declares an updater for transport charges rows that is keyed by a single id.
 */
#pragma once
#include "qvserver/dbl/TSpeseTrasporto.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace hubtables {

// Reads the transport charges defaults row for change, without locking.
class TB_EXPORT TUSpeseTrasporto : public TableUpdater {
    DECLARE_DYNAMIC(TUSpeseTrasporto)
public:
    explicit TUSpeseTrasporto(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    // The id replaces the one from any earlier search, so one object can serve several lookups in
    // turn.
    FindResult FindRecord(const DataLng& id);
    TSpeseTrasporto* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Default_Id.IsEmpty(); }

private:
    DataLng m_Default_Id;
};

}  // namespace hubtables
