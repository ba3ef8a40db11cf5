/*
 * Declares the driver record, which BindRecord ties to its table and TUDrivers finds by code.
 */
#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// Drivers ("VE_Drivers").
class TB_EXPORT TDrivers : public SqlRecord {
    DECLARE_DYNCREATE(TDrivers)
public:
    explicit TDrivers(bool init = true);
    TB_RECORD_COPY(TDrivers)
    static const char* GetStaticName() { return "VE_Drivers"; }
    void BindRecord() override;

    DataStr Driver;
    DataStr Description;
    DataStr Address;
    DataStr Telephone;
    DataStr Mobile;
    // Starts at item 2 of enumeration 7008, licence "C", since items count from 0.
    DataEnum LicenceType{7008, 2};
    DataStr Vehicle;
};

}  // namespace haultables
