#pragma once
// The drivers ("Autisti"). A driver names the vehicle he drives; saving him writes him into the
// vehicle's DriverVendor and takes him out of the vehicle he left, deleting him takes him out of
// his vehicle. These writes join the driver's save: a refused save changes no vehicle.
#include "roviradavorov/documents/DBTDrivers.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace haultables {
class HKLVehicles;
}

namespace haulforms {

class TB_EXPORT DDrivers : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DDrivers)
public:
    DBTDrivers* GetDBTDrivers() const { return dynamic_cast<DBTDrivers*>(GetMaster()); }
    haultables::TDrivers* GetDrivers() const;
    haultables::HKLVehicles* GetHKLVehicles() const { return m_pHKLVehicles; }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;
    bool OnOkDelete() override;

private:
    haultables::HKLVehicles* m_pHKLVehicles = nullptr;
};

}  // namespace haulforms
