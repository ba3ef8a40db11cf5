CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_TransportCost ON QV_TransportCost (Carrier, Storage, Empty, Area);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_TransportCharges ON QV_TransportCharges (Default_Id);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleOrdTransport ON QV_SaleOrdTransport (SaleOrdId);
