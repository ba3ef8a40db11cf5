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
        // It shows the second image of its image set instead of the first.
        bool alternative = false;
    };

    explicit CTBToolBar(CBaseFrame* frame) : m_pFrame(frame) {}
    // A frame owns its second toolbar as a CTBToolBar, of whatever kind the frame made it.
    virtual ~CTBToolBar() = default;
    CTBToolBar(const CTBToolBar&) = default;
    CTBToolBar& operator=(const CTBToolBar&) = default;

    // A button already there keeps its place and takes the new image, text and name.
    void AddButton(UINT id, const std::string& image, const std::string& text,
                   const std::string& name = "");
    void RemoveButton(UINT id);
    bool HasButton(UINT id) const { return Find(id) != nullptr; }
    void EnableButton(UINT id, bool enable = true);
    void HideButton(UINT id, bool hide = true);
    // The button shows its image set's second image (a toggle's other state), or the first
    // again; `repaint` is the host's and kept by none.
    void SetAlternativeImage(UINT id, bool alternative, bool repaint = true);
    bool IsAlternativeImage(UINT id) const;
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
