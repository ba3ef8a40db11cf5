#pragma once
// The namespaces of the host's data files (DataFileItems) that the libraries name.

namespace erp {

// The states (countries) a company deals with: ISO code and name.
inline constexpr const char* kStatesDataFile = "DataFile.ERP.Company.State";

}  // namespace erp
