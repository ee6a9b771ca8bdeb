/*
 * Implements a plug-in directly on the interface, around one member window. CreatePlugin allocates
 * the object, Create makes the window on first use and answers the same one while it exists, and
 * Shutdown destroys it. QueryNumber reads a count kept in the window object, not in the window
 * handle, so it can still be read after Shutdown.
 */
#include "SampleTrayPlugin.h"
#include <cstring>
#include <new>
#include "ManageState.h"

namespace {
// The interface's rule for text slots: the whole text or nothing.
void CopyIfFits(const char* text, char* buf, int size) {
    const int length = static_cast<int>(std::strlen(text));
    if (buf != nullptr && length < size) std::memcpy(buf, text, static_cast<size_t>(length) + 1);
}

void SetWord(UINT* word, UINT value) {
    if (word != nullptr) *word = value;
}
}  // namespace

extern "C" IFrameworkPlugin* CreatePlugin() {
    // Makes this DLL's module state current while the object and its member window are
    // constructed; the previous state returns when the function ends.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return new (std::nothrow) CSampleTrayPlugin;
}

bool CSampleTrayPlugin::Initialize(CFrameworkAccess*, UINT* out) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    SetWord(out, 0);
    return true;
}

CWnd* CSampleTrayPlugin::Create(CFrameworkAccess*, UINT* out) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    SetWord(out, 1);
    if (m_wnd.m_hWnd == nullptr && !m_wnd.Create()) return nullptr;
    return &m_wnd;
}

void CSampleTrayPlugin::Notify(void*) {}

bool CSampleTrayPlugin::QueryFlagA() { return false; }

bool CSampleTrayPlugin::Shutdown(CFrameworkAccess*, UINT) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    m_wnd.DestroyWindow();
    return true;
}

void CSampleTrayPlugin::GetPluginName(char* buf, int size) { CopyIfFits("Sample Tray", buf, size); }

void CSampleTrayPlugin::GetPluginVersion(char* buf, int size) { CopyIfFits("1.0.0.0", buf, size); }

UINT CSampleTrayPlugin::GetSupportedFramework() { return 2; }

void CSampleTrayPlugin::GetNumberPair(UINT* first, UINT* second) {
    SetWord(first, 0);
    SetWord(second, 1);
}

UINT CSampleTrayPlugin::QueryNumber() { return m_wnd.GetRadioOnCount(); }
