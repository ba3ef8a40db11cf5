-- A received e-AD: the head by DocId (and searched by its ARC), the one-row tables by the
-- DocId of their head, the line tables by DocId and line number.
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Testa ON DAA_Testa (DocId);
CREATE INDEX IF NOT EXISTS IX_DAA_Testa_ARC ON DAA_Testa (ARC);

CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Spedizione ON DAA_Spedizione (DocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Destinazione ON DAA_Destinazione (DocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Garanzie ON DAA_Garanzie (DocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Trasporto ON DAA_Trasporto (DocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Vino ON DAA_Vino (DocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_NotaRicevimento ON DAA_NotaRicevimento (DocId);

CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_DAUImportazione ON DAA_DAUImportazione (DocId, Progressivo);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_TrasportoDettaglio ON DAA_TrasportoDettaglio (DocId, Progressivo);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Dettaglio ON DAA_Dettaglio (DocId, Progressivo);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Imballaggi ON DAA_Imballaggi (DocId, Progressivo);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Trattamenti ON DAA_Trattamenti (DocId, Progressivo);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_Certificati ON DAA_Certificati (DocId, Progressivo);
CREATE UNIQUE INDEX IF NOT EXISTS PK_DAA_MotiviInsoddisfazione ON DAA_MotiviInsoddisfazione (DocId, Progressivo);
