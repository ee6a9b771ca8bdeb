// The settings side of the coexistence object: its registry members, the
// settings loaded at start, the user's tray choices and adapter detection.
#include <cstring>
#include "Coexistence.h"
#include "CoexistenceRegistry.h"
#include "IFrameworkPlugin.h"
#include "PluginContext.h"
#include "RegApi.h"

using namespace CoexistenceRegistry;

namespace {
constexpr UINT kAdapterInfoId = 1;
constexpr size_t kAdapterInfoSize = 512;
// The codename of the combined WiFi/WiMAX adapter in the WiMAX answer.
constexpr const char* kXORAdapterCodename = "Velquist";

bool IsEmptyText(const char* text) {
    return text == nullptr || *text == '\0';
}

HKEY HiveOf(bool currentUser) {
    return currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// The coexistence key is the default, which is why callers in this class pass nullptr for it.
const char* SelectKey(const char* key) {
    return IsEmptyText(key) ? kCoexistenceKey : key;
}

// Creates (or opens) the key for writing, runs one SetValue, closes the key.
template <class SetValue>
bool WriteValue(bool currentUser, const char* key, SetValue setValue) {
    CRegApi registry;
    unsigned long disposition = 0;
    // A failed create returns at once, since there is no open key to close.
    if (registry.CreateKey(HiveOf(currentUser), SelectKey(key), 0, KEY_ALL_ACCESS, disposition) != 0) {
        return false;
    }
    const bool written = setValue(registry) == 0;
    registry.CloseKey();
    return written;
}

// Opens the key for reading, runs one QueryValue, closes the key.
template <class QueryValue>
bool ReadValue(bool currentUser, const char* key, QueryValue queryValue) {
    CRegApi registry;
    // Failure to open the key, a missing key included, reads the same as a missing value.
    if (registry.OpenKey(HiveOf(currentUser), SelectKey(key), KEY_READ) != 0) return false;
    const bool read = queryValue(registry) == 0;
    registry.CloseKey();
    return read;
}
}  // namespace

// The value travels as a signed long of the same 32 bits: 0xFFFFFFFF goes out as -1 and
// ReadRegDword casts it back unchanged.
bool CCoexistence::WriteRegDword(bool currentUser, const char* key, const char* name, DWORD value) {
    if (IsEmptyText(name)) return false;
    return WriteValue(currentUser, key, [&](CRegApi& registry) {
        return registry.SetValue(name, static_cast<long>(value));
    });
}

// An empty text is refused as well as an empty name, so a stored string cannot be blanked through
// this method.
bool CCoexistence::WriteRegString(bool currentUser, const char* key, const char* name, const char* text) {
    if (IsEmptyText(name) || IsEmptyText(text)) return false;
    return WriteValue(currentUser, key, [&](CRegApi& registry) {
        return registry.SetValue(name, REG_SZ, text);
    });
}

// The caller's value is written only on success. LoadSettings relies on this to leave a default in
// place when a setting cannot be read.
bool CCoexistence::ReadRegDword(bool currentUser, const char* key, const char* name, DWORD& value) {
    if (IsEmptyText(name)) return false;
    long number = 0;
    if (!ReadValue(currentUser, key, [&](CRegApi& registry) { return registry.QueryValue(name, number); })) {
        return false;
    }
    value = static_cast<DWORD>(number);
    return true;
}

bool CCoexistence::ReadRegString(bool currentUser, const char* key, const char* name, CString& text) {
    if (IsEmptyText(name)) return false;
    // Zero filled, so that the text ends even if the stored string comes without a terminator.
    char buffer[260] = {};
    unsigned long size = sizeof buffer - 1;  // the last byte stays the terminator
    if (!ReadValue(currentUser, key, [&](CRegApi& registry) { return registry.QueryValue(name, buffer, size); })) {
        return false;
    }
    text = buffer;
    return true;
}

// Settings that cannot be read keep the constructor's defaults, so a first start with an empty
// registry still succeeds.
bool CCoexistence::LoadSettings() {
    DWORD value = 0;
    if (ReadRegDword(false, nullptr, kXORAdapterFlag, value)) {
        // The mere presence of the flag fixes the adapter kind, even when its value says no.
        m_bXORAdapterFixed = true;
        // The signed comparison makes 1 an XOR adapter, but 0 and 0xFFFFFFFF (read as -1) not.
        m_bXORAdapter = static_cast<LONG>(value) > 0;
    }
    value = 0;
    if (ReadRegDword(false, nullptr, kXORRadioControl, value)) m_nXORRadioControl = value;
    value = 0;
    if (ReadRegDword(true, kCordavelKey, kShowTrayStatus, value)) m_nShowTrayStatus = value;
    value = 0;
    if (ReadRegDword(true, kCordavelKey, kShowTrayIcon, value)) {
        m_bShowTrayIcon = value != 0;
    } else if (ReadRegDword(false, kCordavelKey, kShowTrayIcon, value)) {
        // The machine default becomes the user's own choice.
        m_bShowTrayIcon = value != 0;
        // From the next load on the user's value is found first, so later changes to the machine
        // default no longer reach this user.
        WriteRegDword(true, kCordavelKey, kShowTrayIcon, value);
    }
    return true;
}

// The last changer is seeded together with the active radio, so that arbitration with no level
// reporting returns the starting radio instead of none. WiMAX alone starts as WiMAX; both radios,
// or neither, start as WiFi.
bool CCoexistence::Initialize() {
    LoadSettings();
    const bool wiMaxWithoutWiFi = m_pWiFiPlugin == nullptr && m_pWiMaxPlugin != nullptr;
    m_nActiveRadio = wiMaxWithoutWiFi ? PLUGIN_TYPE_WIMAX : PLUGIN_TYPE_WIFI;
    m_nLastChanger = m_nActiveRadio;
    WriteRegDword(false, nullptr, kCoexistCount, static_cast<DWORD>(m_pPlugins->GetSize()));
    return true;
}

// The mode takes effect in memory even if the registry write fails; the answer tells only about
// the write.
bool CCoexistence::SetShowTrayStatus(UINT mode) {
    m_nShowTrayStatus = mode;
    return WriteRegDword(true, kCordavelKey, kShowTrayStatus, mode);
}

// Looks only at the user's own value, without the machine default that LoadSettings falls back on.
// If it cannot be read, the current choice stays.
bool CCoexistence::ReloadShowTrayIcon() {
    DWORD value = 0;
    if (ReadRegDword(true, kCordavelKey, kShowTrayIcon, value)) m_bShowTrayIcon = value != 0;
    return true;
}

// Asks the WiMAX plug-in to describe its adapter. Without that plug-in, or when it refuses, the
// adapter flag stays as it was.
bool CCoexistence::DetectXORAdapter() {
    IFrameworkPlugin* wiMax = m_pWiMaxPlugin != nullptr ? m_pWiMaxPlugin->m_pPlugin : nullptr;
    if (wiMax != nullptr) {
        char buffer[kAdapterInfoSize] = {};
        UINT size = kAdapterInfoSize;
        if (wiMax->GetPluginInfo(kAdapterInfoId, buffer, &size)) {
            // The answer need not be terminated within the buffer.
            const CString text(buffer, static_cast<int>(strnlen(buffer, sizeof buffer)));
            // Find answers the match's index or -1, so a codename at the very start, index 0,
            // counts as found.
            SetXORAdapter(text.Find(kXORAdapterCodename) >= 0);
        }
    }
    // Replaces the holder that LoadSettings took from the registry, so this has to run after
    // Initialize for WiFi to be the starting holder. Only the memory copy changes.
    if (IsXORAdapter()) m_nXORRadioControl = PLUGIN_TYPE_WIFI;
    return true;
}
