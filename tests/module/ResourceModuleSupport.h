#pragma once
#include <windows.h>
#include <array>
#include <string>
#include <vector>

// Helpers that read a module's resources the way the tray module and its host
// use them.

// Maps a module from the test's folder for its resources only (no code runs).
HMODULE LoadResourceModule(const char* fileName);

std::wstring LoadText(HMODULE module, UINT id);

// A resource's bytes, or an empty block when the module lacks it in that language.
std::vector<BYTE> ResourceBytes(HMODULE module, LPCSTR type, LPCSTR name, WORD language);

// Position and size in dialog units: x, y, cx, cy.
using DialogBox = std::array<short, 4>;

struct DialogControl {
    DWORD helpId, exStyle, style;
    DialogBox box;
    DWORD id;
    std::wstring windowClass, text;
    WORD extraCount;
};

// An extended dialog template; ordinals read as "#n".
struct DialogTemplate {
    WORD version, signature;
    DWORD helpId, exStyle, style;
    DialogBox box;
    std::wstring menu, windowClass, caption;
    WORD pointSize, weight;
    BYTE italic, charset;
    std::wstring typeface;
    std::vector<DialogControl> controls;
};

DialogTemplate ParseDialogTemplate(const std::vector<BYTE>& bytes);

// A dialog created from a module's template, destroyed with the object.
class TemplateDialog {
public:
    TemplateDialog(HMODULE module, int templateId);
    ~TemplateDialog();
    TemplateDialog(const TemplateDialog&) = delete;
    TemplateDialog& operator=(const TemplateDialog&) = delete;

    HWND Window() const { return m_window; }
    SIZE OuterSize() const;
    // The outer size that the template's dialog units give for this window's
    // font, styles and frame.
    SIZE OuterSizeOf(int widthUnits, int heightUnits) const;

private:
    HWND m_window;
};

// The combined tray window's template 103, whose only localised part is the
// button's text.
void ExpectTrayDialogTemplate(HMODULE module, WORD language, const std::wstring& buttonText);

// Template 103 creates a hidden window of the size that its units give.
void ExpectHiddenTrayWindow(HMODULE module, const std::wstring& buttonText);
