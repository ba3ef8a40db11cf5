#pragma once
// The advertising movement document run without a window for one piece of work by another
// document, and closed when the work ends however it ends.
#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace pactparts {
class ADMAdvMovimentObj;
}

namespace pactforms {

class TB_EXPORT AdvMovementRun {
public:
    // Null (Get) when the command manager cannot run it; the reason is in the caller's
    // messages.
    explicit AdvMovementRun(CAbstractFormDoc* caller);
    ~AdvMovementRun();
    AdvMovementRun(const AdvMovementRun&) = delete;
    AdvMovementRun& operator=(const AdvMovementRun&) = delete;

    pactparts::ADMAdvMovimentObj* Get() const { return m_pAdm; }
    pactparts::ADMAdvMovimentObj* operator->() const { return m_pAdm; }

private:
    pactparts::ADMAdvMovimentObj* m_pAdm;
};

}  // namespace pactforms
