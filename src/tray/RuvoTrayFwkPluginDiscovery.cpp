// The plug-in object's discovery of its sub-plug-ins in the registry.
#include "RuvoTrayFwkPlugin.h"
#include <new>
#include <vector>
#include "PluginType.h"
#include "PluginContext.h"
#include "PluginEntryNumbers.h"
#include "PluginKeywords.h"
#include "PluginLibraryPath.h"
#include "RegApi.h"

namespace {
const char kBaseKey[] = "SOFTWARE\\KOVRA\\Cordavel";
const char kSettingsKey[] = "SOFTWARE\\KOVRA\\Cordavel\\AppFramework\\Settings";
const char kAppFrameworkKey[] = "SOFTWARE\\KOVRA\\Cordavel\\AppFramework";
// Bit value that a sub-plug-in's "SupportedFramework" must carry.
constexpr UINT kThisFramework = 2;

// Texts are read into zero-filled MAX_PATH buffers with one byte kept back,
// so they always end in a zero byte.
bool ReadText(CRegApi& key, const char* name, char (&buffer)[MAX_PATH], unsigned long& dataSize) {
    dataSize = MAX_PATH - 1;
    return key.QueryValue(name, buffer, dataSize) == 0;
}

bool ReadNumber(CRegApi& key, const char* name, UINT& value) {
    long number = 0;
    if (key.QueryValue(name, number) != 0) return false;
    value = static_cast<UINT>(number);
    return true;
}

bool ReadCommonDir(char (&commonDir)[MAX_PATH]) {
    CRegApi base;
    if (base.OpenKey(HKEY_LOCAL_MACHINE, kBaseKey, KEY_READ) != 0) return false;
    unsigned long size = 0;
    const bool read = ReadText(base, "CommonDir", commonDir, size);
    base.CloseKey();
    return read;
}

CString EntryKeyPath(UINT n) {
    CString path;
    path.Format("%s\\%s%u", kAppFrameworkKey, "Plugin-", n);
    return path;
}

// Stops at the first missing value: the values after it are not read.
bool ReadEntryValues(CRegApi& entry, CPluginContext& context, const char* commonDir) {
    char name[MAX_PATH] = {};
    unsigned long nameSize = 0;
    if (!ReadText(entry, "PluginName", name, nameSize) || nameSize == 0) return false;
    context.SetName(name);

    UINT supported = 0;
    if (!ReadNumber(entry, "SupportedFramework", supported)) return false;
    context.SetSupportedFramework(supported);

    char dllName[MAX_PATH] = {};
    unsigned long dllNameSize = 0;
    if (!ReadText(entry, "FullyQualifiedDllName", dllName, dllNameSize)) return false;
    context.SetDllPath(PluginLibraryPath(commonDir, dllName));

    UINT instances = 0;
    if (!ReadNumber(entry, "TaskTrayInstances", instances)) return false;
    context.SetTaskTrayInstances(instances);
    return true;
}
}  // namespace

bool CRuvoTrayFwkPlugin::ReadFrameworkSettings() {
    CRegApi settings;
    if (settings.OpenKey(HKEY_LOCAL_MACHINE, kSettingsKey, KEY_READ) != 0) return false;
    const bool read = ReadNumber(settings, "AvailablePlugins", m_nAvailablePlugins);
    settings.CloseKey();
    return read;
}

// "CommonDir" is read again for every entry.
bool CRuvoTrayFwkPlugin::ReadPluginInfo(CPluginContext* context, UINT n) {
    if (context == nullptr) return false;
    char commonDir[MAX_PATH] = {};
    if (!ReadCommonDir(commonDir)) return false;

    CRegApi entry;
    if (entry.OpenKey(HKEY_LOCAL_MACHINE, EntryKeyPath(n), KEY_READ) != 0) return false;
    const bool read = ReadEntryValues(entry, *context, commonDir);
    entry.CloseKey();
    return read;
}

int CRuvoTrayFwkPlugin::LoadPlugins() {
    int loaded = 0;
    if (!ReadFrameworkSettings() || m_nAvailablePlugins == 0) return 0;
    std::vector<UINT> numbers;
    try {
        numbers = ExistingPluginEntryNumbers(kAppFrameworkKey, m_nAvailablePlugins);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (UINT n : numbers) {
        CPluginContext* context = new (std::nothrow) CPluginContext;
        if (context == nullptr) continue;
        if (KeepPlugin(context, n)) {
            ++loaded;
        } else {
            delete context;
        }
    }
    return loaded;
}

// Running short of memory anywhere drops the entry like any other failure;
// the caller deletes the context with whatever it holds by then.
bool CRuvoTrayFwkPlugin::KeepPlugin(CPluginContext* context, UINT n) {
    try {
        if (!ReadPluginInfo(context, n) || (context->m_nSupportedFramework & kThisFramework) == 0) return false;
        CPluginContext** slot = FreeKindSlotFor(context->m_strName);
        if (slot == nullptr || !context->LoadPlugin()) return false;
        m_arrPlugins.Add(context);
        *slot = context;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

CPluginContext** CRuvoTrayFwkPlugin::FreeKindSlotFor(const CString& name) {
    const struct {
        CPluginContext** slot;
        PluginType type;
    } slots[] = {
        {&m_pWiFiPlugin, PLUGIN_TYPE_WIFI},
        {&m_pWiMaxPlugin, PLUGIN_TYPE_WIMAX},
        {&m_pPanPlugin, PLUGIN_TYPE_PAN},
    };
    for (const auto& candidate : slots) {
        if (*candidate.slot == nullptr && NameHasKeyword(name, candidate.type)) return candidate.slot;
    }
    return nullptr;
}

// Entries are cleared as they go, so no later sub-plug-in's shutdown can
// reach a context already deleted through the list.
void CRuvoTrayFwkPlugin::ReleasePlugins() {
    for (INT_PTR i = 0; i < m_arrPlugins.GetSize(); ++i) {
        CPluginContext* context = m_arrPlugins[i];
        if (context == nullptr) continue;
        context->ShutdownPlugin();
        delete context;
        m_arrPlugins.SetAt(i, nullptr);
    }
    m_arrPlugins.RemoveAll();
    m_pWiFiPlugin = nullptr;
    m_pWiMaxPlugin = nullptr;
    m_pPanPlugin = nullptr;
}
