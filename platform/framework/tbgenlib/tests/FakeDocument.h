/*
 * Stands in for a document through public fields: a test sets the inputs, such as the mode or the
 * refused text, and reads back commands, built forms and close requests. A command is recorded
 * before it is dispatched to the map filled through Map(), so one without a handler is recorded
 * too.
 */
#pragma once
// A document as the user-interface model sees it, recording the commands it receives.
#include <functional>
#include <string>
#include <vector>

#include "tbgeneric/CMessages.h"
#include "tbgeneric/DataObj.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CUiDocument.h"

class FakeDocument : public CUiDocument {
public:
    int GetFormMode() const override { return mode; }
    bool IsInUnattendedMode() const override { return unattended; }
    CMessages* GetMessages() override { return &messages; }
    bool OnCmdMsg(UINT id, int code) override {
        // Command 30 with BN_CLICKED is recorded as "30/0".
        received.push_back(std::to_string(id) + "/" + std::to_string(code));
        return DispatchOwnMap(id, code);
    }
    bool OnValueTyped(CParsedCtrl*, DataObj* value) override {
        // A null value passes; otherwise only the exact text in `refused` is turned down.
        return !value || value->FormatData() != refused;
    }
    void OnBuildDataControlLinks(CAbstractFormView* view) override {
        built.push_back(view->GetFormName());
    }
    void OnBuildDataControlLinks(CTabDialog* tab) override { built.push_back(tab->GetFormName()); }
    void OnCustomizeTabManager(CTabManager* manager) override {
        if (customizeTabs) customizeTabs(manager);
    }
    CCommandMap& Map() { return BeginMessageMap(); }
    void CloseWindow() override { ++closed; }

    int mode = BROWSE;
    int closed = 0;
    bool unattended = false;
    CMessages messages;
    std::vector<std::string> received;
    std::string refused = "REFUSED";
    std::vector<std::string> built;
    std::function<void(CTabManager*)> customizeTabs;
};
