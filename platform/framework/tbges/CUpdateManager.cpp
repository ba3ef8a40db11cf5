/*
 * Keeps the update objects of a document and a table of operations by tag, each with a caption and
 * enabled and checked states. Setters and user choices can come at different times, but Prepare
 * settles the states for a save: the objects define them, the user's choices are applied, skipped
 * operations are switched off, and the objects get a last update. Tags are stored in upper case,
 * so their case does not matter.
 */
#include "tbges/CUpdateManager.h"

#include <algorithm>

#include "tbgeneric/StrUtil.h"
#include "tbges/CUpdateMngObject.h"
#include "tbges/SkippedOperations.h"

CUpdateManager::CUpdateManager() = default;

CUpdateManager::~CUpdateManager() = default;

void CUpdateManager::AttachObject(CUpdateMngObject* object, const std::string&) {
    if (!object) return;
    object->m_pManager = this;
    m_Objects.emplace_back(object);
    // Creates the entry at once, so HasOperation knows the tag before Prepare has run.
    At(object->GetDocumentTag());
}

void CUpdateManager::AttachDocumentObject(CUpdateMngObject* object) {
    if (!object) return;
    AttachObject(object);
    // The document's own goes first whenever it was attached.
    std::rotate(m_Objects.begin(), m_Objects.end() - 1, m_Objects.end());
    m_pDocumentObject = object;
}

CUpdateManager::Operation& CUpdateManager::At(const std::string& tag) {
    // Creates a missing entry, which Find does not: setting a state on an unknown tag adds it,
    // asking about one leaves the table unchanged.
    return m_Operations[ToUpper(tag)];
}

const CUpdateManager::Operation* CUpdateManager::Find(const std::string& tag) const {
    const auto it = m_Operations.find(ToUpper(tag));
    return it == m_Operations.end() ? nullptr : &it->second;
}

void CUpdateManager::SetCaption(const std::string& tag, const std::string& caption) {
    At(tag).caption = caption;
}

std::string CUpdateManager::GetCaption(const std::string& tag) const {
    const Operation* op = Find(tag);
    return op ? op->caption : std::string();
}

void CUpdateManager::SetProperties(const std::string& tag, bool enabled, bool checked) {
    Operation& op = At(tag);
    op.enabled = enabled;
    op.checked = checked;
}

void CUpdateManager::SetEnabled(const std::string& tag, bool enabled) {
    At(tag).enabled = enabled;
}

void CUpdateManager::SetChecked(const std::string& tag, bool checked) {
    At(tag).checked = checked;
}

bool CUpdateManager::IsEnabled(const std::string& tag) const {
    const Operation* op = Find(tag);
    return op && op->enabled;
}

bool CUpdateManager::IsChecked(const std::string& tag) const {
    const Operation* op = Find(tag);
    return op && op->checked;
}

bool CUpdateManager::HasOperation(const std::string& tag) const {
    return Find(tag) != nullptr;
}

std::vector<std::string> CUpdateManager::GetTags() const {
    std::vector<std::string> tags;
    for (const auto& entry : m_Operations) tags.push_back(entry.first);
    return tags;
}

void CUpdateManager::SetUserChoice(const std::string& tag, bool checked) {
    // Only queued; Prepare applies the choices in this order, so the last one for a tag wins.
    m_UserChoices.emplace_back(tag, checked);
}

void CUpdateManager::ForEach(void (CUpdateMngObject::*step)()) {
    // Goes by index so that a step may attach another object; that object then gets the step too.
    for (size_t i = 0; i < m_Objects.size(); ++i) (m_Objects[i].get()->*step)();
}

void CUpdateManager::Prepare() {
    for (const auto& object : m_Objects) {
        // Moves the request into the current save and clears it, so a skip lasts for one Prepare:
        // the next one finds m_bSkipNext false and runs the operation normally.
        object->m_bSkipped = object->m_bSkipNext;
        object->m_bSkipNext = false;
    }
    ForEach(&CUpdateMngObject::SetOperations);
    for (const auto& [tag, checked] : m_UserChoices) {
        Operation* op = HasOperation(tag) ? &At(tag) : nullptr;
        // A choice for an unknown or disabled operation is dropped.
        if (!op || !op->enabled) continue;
        op->checked = checked;
        // The objects react after each choice, so an operation disabled by the first choice makes
        // a later choice for it drop out.
        ForEach(&CUpdateMngObject::ChangeStatus);
    }
    m_UserChoices.clear();
    // Comes after the choices, so a skipped operation ends up off even if the user ticked it.
    for (const auto& object : m_Objects)
        if (object->m_bSkipped) SetProperties(object->GetDocumentTag(), false, false);
    ForEach(&CUpdateMngObject::UpdateStatus);
}

void SkipOperationForNextSave(CUpdateManager& manager, const std::string& tag) {
    // Takes effect at the next Prepare; a tag without an object changes nothing.
    for (const auto& object : manager.GetObjects())
        if (EqualNoCase(object->GetDocumentTag(), tag)) object->m_bSkipNext = true;
}

bool IsOperationSkipped(const CUpdateManager& manager, const std::string& tag) {
    for (const auto& object : manager.GetObjects())
        if (EqualNoCase(object->GetDocumentTag(), tag) && object->IsSkippedForThisSave())
            return true;
    return false;
}
