#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "CWnd.h"
#include "Coexistence.h"
#include "IsolatedRegistry.h"
#include "PluginContext.h"

// The keys as a reader of the registry sees them, spelled out in full.
constexpr const char* kCoexistenceKey = "SOFTWARE\\KOVRA\\Cordavel\\Coexistence";
constexpr const char* kCordavelKey = "SOFTWARE\\KOVRA\\Cordavel";

// A plug-in object's list of loaded contexts, one per kind given, in order.
class PluginList {
public:
    PluginList(std::initializer_list<UINT> kinds) : PluginList(std::vector<UINT>(kinds)) {}
    explicit PluginList(const std::vector<UINT>& kinds);
    PluginList(const PluginList&) = delete;
    PluginList& operator=(const PluginList&) = delete;

    CCoexistence::PluginList* List() { return &m_list; }
    CPluginContext& At(size_t index) { return *m_contexts.at(index); }
    void Append(UINT kind);

private:
    std::vector<std::unique_ptr<CPluginContext>> m_contexts;
    CCoexistence::PluginList m_list;
};

// A real window that records the menu commands posted to it, wrapped in the
// class library's window object as the coexistence object expects.
class NotifyWindow {
public:
    NotifyWindow();
    ~NotifyWindow();
    NotifyWindow(const NotifyWindow&) = delete;
    NotifyWindow& operator=(const NotifyWindow&) = delete;

    CWnd* Wnd() { return &m_wnd; }
    // Delivers what is queued and answers how many active-radio notices
    // arrived since the last call; any other command fails the test.
    int TakeNotices();

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    CWnd m_wnd;
    int m_notices = 0;
};

std::optional<DWORD> QueryDword(HKEY hive, const char* key, const char* name);
void SetDword(HKEY hive, const char* key, const char* name, DWORD value);
// A value of any type with exactly these bytes.
void SetRawValue(HKEY hive, const char* key, const char* name, DWORD type, const std::string& bytes);
void DeleteValue(HKEY hive, const char* key, const char* name);
bool KeyExists(HKEY hive, const char* key);

// Every test starts from an empty registry.
class CoexistenceTest : public ::testing::Test {
protected:
    void SetUp() override;
};
