-- The records create the tables and their columns; only keys and indexes are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_JournalEntries ON ERP_JournalEntries (JournalEntryId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_JournalEntriesTax ON ERP_JournalEntriesTax (JournalEntryId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PyblsRcvbls ON ERP_PyblsRcvbls (PymtSchedId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PyblsRcvblsDetails ON ERP_PyblsRcvblsDetails (PymtSchedId, InstallmentNo);
