#pragma once
// Plays the user who presses Stop while a procedure runs: once the procedure has reported the
// row given (from 1) among those it tells the libraries' extensions it handled.
#include "tbges/CClientDoc.h"

class CAbstractFormDoc;
class SqlRecord;

class StopAtRow : public CClientDoc {
public:
    StopAtRow(CAbstractFormDoc* document, int row) : m_pDocument(document), m_nRow(row) {}
    void OnDuringBatchExecute(SqlRecord* record) override;
    // Whether the run reached the row, so that Stop was pressed.
    bool Pressed() const { return m_nSeen >= m_nRow; }

private:
    CAbstractFormDoc* m_pDocument;
    int m_nRow;
    int m_nSeen = 0;
};
