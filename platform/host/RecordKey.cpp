#include "host/RecordKey.h"

#include "host/TypedText.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"

std::optional<RecordKey> RecordKey::Parse(const std::string& text) {
    const size_t equal = text.find('=');
    if (equal == std::string::npos) return std::nullopt;
    RecordKey key;
    key.m_Column = Trim(text.substr(0, equal));
    key.m_Value = text.substr(equal + 1);
    key.m_Text = text;
    if (key.m_Column.empty()) return std::nullopt;
    return key;
}

void RecordKey::Browse(CAbstractFormDoc& document, const std::string& documentNamespace) const {
    SqlRecord* record = document.GetMaster() ? document.GetMaster()->GetRecord() : nullptr;
    DataObj* column = record ? record->GetDataObjFromColumnName(m_Column) : nullptr;
    if (!column) throw BadKey("the document has no column \"" + m_Column + "\"");
    if (!ParseTypedText(*column, m_Value))
        throw BadKey("--key " + m_Column + ": \"" + m_Value + "\" is not a valid " +
                     TypeNameOf(*column));
    if (!document.BrowseRecord())
        throw HostError("no record of " + documentNamespace + " with " + m_Text);
}
