/*
 * Builds and releases a balloon record that owns copies of the caller's texts, string list and
 * standard-sized data block, so these can go away once the record is filled. SetBalloonData drops
 * any earlier extra part before it copies the new one, and FreeExtra releases what the copy steps
 * allocated. Both sides recognize an owned data block by its size; a block of another size stays
 * the caller's pointer and is not freed here.
 */
#include "BalloonDataObject.h"
#include <cstring>
#include "AnsiText.h"

namespace {
// A missing block counts as owned whatever its stated size, because CopyDataBlock then supplies a
// zeroed one of standard size.
bool OwnsDataBlock(const BalloonExtraData& source) {
    return source.dataBlock == nullptr || source.dataBlockSize == BALLOON_DATA_BLOCK_SIZE;
}

size_t ElementCount(const BalloonStringList& list) {
    if (list.first == nullptr || list.last <= list.first) return 0;
    return static_cast<size_t>(list.last - list.first);
}

// A NULL element stays NULL: the destructor skips it.
char* CopyString(const char* text) {
    if (text == nullptr) return nullptr;
    const size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}
}  // namespace

CBalloonDataObject::CBalloonDataObject() : m_data{} {}

CBalloonDataObject::~CBalloonDataObject() { FreeExtra(); }

bool CBalloonDataObject::SetBalloonData(const char* text1, const char* text2, UINT valueA, UINT valueB,
                                        UINT valueC, UINT valueD, BYTE flagE, BYTE flagF, BYTE flagG,
                                        uint64_t valueH, const BalloonExtraData* extra) {
    CopyAnsiText(m_data.text1, text1);
    CopyAnsiText(m_data.text2, text2);
    m_data.valueA = valueA;
    m_data.valueB = valueB;
    m_data.valueC = valueC;
    m_data.valueD = valueD;
    m_data.flagE = flagE;
    m_data.flagF = flagF;
    m_data.flagG = flagG;
    m_data.valueH = valueH;
    FreeExtra();
    if (extra != nullptr) CopyExtra(*extra);
    return true;
}

void CBalloonDataObject::CopyExtra(const BalloonExtraData& source) {
    // The plain copy takes over all simple fields at once; only the pointers need further care.
    auto* copy = new BalloonExtraData(source);
    // Until they are replaced by copies, the caller's list and block must
    // not look like the record's own to the destructor.
    copy->strings = nullptr;
    if (OwnsDataBlock(source)) copy->dataBlock = nullptr;
    // Attached before the allocations that follow, so that if one of them throws, the destructor
    // still finds and frees the partly built copy.
    m_data.extra = copy;
    if (source.strings != nullptr) CopyStrings(*source.strings);
    CopyDataBlock(source);
}

void CBalloonDataObject::CopyStrings(const BalloonStringList& source) {
    BalloonStringList* list = new BalloonStringList{};
    m_data.extra->strings = list;
    const size_t count = ElementCount(source);
    if (count == 0) return;
    // The elements start as NULL so that FreeExtra can walk the whole list even when CopyString
    // throws halfway through.
    list->first = new char*[count]();
    list->last = list->storageEnd = list->first + count;
    for (size_t i = 0; i < count; ++i) list->first[i] = CopyString(source.first[i]);
}

void CBalloonDataObject::CopyDataBlock(const BalloonExtraData& source) {
    if (!OwnsDataBlock(source)) return;
    BalloonExtraData& copy = *m_data.extra;
    copy.dataBlock = new BYTE[BALLOON_DATA_BLOCK_SIZE]();
    copy.dataBlockSize = BALLOON_DATA_BLOCK_SIZE;
    if (source.dataBlock != nullptr) std::memcpy(copy.dataBlock, source.dataBlock, BALLOON_DATA_BLOCK_SIZE);
}

void CBalloonDataObject::FreeExtra() {
    BalloonExtraData* extra = m_data.extra;
    if (extra == nullptr) return;
    if (BalloonStringList* list = extra->strings) {
        for (char** element = list->first; element != list->last; ++element) delete[] *element;
        delete[] list->first;
        delete list;
        extra->strings = nullptr;
    }
    // The size is the only mark of ownership, so it must not be changed separately from the block.
    if (extra->dataBlockSize == BALLOON_DATA_BLOCK_SIZE) {
        delete[] extra->dataBlock;
        extra->dataBlock = nullptr;
    }
    delete extra;
    m_data.extra = nullptr;
}
