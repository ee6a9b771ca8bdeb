#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "StartStop.h"

// The floor of a start-up: a bare program loading the libraries in order
// and creating one hidden dialog from template 103 of the first, then
// destroying it and freeing them in reverse order.
class LibrariesAndDialog : public StartStop {
public:
    explicit LibrariesAndDialog(std::vector<std::string> libraries);
    ~LibrariesAndDialog() override;

    void Start() override;
    void Stop() override;

    const std::vector<std::string>& Libraries() const { return m_libraries; }

private:
    std::vector<std::string> m_libraries;
    std::vector<HMODULE> m_loaded;
    HWND m_dialog = nullptr;
};
