#pragma once
// The delivery vehicles ("Automezzi"): capacities, plate, kind, picture, driver, the host
// storage that is the vehicle's, dated expiries and the turns it serves. The storage's Vehicle
// points back to the vehicle that names it, written with the vehicle's save (and cleared from a
// storage the vehicle leaves or on deletion), so a refused save leaves the storages as they
// were; deleting a vehicle also frees its driver.
#include "roviradavorov/documents/DBTVehicleExpirations.h"
#include "roviradavorov/documents/DBTVehicleTurns.h"
#include "roviradavorov/documents/DBTVehicles.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLCustSupp;
class HKLStorages;
}  // namespace erp

namespace haultables {
class HKLDrivers;
class HKLExpirations;
class HKLTurns;
}  // namespace haultables

namespace haulforms {

class TB_EXPORT DVehicles : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DVehicles)
public:
    // Longer picture names get a warning.
    static constexpr size_t kMaxPictureName = 128;

    DVehicles();

    DBTVehicles* GetDBTVehicles() const { return dynamic_cast<DBTVehicles*>(GetMaster()); }
    DBTVehicleExpirations* GetDBTVehicleExpirations() const;
    DBTVehicleTurns* GetDBTVehicleTurns() const;
    haultables::TVehicles* GetVehicles() const;
    // The vehicle as it was read, before the edit.
    const haultables::TVehicles* GetOldDBTVehicles() const;
    haultables::TVehicleExpirations* GetVehicleExpirations() const;
    haultables::TVehicleExpirations* GetVehicleExpirations(int row) const;
    haultables::TVehicleTurns* GetVehicleTurns(int row) const;

    haultables::HKLTurns* GetHKLTurns() const { return m_pHKLTurns; }
    erp::HKLStorages* GetHKLStorages() const { return m_pHKLStorages; }
    haultables::HKLExpirations* GetHKLExpirations() const { return m_pHKLExpirations; }
    erp::HKLCustSupp* GetHKLSuppliers() const { return m_pHKLSuppliers; }
    haultables::HKLDrivers* GetHKLDrivers() const { return m_pHKLDrivers; }

    // The storage's Vehicle names this vehicle; cleared only while it still does.
    void SetVehicleStorage(const DataStr& storage);
    void DeleteVehicleStorage(const DataStr& storage);

    void OnNamePictureChanged();
    void OnTurnChanged();
    void OnExpirationTypeChanged();
    void OnSupplierChanged();

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnOkDelete() override;

private:
    bool Refuse(const std::string& text);
    void DescribeExpiration(haultables::TVehicleExpirations& row);

    haultables::HKLTurns* m_pHKLTurns = nullptr;
    erp::HKLStorages* m_pHKLStorages = nullptr;
    haultables::HKLExpirations* m_pHKLExpirations = nullptr;
    erp::HKLCustSupp* m_pHKLSuppliers = nullptr;
    haultables::HKLDrivers* m_pHKLDrivers = nullptr;
};

}  // namespace haulforms
