#pragma once
#include <windows.h>
#include <string>

// ANSI, multi-byte string with the class library's names. Searches respect
// the double-byte characters of the process's ANSI code page.
class CString {
public:
    CString() = default;
    // NULL gives the empty string; a string resource id (MAKEINTRESOURCE)
    // loads that string through the current resource handle.
    CString(const char* text);
    CString(const char* text, int length);
    CString(const CString&) = default;
    CString& operator=(const CString&) = default;
    CString& operator=(const char* text);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }

    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    friend CString operator+(const CString& a, const char* b);

    int Compare(const char* text) const;
    bool operator==(const char* text) const { return Compare(text) == 0; }
    bool operator!=(const char* text) const { return Compare(text) != 0; }

    // Index of the first occurrence of sub, or -1. A match never starts on
    // the trail byte of a double-byte character.
    int Find(const char* sub, int start = 0) const;

    void Format(const char* format, ...);
    // Loads a string resource through the current resource handle.
    BOOL LoadString(UINT id);

    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

private:
    std::string m_text;
};
