#include "LiveAccessObjects.h"
#include <windows.h>

namespace {
CLiveAccessObjects* g_instance = nullptr;

bool LinkedIntoDll() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&g_instance), &module);
    return module != ::GetModuleHandleA(nullptr);
}

// A program never destroys the instance: access objects that outlive static
// destruction, and a notify icon thread still reporting meanwhile, find it.
// A DLL gives it back when it is unloaded and no access object of its own is
// left (its threads are gone by then); else every load would leave one.
class ReleaseWithDll {
public:
    ~ReleaseWithDll() {
        if (g_instance == nullptr || !LinkedIntoDll() || !g_instance->IsEmpty()) return;
        delete g_instance;
        g_instance = nullptr;
    }
};

const ReleaseWithDll g_releaseWithDll;
}  // namespace

CLiveAccessObjects& CLiveAccessObjects::Instance() {
    if (g_instance == nullptr) g_instance = new CLiveAccessObjects;
    return *g_instance;
}

void CLiveAccessObjects::Enter(const CFrameworkAccess* object) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_objects[object] = Entry{++m_lastSerial, 0};
}

void CLiveAccessObjects::Leave(const CFrameworkAccess* object) {
    std::unique_lock<std::mutex> guard(m_lock);
    m_unpinned.wait(guard, [&] {
        auto entry = m_objects.find(object);
        return entry == m_objects.end() || entry->second.pins == 0;
    });
    m_objects.erase(object);
}

uint64_t CLiveAccessObjects::SerialOf(const CFrameworkAccess* object) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto entry = m_objects.find(object);
    return entry == m_objects.end() ? 0 : entry->second.serial;
}

bool CLiveAccessObjects::Pin(const CFrameworkAccess* object, uint64_t serial) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto entry = m_objects.find(object);
    if (entry == m_objects.end() || entry->second.serial != serial) return false;
    ++entry->second.pins;
    return true;
}

void CLiveAccessObjects::Unpin(const CFrameworkAccess* object) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto entry = m_objects.find(object);
        if (entry != m_objects.end()) --entry->second.pins;
    }
    m_unpinned.notify_all();
}

bool CLiveAccessObjects::IsEmpty() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_objects.empty();
}
