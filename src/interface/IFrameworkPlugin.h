#pragma once
#include <windows.h>
#include <cstring>

class CFrameworkAccess;
class CWnd;

// The interface through which a driver (the host, or this module for its
// sub-plug-ins) runs a plug-in. Its 16 slots are a binary interface with
// modules built apart: declared in slot order, never reordered. The bodies
// are inline so that every plug-in module carries its own copy.
class IFrameworkPlugin {
public:
    // Slot 0: destroys the object; frees its memory when bit 0 of flags is set.
    virtual void* ScalarDeletingDestructor(UINT flags) {
        if (flags & 1) {
            delete this;
        } else {
            this->~IFrameworkPlugin();
        }
        return this;
    }
    virtual bool Initialize(CFrameworkAccess* access, UINT* out) = 0;
    virtual CWnd* Create(CFrameworkAccess* access, UINT* out) = 0;
    virtual void Notify(void* data) = 0;
    virtual bool QueryFlagA() = 0;
    virtual bool Shutdown(CFrameworkAccess* access, UINT reserved) = 0;
    virtual bool QueryFlagB() { return true; }
    virtual void GetPluginName(char* buf, int size) = 0;
    virtual void GetWindowClassName(char* buf, int size) {
        static const char kClassName[] = "Talvex Class";
        if (buf != nullptr && size > static_cast<int>(sizeof kClassName) - 1) {
            std::memcpy(buf, kClassName, sizeof kClassName);
        }
    }
    virtual void GetDisplayName(char* buf, int size) {}
    virtual void GetPluginVersion(char* buf, int size) = 0;
    virtual UINT GetSupportedFramework() = 0;
    virtual void GetNumberPair(UINT* first, UINT* second) = 0;
    virtual bool QueryFlagC() { return false; }
    virtual UINT QueryNumber() { return 0; }
    virtual bool GetPluginInfo(UINT infoId, char* buf, UINT* size) { return false; }
    // Past the interface's slots: the compiler's own destructor entries.
    virtual ~IFrameworkPlugin() = default;
};

// The factory that every plug-in module exports as "CreatePlugin".
typedef IFrameworkPlugin* (*CreatePluginFunc)();
