#pragma once
#include <windows.h>
#include <string>

class CFrameworkAccess;
class CWnd;
class IFrameworkPlugin;

// A plug-in module driven as the host drives it, through the plug-in
// interface alone: the library and its CreatePlugin, Initialize and Create
// with the host's access object, and at the end Shutdown, the object's
// deleting destructor (slot 0, flag 1) and only then FreeLibrary. The access
// object must outlive End.
class CHostedPlugin {
public:
    explicit CHostedPlugin(CFrameworkAccess* access) : m_access(access) {}
    // Ends the plug-in when End was not called.
    ~CHostedPlugin();
    CHostedPlugin(const CHostedPlugin&) = delete;
    CHostedPlugin& operator=(const CHostedPlugin&) = delete;

    // LoadLibraryA and CreatePlugin. False with a one-line error.
    bool Load(const char* library, std::string* error);
    // The plug-in's name and version, as it answers them.
    std::string Identity();
    bool Initialize();
    // The plug-in's window, or NULL.
    CWnd* Create();
    // Shutdown, slot 0 and FreeLibrary; once, and only for what exists.
    void End();

private:
    CFrameworkAccess* m_access;
    HMODULE m_library = nullptr;
    IFrameworkPlugin* m_plugin = nullptr;
};
