/*
 * Implements the plug-in calls that the samples share around one tray window, supplied by
 * Window(). Create makes that window on demand and Shutdown destroys it, while the remaining calls
 * give fixed answers or copy text into the caller's buffer.
 */
#include "SampleTrayPlugin.h"
#include <cstring>
#include "ManageState.h"

namespace {
// The bit value that the combined tray's discovery asks of its sub-plug-ins.
constexpr UINT kSupportedFramework = 2;

void SetWord(UINT* word, UINT value) {
    if (word != nullptr) *word = value;
}
}  // namespace

CSampleTrayPlugin::CSampleTrayPlugin(const char* name) : m_name(name) {}

bool CSampleTrayPlugin::Initialize(CFrameworkAccess*, UINT* out) {
    // Makes this DLL's MFC module state current until the method returns; otherwise MFC would work
    // with the caller's state and resources.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    SetWord(out, 0);
    return true;
}

CWnd* CSampleTrayPlugin::Create(CFrameworkAccess* access, UINT* out) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    SetWord(out, 1);
    CSampleTrayWnd& window = Window();
    // A window that already exists is returned as it is, so a second call creates nothing.
    if (window.m_hWnd == nullptr && !window.Create(access, Settings())) return nullptr;
    return &window;
}

void CSampleTrayPlugin::Notify(void*) {}

bool CSampleTrayPlugin::QueryFlagA() { return false; }

bool CSampleTrayPlugin::Shutdown(CFrameworkAccess*, UINT) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    Window().DestroyWindow();
    return true;
}

void CSampleTrayPlugin::GetPluginName(char* buf, int size) { CopyIfFits(m_name, buf, size); }

void CSampleTrayPlugin::GetPluginVersion(char* buf, int size) { CopyIfFits("1.0.0.0", buf, size); }

UINT CSampleTrayPlugin::GetSupportedFramework() { return kSupportedFramework; }

void CSampleTrayPlugin::GetNumberPair(UINT* first, UINT* second) {
    SetWord(first, 0);
    SetWord(second, 1);
}

bool CSampleTrayPlugin::CopyIfFits(const char* text, char* buf, long long size) {
    const size_t length = std::strlen(text);
    if (buf == nullptr || size <= static_cast<long long>(length)) return false;
    std::memcpy(buf, text, length + 1);
    return true;
}
