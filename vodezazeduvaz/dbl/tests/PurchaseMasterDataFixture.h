#pragma once
// A company with some of the purchase tables and their keys.
#include "testing/LibraryTablesFixture.h"

namespace purchasemasterdata {

class PurchaseMasterDataFixture : public LibraryTablesFixture {
protected:
    PurchaseMasterDataFixture() : LibraryTablesFixture("Library.Calicore.VodezAzeduvaz.Dbl") {}
};

}  // namespace purchasemasterdata
