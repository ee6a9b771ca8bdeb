/*
 * Loads a list of libraries and creates a modeless dialog from the first, as the floor of a
 * start-up. Start records each module as soon as it loads, so after a failed Start the destructor
 * can call Stop and release just what was reached.
 */
#include "LibrariesAndDialog.h"
#include "BenchFigure.h"

namespace {
constexpr WORD kTrayDialogTemplate = 103;

INT_PTR CALLBACK BareDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
}  // namespace

LibrariesAndDialog::LibrariesAndDialog(std::vector<std::string> libraries) : m_libraries(std::move(libraries)) {
    Require(!m_libraries.empty(), "the floor has no library to load");
    // Clearing the vector in Stop keeps this capacity, so a Start that follows a Stop does not
    // allocate for it.
    m_loaded.reserve(m_libraries.size());
}

LibrariesAndDialog::~LibrariesAndDialog() {
    if (m_dialog != nullptr || !m_loaded.empty()) Stop();
}

void LibrariesAndDialog::Start() {
    for (const std::string& path : m_libraries) {
        HMODULE module = ::LoadLibraryA(path.c_str());
        Require(module != nullptr, "the floor cannot load " + path);
        m_loaded.push_back(module);
    }
    // The list cannot be empty here, because the constructor refuses an empty one.
    m_dialog = ::CreateDialogParamA(m_loaded.front(), MAKEINTRESOURCEA(kTrayDialogTemplate), nullptr, BareDialogProc, 0);
    Require(m_dialog != nullptr, "the floor cannot create dialog 103");
}

void LibrariesAndDialog::Stop() {
    if (m_dialog != nullptr) ::DestroyWindow(m_dialog);
    m_dialog = nullptr;
    for (auto module = m_loaded.rbegin(); module != m_loaded.rend(); ++module) ::FreeLibrary(*module);
    m_loaded.clear();
}
