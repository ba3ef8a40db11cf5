/*
 * Counts reported rows and stops the batch once, at the chosen one.
 */
#include "host/StopAtRow.h"

#include "tbges/CAbstractFormDoc.h"

void StopAtRow::OnDuringBatchExecute(SqlRecord*) {
    if (++m_nSeen == m_nRow) m_pDocument->StopBatch();
}
