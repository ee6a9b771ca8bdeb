#include "CString.h"
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include "ModuleState.h"

namespace {
// A string resource holds at most 65535 UTF-16 units, two bytes each in ANSI.
constexpr size_t kMaxResourceStringBytes = 2 * 65536;
}  // namespace

CString::CString(const char* text) {
    if (text != nullptr && IS_INTRESOURCE(text)) {
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(text)));
    } else if (text != nullptr) {
        m_text = text;
    }
}

CString::CString(const char* text, int length) {
    if (text != nullptr && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CString& CString::operator=(const char* text) {
    m_text = text != nullptr ? text : "";
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text != nullptr) m_text += text;
    return *this;
}

CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const char* b) {
    CString result(a);
    result += b;
    return result;
}

int CString::Compare(const char* text) const {
    return std::strcmp(m_text.c_str(), text != nullptr ? text : "");
}

int CString::Find(const char* sub, int start) const {
    if (sub == nullptr || start < 0 || start > GetLength()) return -1;
    const size_t subLength = std::strlen(sub);
    const char* text = m_text.c_str();
    // Walk whole characters, so a match can only begin on a lead byte.
    for (int i = 0; i < GetLength();) {
        if (i >= start && std::strncmp(text + i, sub, subLength) == 0) return i;
        i += IsDBCSLeadByte(static_cast<BYTE>(text[i])) && text[i + 1] != '\0' ? 2 : 1;
    }
    return subLength == 0 && start == GetLength() ? start : -1;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        m_text.clear();
    } else {
        m_text.assign(static_cast<size_t>(length) + 1, '\0');
        std::vsnprintf(&m_text[0], m_text.size(), format, args);
        m_text.resize(static_cast<size_t>(length));
    }
    va_end(args);
}

BOOL CString::LoadString(UINT id) {
    // LoadStringA cuts a text that does not fit, possibly one byte short of
    // the end when a double-byte character would straddle it; grow until the
    // text ends clearly inside the buffer.
    std::string buffer(256, '\0');
    int length = 0;
    for (;;) {
        length = ::LoadStringA(AfxGetResourceHandle(), id, &buffer[0], static_cast<int>(buffer.size()));
        if (length < static_cast<int>(buffer.size()) - 2 || buffer.size() >= kMaxResourceStringBytes) break;
        buffer.resize(buffer.size() * 2);
    }
    if (length <= 0) {
        m_text.clear();
        return FALSE;
    }
    m_text.assign(buffer.data(), static_cast<size_t>(length));
    return TRUE;
}

char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength));
    return &m_text[0];
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_text.c_str()));
    m_text.resize(static_cast<size_t>(newLength));
}
