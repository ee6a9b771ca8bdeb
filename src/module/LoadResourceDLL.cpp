#include "LoadResourceDLL.h"
#include <algorithm>
#include <cstring>
#include "LanguageChoice.h"
#include "MachineRegistry.h"
#include "ModuleState.h"
#include "OSAppLangDiffer.h"
#include "TextFit.h"

namespace {
constexpr size_t kCodeSize = 4;  // three letters and the terminator
constexpr BYTE kArabic = 0x01;
constexpr BYTE kHebrew = 0x0D;

// A folder value of HKEY_LOCAL_MACHINE (a text ending in "\") followed by
// suffix, copied into buf only when the whole of it fits there.
HRESULT ReadFolder(const char* key, const char* value, const char* suffix, char* buf, int size) {
    char folder[1024] = {};
    // At most size bytes, and never the last byte of the zeroed buffer: the
    // text stays terminated.
    DWORD capacity = static_cast<DWORD>(std::clamp(size, 0, static_cast<int>(sizeof folder) - 1));
    if (QueryMachineValue(key, value, folder, &capacity) != ERROR_SUCCESS) return E_FAIL;
    char result[sizeof folder];
    if (!FormatFits(result, sizeof result, "%s%s", folder, suffix)) return E_FAIL;
    return CopyIfFits(buf, size, result) ? S_OK : E_FAIL;
}
}  // namespace

CLoadResourceDLL::CLoadResourceDLL() : m_hResourceDll(nullptr) {}

CLoadResourceDLL::~CLoadResourceDLL() {}

BOOL CLoadResourceDLL::LoadResourceDLL(const char* base, BOOL common) {
    m_hResourceDll = nullptr;
    if (base == nullptr) return FALSE;
    char code[MAX_PATH] = {};
    if (FAILED(GetLangShortString(code, sizeof code))) return FALSE;
    char fileName[MAX_PATH] = {};
    if (!FormatFits(fileName, sizeof fileName, "%s%s.dll", base, code)) return FALSE;
    // Without its folder the path would be relative, and the search would
    // load whatever library of that name it came upon first.
    char folder[MAX_PATH] = {};
    if (FAILED(GetLangResourcesDir(folder, sizeof folder, common))) return FALSE;
    char path[MAX_PATH] = {};
    if (!FormatFits(path, sizeof path, "%s%s\\%s", folder, code, fileName)) return FALSE;

    m_hResourceDll = ::LoadLibraryA(path);
    if (m_hResourceDll == nullptr) return FALSE;
    if (IsRtlLanguage(code)) ::SetProcessDefaultLayout(LAYOUT_RTL);
    AfxSetResourceHandle(m_hResourceDll);
    return TRUE;
}

HRESULT CLoadResourceDLL::GetLangShortString(char* buf, int size) {
    if (buf == nullptr) return E_POINTER;
    if (size < static_cast<int>(kCodeSize)) return E_FAIL;
    const LanguageChoice choice = ChooseLanguage(::GetUserDefaultUILanguage(), ::GetSystemDefaultLangID());
    RecordOSAppLangDiffer(choice.differ);
    std::memcpy(buf, choice.code, kCodeSize);
    return S_OK;
}

HRESULT CLoadResourceDLL::GetLangResourcesDir(char* buf, int size, BOOL common) {
    if (buf == nullptr) return E_POINTER;
    return common ? ReadFolder(kCordavelKey, "CommonDir", "LangResources\\", buf, size)
                  : ReadFolder(kWirelessKey, "TalvexBinDir", "LangResources\\", buf, size);
}

bool CLoadResourceDLL::IsRtlLanguage(const char* code) {
    return code != nullptr && (::lstrcmpiA(code, "ARA") == 0 || ::lstrcmpiA(code, "HEB") == 0);
}

