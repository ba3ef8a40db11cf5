-- A contract number may come back in another year's numbering, so it is not unique: the
-- lookup tells two contracts of one number apart by their date.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Contracts ON QV_Contracts (Contract_Id);
CREATE INDEX IF NOT EXISTS IX_QV_Contracts_ContractNo ON QV_Contracts (ContractNo, ContractDate);
CREATE INDEX IF NOT EXISTS IX_QV_Contracts_Doc_Id ON QV_Contracts (Doc_Id);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_ContractDetail ON QV_ContractDetail (Contract_Id, Line);
