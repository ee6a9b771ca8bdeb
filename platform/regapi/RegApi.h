#pragma once
#include <windows.h>

#ifdef HALVORN_BUILD
#define HALVORN_API __declspec(dllexport)
#else
#define HALVORN_API __declspec(dllimport)
#endif

// The registry library's access class: one object per key, used on the
// stack. Every operation but construction and destruction answers 0 on
// success and a nonzero code otherwise.
class HALVORN_API CRegApi {
public:
    CRegApi();
    virtual ~CRegApi();  // closes a key still open

    CRegApi(const CRegApi&) = delete;
    CRegApi& operator=(const CRegApi&) = delete;

    long OpenKey(HKEY root, const char* subKey, unsigned long access);
    long CreateKey(HKEY root, const char* subKey, unsigned long options, unsigned long access,
                   unsigned long& disposition);
    // A number: only a REG_DWORD value reads.
    long QueryValue(const char* name, long& value);
    // A text: size holds the buffer's capacity on entry and the bytes stored,
    // terminator included, on success. Only text values read.
    long QueryValue(const char* name, char* buffer, unsigned long& size);
    long SetValue(const char* name, long value);
    long SetValue(const char* name, unsigned long type, const char* text);
    long CloseKey();

private:
    HKEY m_hKey;  // owned: closed by CloseKey or the destructor
};