HRESULT CLoadResourceDLL::GetInstalledLangShortString(char* buf, unsigned size) {
    if (buf == nullptr) return E_POINTER;
    if (size < kCodeSize) return E_FAIL;
    DWORD stored = size;
    const bool read = QueryMachineValue(kCordavelKey, "InstalledLangShortString", buf, &stored) == ERROR_SUCCESS;
    // A text stored without its terminator is terminated here, or refused
    // when it fills the whole buffer.
    if (read && stored > 0 && buf[stored - 1] == '\0') return S_OK;
    if (read && stored < size) {
        buf[stored] = '\0';
        return S_OK;
    }
    // No unterminated text is left behind.
    buf[0] = '\0';
    return E_FAIL;
}

HRESULT CLoadResourceDLL::GetInstallDir(char* buf, int size) {
    if (buf == nullptr) return E_POINTER;
    return ReadFolder(kWirelessKey, "InstallDir", "", buf, size);
}

bool CLoadResourceDLL::IsUserUiLanguageRtl() {
    const BYTE primary = static_cast<BYTE>(::GetUserDefaultUILanguage() & 0xFF);
    return primary == kArabic || primary == kHebrew;
}

void CLoadResourceDLL::FreeResourceDLL() {
    if (m_hResourceDll == nullptr) return;
    // The module must not go on loading its texts from a library that is gone.
    if (AfxGetResourceHandle() == m_hResourceDll) AfxSetResourceHandle(AfxGetInstanceHandle());
    ::FreeLibrary(m_hResourceDll);
    m_hResourceDll = nullptr;
}

HRESULT CLoadResourceDLL::GetQuentaHelpFileName(char* buf, int size) {
    return GetLangFileName("quenta", ".chm", buf, size);
}

HRESULT CLoadResourceDLL::GetDornellHelpFileName(char* buf, int size) {
    return GetLangFileName("dornell", ".chm", buf, size);
}

HRESULT CLoadResourceDLL::GetTraceDbFileName(char* buf, int size) {
    return GetLangFileName("Trace", ".mdb", buf, size);
}

HRESULT CLoadResourceDLL::GetQuentaHelpFilePath(char* buf, int size) {
    return GetHelpFilePath("quenta", buf, size);
}

HRESULT CLoadResourceDLL::GetDornellHelpFilePath(char* buf, int size) {
    return GetHelpFilePath("dornell", buf, size);
}

HRESULT CLoadResourceDLL::RedrawIfInstalledLangRtl(HWND wnd) {
    if (wnd == nullptr) return S_OK;
    char code[MAX_PATH] = {};
    const HRESULT result = GetInstalledLangShortString(code, sizeof code);
    if (FAILED(result)) return result;
    if (IsRtlLanguage(code)) ::InvalidateRect(wnd, nullptr, TRUE);
    return S_OK;
}

HRESULT CLoadResourceDLL::GetLangFileName(const char* prefix, const char* extension, char* buf, int size) {
    if (buf == nullptr) return E_FAIL;
    // A zero size leaves no room even for the empty text.
    if (size > 0) buf[0] = '\0';
    char code[MAX_PATH] = {};
    if (FAILED(GetLangShortString(code, sizeof code))) return E_FAIL;
    if (size < static_cast<int>(std::strlen(code)) + 17) return E_FAIL;
    return FormatFits(buf, size, "%s%s%s", prefix, code, extension) ? S_OK : E_FAIL;
}

HRESULT CLoadResourceDLL::GetHelpFilePath(const char* prefix, char* buf, int size) {
    if (buf == nullptr) return E_FAIL;
    if (size > 0) buf[0] = '\0';
    char folder[MAX_PATH] = {};
    char fileName[MAX_PATH] = {};
    if (FAILED(GetInstallDir(folder, sizeof folder)) || FAILED(GetLangFileName(prefix, ".chm", fileName, sizeof fileName)))
        return E_FAIL;
    if (size < static_cast<int>(std::strlen(folder) + std::strlen(fileName)) + 9) return E_FAIL;
    return FormatFits(buf, size, "%sHelp\\%s", folder, fileName) ? S_OK : E_FAIL;
}
