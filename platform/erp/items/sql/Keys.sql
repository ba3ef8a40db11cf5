-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_Item ON ERP_Item (Item);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsComparableUoM ON ERP_ItemsComparableUoM (Item, ComparableUoM);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsGoodsData ON ERP_ItemsGoodsData (Item);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsPriceLists ON ERP_ItemsPriceLists (Item, PriceList, ValidFrom, Qty);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsPurchaseBarCode ON ERP_ItemsPurchaseBarCode (Item, BarCode);
