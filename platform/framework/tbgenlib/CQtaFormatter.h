/*
 * Derives the formatter for quantities from the one for doubles, replacing its default name and
 * its test of which data it accepts.
 */
#pragma once
// Quantities: three decimals unless set otherwise.
#include "tbgenlib/CDblFormatter.h"

class CQtaFormatter : public CDblFormatter {
    DECLARE_DYNCREATE(CQtaFormatter)
public:
    explicit CQtaFormatter(const std::string& name = "Quantity",
                           FormatStyleSource source = FROM_STANDARD,
                           const CTBNamespace& owner = CTBNamespace());

    bool CanAttachToData(WORD dataType) const override;
};
