#pragma once
#include <windows.h>
#include <vector>

// Ordered, growable array with the class library's names. ARG_TYPE is the
// type in which elements are passed, as in the library's template.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    TYPE& GetAt(INT_PTR index) { return m_items.at(static_cast<size_t>(index)); }
    const TYPE& GetAt(INT_PTR index) const { return m_items.at(static_cast<size_t>(index)); }
    void SetAt(INT_PTR index, ARG_TYPE item) { m_items.at(static_cast<size_t>(index)) = item; }
    TYPE& operator[](INT_PTR index) { return GetAt(index); }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }

    INT_PTR Add(ARG_TYPE item) {
        m_items.push_back(item);
        return GetSize() - 1;
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    // Empties the array and releases its storage.
    void RemoveAll() { std::vector<TYPE>().swap(m_items); }

private:
    std::vector<TYPE> m_items;
};
