/*
 * Reads a label from the DLL's own string table in a chosen language: SampleLabelLanguage picks
 * the set, LoadWide walks the resource block and ToAnsi converts the result.
 */
#include "SampleLabels.h"

// The linker places this symbol at the start of the module that holds this code, so its address
// serves as the DLL's module handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
constexpr UINT kStringsPerBlock = 16;

HMODULE ThisDll() { return reinterpret_cast<HMODULE>(&__ImageBase); }

// A string table block holds 16 strings, each a 16-bit length and that many
// UTF-16 units. Found by language, not by the thread's preference as
// LoadString does.
std::wstring LoadWide(UINT id, LANGID language) {
    // Blocks are numbered from 1: id 201 is in block 13 (201 / 16 + 1), entry 9.
    const HRSRC block = ::FindResourceExA(ThisDll(), RT_STRING,
                                          MAKEINTRESOURCEA(id / kStringsPerBlock + 1), language);
    if (block == nullptr) return {};
    const auto* entry = static_cast<const WCHAR*>(::LockResource(::LoadResource(ThisDll(), block)));
    if (entry == nullptr) return {};
    // An unused id still has a length unit of 0, so it is stepped over by one unit and reads as an
    // empty string.
    for (UINT skip = id % kStringsPerBlock; skip > 0; --skip) entry += 1 + *entry;
    return std::wstring(entry + 1, *entry);
}

std::string ToAnsi(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    // The explicit length leaves the terminator out of the count.
    const int size = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), length, &text[0], size, nullptr, nullptr);
    return text;
}
}  // namespace

LANGID SampleLabelLanguage() {
    const LANGID ui = ::GetUserDefaultUILanguage();
    const LANGID language = PRIMARYLANGID(ui) == LANG_ENGLISH ? ui : ::GetSystemDefaultLangID();
    return PRIMARYLANGID(language) == LANG_GERMAN ? MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)
                                                   : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
}

std::string SampleLabel(UINT id) { return ToAnsi(LoadWide(id, SampleLabelLanguage())); }
