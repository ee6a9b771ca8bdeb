#pragma once
#include <windows.h>
#include <unordered_map>

class CWnd;

// The module's permanent map from window handles to the window objects that
// own them. Each module linking the library has its own map, so a window
// object is found only by the module that made it.
class CHandleMap {
public:
    CHandleMap() = default;
    CHandleMap(const CHandleMap&) = delete;
    CHandleMap& operator=(const CHandleMap&) = delete;

    CWnd* LookupPermanent(HWND hWnd) const;
    void SetPermanent(HWND hWnd, CWnd* wnd);
    void RemoveHandle(HWND hWnd);
    // Detaches every window still in the map (the module is going away).
    void DetachAll();

private:
    std::unordered_map<HWND, CWnd*> m_permanentMap;  // borrowed: window objects and their windows
};
