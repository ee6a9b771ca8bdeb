#pragma once
#include "FrameworkTypes.h"

// The request block: the data members of CFrameworkAccess, right after its
// 8-byte table pointer. The number beside each field is its offset in the
// object, table pointer included (the offset within this struct is 8 less).
// The receiving window reads and answers it in place, by layout.
struct FrameworkRequestBlock {
    FrameworkResult result;               //    8
    UINT padding12;                       //   12
    HWND targetWindow;                    //   16 borrowed: the receiving window
    HANDLE mutex;                         //   24 owned: closed by the destructor
    UINT messageId;                       //   32
    char menuName[FWK_SHORT_TEXT];        //   36
    char subMenuName[FWK_SHORT_TEXT];     //  116
    char itemText[FWK_SHORT_TEXT];        //  196
    char homePluginName[FWK_SHORT_TEXT];  //  276
    UINT adapter;                         //  356
    char statusText[FWK_SHORT_TEXT];      //  360
    UINT itemId;                          //  440
    UINT radioFirstId;                    //  444
    UINT radioLastId;                     //  448
    int position;                         //  452
    UINT radioCheckPosition;              //  456
    UINT radioFirstPosition;              //  460
    UINT radioLastPosition;               //  464
    UINT padding468;                      //  468
    HWND resizeWindow;                    //  472 borrowed: a request value
    int width;                            //  480
    int height;                           //  484
    BYTE showFlag;                        //  488
    BYTE enableFlag;                      //  489
    BYTE reservedByte490;                 //  490
    BYTE checkFlag;                       //  491
    UINT padding492;                      //  492
    HICON trayIcon;                       //  496 borrowed: a request value
    char tooltipText[FWK_LONG_TEXT];      //  504
    char reservedText760[FWK_LONG_TEXT];  //  760
    char reservedText1016[FWK_LONG_TEXT]; // 1016
    UINT reserved1272;                    // 1272
    UINT reserved1276;                    // 1276
    BYTE reservedByte1280;                // 1280
    BYTE reservedByte1281;                // 1281
    BYTE padding1282[6];                  // 1282
    uint64_t hostContext;                 // 1288
    BYTE taskTrayMode;                    // 1296
    BYTE padding1297[3];                  // 1297
    UINT reserved1300;                    // 1300
    UINT reserved1304;                    // 1304
    UINT exitItemValue;                   // 1308
    BYTE hideTrayIconFlag;                // 1312
    BYTE padding1313[3];                  // 1313
    UINT errorCount;                      // 1316
    BYTE hideBalloonFlag;                 // 1320
    BYTE resizeControlFlag;               // 1321
    BYTE padding1322[2];                  // 1322
    UINT resizeControlId;                 // 1324
    char cmdlineText[FWK_LONG_TEXT];      // 1328
    int foregroundValue1;                 // 1584
    int foregroundValue2;                 // 1588
    HWND parentWindow;                    // 1592 borrowed: an answer
    UINT reserved1600;                    // 1600
    int resizeAnchors[4];                 // 1604
    UINT padding1620;                     // 1620
};
