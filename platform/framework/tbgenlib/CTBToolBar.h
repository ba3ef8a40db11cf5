#pragma once
// A frame's toolbar: buttons with a command id, an image set and a text. Pressing an enabled
// button sends its command to the frame.
#include <string>
#include <vector>

#include "tbgenlib/WinDefs.h"

class CBaseFrame;

class CTBToolBar {
public:
    struct Button {
        UINT id;
        std::string image;
        std::string text;
        bool enabled;
        bool visible;
        // The button's own name ("ZoomPlus"), beside its text; empty when it has none.
        std::string name;
    };

    explicit CTBToolBar(CBaseFrame* frame) : m_pFrame(frame) {}

    // A button already there keeps its place and takes the new image, text and name.
    void AddButton(UINT id, const std::string& image, const std::string& text,
                   const std::string& name = "");
    void RemoveButton(UINT id);
    bool HasButton(UINT id) const { return Find(id) != nullptr; }
    void EnableButton(UINT id, bool enable = true);
    void HideButton(UINT id, bool hide = true);
    const Button* GetButton(UINT id) const { return Find(id); }
    const std::vector<Button>& GetButtons() const { return m_Buttons; }
    // A button that is there, visible, enabled by code and allowed by its command's state
    // handlers.
    bool IsButtonEnabled(UINT id) const;
    // False, and nothing run, for a button that is missing, hidden or disabled.
    bool Press(UINT id);

private:
    Button* Find(UINT id);
    const Button* Find(UINT id) const;

    CBaseFrame* m_pFrame;
    std::vector<Button> m_Buttons;
};
