-- The records create the tables and their columns; only keys and indexes are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_Item ON ERP_Item (Item);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsComparableUoM ON ERP_ItemsComparableUoM (Item, ComparableUoM);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsGoodsData ON ERP_ItemsGoodsData (Item);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsPriceLists ON ERP_ItemsPriceLists (Item, PriceList, ValidFrom, Qty);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsPurchaseBarCode ON ERP_ItemsPurchaseBarCode (Item, BarCode);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsFiscalData ON ERP_ItemsFiscalData (FiscalYear, FiscalPeriod, Item, Storage);
-- An item's months in order (its costs walk them from a month on, and read the one before).
CREATE INDEX IF NOT EXISTS IX_ERP_ItemsFiscalData_Item ON ERP_ItemsFiscalData (Item, Storage, FiscalYear, FiscalPeriod);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemCustomers ON ERP_ItemCustomers (Item, Customer);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemSuppliers ON ERP_ItemSuppliers (Item, Supplier);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_TaxCodes ON ERP_TaxCodes (TaxCode);
CREATE INDEX IF NOT EXISTS IX_ERP_ItemCustomers_Customer ON ERP_ItemCustomers (Customer, Item);
CREATE INDEX IF NOT EXISTS IX_ERP_Item_Description ON ERP_Item (Description);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_UnitsOfMeasure ON ERP_UnitsOfMeasure (UnitOfMeasure);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CommodityCtg ON ERP_CommodityCtg (Category);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_Producers ON ERP_Producers (Producer);
