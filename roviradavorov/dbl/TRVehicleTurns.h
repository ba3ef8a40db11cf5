#pragma once
#include "roviradavorov/dbl/TVehicleTurns.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace haultables {

// Whether a vehicle serves a turn: found when it has a line for it.
class TB_EXPORT TRVehicleTurns : public TableReader {
    DECLARE_DYNAMIC(TRVehicleTurns)
public:
    explicit TRVehicleTurns(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataStr& vehicle, const DataStr& turn);
    TVehicleTurns* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Vehicle.IsEmpty() || m_VehicleTurn.IsEmpty(); }

private:
    DataStr m_Vehicle;
    DataStr m_VehicleTurn;
};

}  // namespace haultables
