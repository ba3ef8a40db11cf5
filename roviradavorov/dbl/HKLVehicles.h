#pragma once
#include <memory>

#include "roviradavorov/dbl/TVehicleTurns.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "tbges/HotKeyLink.h"

namespace haultables {

// Vehicles; opens their document. With a turn set, only the vehicles that serve it.
class TB_EXPORT HKLVehicles : public HotKeyLink {
    DECLARE_DYNCREATE(HKLVehicles)
public:
    HKLVehicles();
    ~HKLVehicles() override;

    TVehicles* GetRecord() const;
    DataObj* GetDataObj() const override;
    // Takes effect at the next search; an empty turn lifts the restriction.
    void SetFromTurn(const DataStr& turn) { m_FromTurn = turn; }

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    DataStr m_FromTurn;
    std::unique_ptr<TVehicleTurns> m_pVehicleTurns;
};

}  // namespace haultables
