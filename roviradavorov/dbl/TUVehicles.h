/*
 * Declares an updater over TVehicles that looks a vehicle up by code, with a lock if the caller
 * asks for one.
 */
#pragma once
#include "roviradavorov/dbl/TVehicles.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace haultables {

// A vehicle by its code, for change.
class TB_EXPORT TUVehicles : public TableUpdater {
    DECLARE_DYNAMIC(TUVehicles)
public:
    explicit TUVehicles(CAbstractFormDoc* document = nullptr, CMessages* messages = nullptr);

    FindResult FindRecord(const DataStr& vehicle, bool lock);
    TVehicles* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Vehicle.IsEmpty(); }

private:
    // The code of the latest FindRecord, kept for IsEmptyQuery and OnPrepareQuery.
    DataStr m_Vehicle;
};

}  // namespace haultables
