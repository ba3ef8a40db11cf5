#include "host/RecordKey.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/TypedText.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"

namespace {

// "A=1&B=2" names two columns when every part names one; otherwise the text is one pair whose
// value holds the "&".
std::vector<std::string> KeyParts(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find('&'); at != std::string::npos; at = text.find('&', from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    const bool pairs = std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
        const size_t equal = part.find('=');
        return equal != std::string::npos && !Trim(part.substr(0, equal)).empty();
    });
    return pairs ? parts : std::vector<std::string>{text};
}

}  // namespace

std::optional<RecordKey> RecordKey::Parse(const std::string& text) {
    RecordKey key;
    key.m_Text = text;
    for (const std::string& part : KeyParts(text)) {
        const size_t equal = part.find('=');
        if (equal == std::string::npos) return std::nullopt;
        std::string column = Trim(part.substr(0, equal));
        if (column.empty()) return std::nullopt;
        key.m_Pairs.emplace_back(std::move(column), part.substr(equal + 1));
    }
    return key;
}

void RecordKey::Browse(CAbstractFormDoc& document, const std::string& documentNamespace) const {
    SqlRecord* record = document.GetMaster() ? document.GetMaster()->GetRecord() : nullptr;
    std::vector<std::pair<const DataObj*, std::unique_ptr<DataObj>>> typed;
    for (const auto& [name, value] : m_Pairs) {
        DataObj* column = record ? record->GetDataObjFromColumnName(name) : nullptr;
        if (!column) throw BadKey("the document has no column \"" + name + "\"");
        if (!ParseTypedText(*column, value))
            throw BadKey("--key " + name + ": \"" + value + "\" is not a valid " +
                         TypeNameOf(*column));
        typed.emplace_back(column, column->Clone());
    }
    const auto notFound = [&] {
        return HostError("no record of " + documentNamespace + " with " + m_Text);
    };
    if (!document.BrowseRecord()) throw notFound();
    // The document finds its record by the columns its query reads (its id first): a record
    // found so must still hold every other value named, or it is not the record meant.
    for (const auto& [column, value] : typed)
        if (!column->IsEqual(*value)) throw notFound();
}
