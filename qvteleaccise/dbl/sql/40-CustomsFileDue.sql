-- A customs data file committed and still to be put in place: one row per file written aside.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_CustomsFileDue ON QV_CustomsFileDue (AsidePath);
