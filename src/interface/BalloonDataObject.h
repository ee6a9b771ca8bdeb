#pragma once
#include <windows.h>
#include <cstdint>
#include "CObject.h"

// The records below travel to the host by layout: field order, widths and
// padding are a binary interface.

// A list of strings laid out as a vector of char*: the elements run from
// first to last; storageEnd marks the end of the element storage.
struct BalloonStringList {
    uint64_t unused;     // zero in a record's copy
    // In a record's copy the storage and each string are owned, freed by the
    // record's destructor with delete[]; in a caller's list, borrowed.
    char** first;       // NULL for an empty list
    char** last;        // borrowed: just past the last element
    char** storageEnd;  // borrowed: just past the element storage
};

// Optional extra data of a balloon request. Only the receiving side gives
// the values a meaning.
struct BalloonExtraData {
    uint64_t value0;
    BalloonStringList* strings;  // in a record's copy owned, freed by its destructor; else borrowed
    uint64_t value16;
    BYTE* dataBlock;  // in a record's copy owned (delete[]) when 268 bytes long; else borrowed
    UINT dataBlockSize;
    UINT padding36;
    uint64_t value40;
    uint64_t value48;
    uint64_t value56;
};

// A record owns its data block only at this size; any other block stays the
// caller's.
constexpr UINT BALLOON_DATA_BLOCK_SIZE = 268;

// The fields of CBalloonDataObject, right after its table pointer.
struct BalloonRecord {
    char text1[256];
    char text2[256];
    UINT valueA;
    UINT valueB;
    UINT valueC;
    UINT valueD;
    BYTE flagE;  // the three flags as the caller passed them
    BYTE flagF;
    BYTE flagG;
    BYTE padding539[5];
    uint64_t valueH;
    BalloonExtraData* extra;  // owned: the record's own copy, or NULL; freed by the destructor
};

// One balloon request: a deep copy of SetTrayBalloon's arguments, handed to
// the receiving side as the framework message's wParam. Whoever holds it
// releases it through its destructor slot (slot 1) with flag 1, so the
// module that allocated it also frees it. It has no run-time class of its
// own: GetRuntimeClass answers CObject's.
class CBalloonDataObject : public CObject {
public:
    CBalloonDataObject();
    ~CBalloonDataObject() override;

    // Fills the record with copies of the arguments. When an allocation
    // throws, the record stays consistent: its destructor frees whatever
    // was copied so far.
    bool SetBalloonData(const char* text1, const char* text2, UINT valueA, UINT valueB, UINT valueC, UINT valueD,
                        BYTE flagE, BYTE flagF, BYTE flagG, uint64_t valueH, const BalloonExtraData* extra);

    BalloonRecord m_data;

private:
    void CopyExtra(const BalloonExtraData& source);
    void CopyStrings(const BalloonStringList& source);
    void CopyDataBlock(const BalloonExtraData& source);
    void FreeExtra();
};
