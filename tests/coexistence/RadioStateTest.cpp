// The three radio state machines and the XOR radio holder.
#include "CoexistenceTestSupport.h"

namespace {
// Stands for the level's value of "both": 3 at level 1, 4 at levels 2 and 3.
constexpr UINT B = 99;
constexpr UINT kStatesBefore[] = {0, 1, 2, B};
enum Column { WIFI_SIDE_ON, WIFI_SIDE_OFF, WIMAX_ON, WIMAX_OFF };
constexpr UINT kTransitions[4][4] = {
    // WiFi/PAN on, WiFi/PAN off, WiMAX on, WiMAX off
    {1, 0, 2, 0},  // from 0
    {1, 0, B, 1},  // from 1
    {B, 2, 2, 0},  // from 2
    {B, 2, B, 1},  // from both
};
constexpr UINT kUntouched = 77;

struct Level {
    const char* name;
    UINT both;
    UINT CCoexistence::*state;
    void (CCoexistence::*report)(UINT, BYTE);
};
const Level kLevels[] = {
    {"level 1", 3, &CCoexistence::m_nRadioState, &CCoexistence::SetRadioState},
    {"level 2", 4, &CCoexistence::m_nLevel2State, &CCoexistence::SetLevel2State},
    {"level 3", 4, &CCoexistence::m_nLevel3State, &CCoexistence::SetLevel3State},
};

// Only byte 1 is on; 0, 2 and 0xFF are all off.
constexpr BYTE kOnBytes[] = {1, 0, 2, 0xFF};

// The column a report falls in, or -1 for a source that has no radio side.
int ColumnOf(UINT source, BYTE on) {
    const bool isOn = on == 1;
    switch (source) {
    case PLUGIN_TYPE_WIFI:
    case PLUGIN_TYPE_PAN:
        return isOn ? WIFI_SIDE_ON : WIFI_SIDE_OFF;
    case PLUGIN_TYPE_WIMAX:
        return isOn ? WIMAX_ON : WIMAX_OFF;
    default:
        return -1;
    }
}

UINT Actual(UINT symbolic, UINT both) {
    return symbolic == B ? both : symbolic;
}

void ResetStates(CCoexistence& c) {
    c.m_nRadioState = c.m_nLevel2State = c.m_nLevel3State = 0;
    c.m_nLastChanger = kUntouched;
}
}  // namespace

class RadioStateMachine : public CoexistenceTest {
protected:
    PluginList plugins{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX};
    CCoexistence coexistence{plugins.List()};
};

TEST_F(RadioStateMachine, OneTransitionTableAtEveryLevel) {
    for (const Level& level : kLevels) {
        for (size_t row = 0; row < 4; ++row) {
            for (UINT source : {0u, 1u, 2u, 3u, 4u, 0xFFFFFFFFu}) {
                for (BYTE on : kOnBytes) {
                    SCOPED_TRACE(testing::Message() << level.name << " from " << kStatesBefore[row]
                                                    << " source " << source << " on byte " << int(on));
                    ResetStates(coexistence);
                    const UINT before = Actual(kStatesBefore[row], level.both);
                    coexistence.*level.state = before;
                    const int column = ColumnOf(source, on);
                    const UINT expected = column < 0 ? before : Actual(kTransitions[row][column], level.both);

                    (coexistence.*level.report)(source, on);

                    EXPECT_EQ(expected, coexistence.*level.state);
                    EXPECT_EQ(expected != before ? source : kUntouched, coexistence.m_nLastChanger);
                    const UINT others = coexistence.m_nRadioState + coexistence.m_nLevel2State +
                                        coexistence.m_nLevel3State - coexistence.*level.state;
                    EXPECT_EQ(0u, others) << "another level changed";
                }
            }
        }
    }
}

class XORRadioHolder : public CoexistenceTest {
protected:
    // The holder after one report, with the registry value removed before
    // the call, so that what it holds afterwards was written by this call.
    UINT ReportOnce(UINT source, BYTE on) {
        DeleteValue(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORRadioControl");
        coexistence.SetXORRadioControl(source, on);
        EXPECT_EQ(coexistence.m_nXORRadioControl, QueryDword(HKEY_LOCAL_MACHINE, kCoexistenceKey, "XORRadioControl"))
            << "the holder is written on every call";
        return coexistence.m_nXORRadioControl;
    }

    PluginList plugins{PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX};
    CCoexistence coexistence{plugins.List()};
};

TEST_F(XORRadioHolder, OnAnXORAdapterFollowsTheReportingSide) {
    struct Row {
        UINT source;
        BYTE on;
        UINT holder;
    };
    const Row rows[] = {
        {1, 1, 1}, {1, 0, 2}, {2, 1, 2}, {2, 0, 1}, {3, 1, 1}, {3, 0, 2},
        {1, 2, 2},  // byte 2 is off
        {0, 1, 0}, {4, 0, 0}, {0xFFFFFFFF, 1, 0},  // no radio side: unchanged
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "source " << row.source << " on byte " << int(row.on));
        coexistence.m_nXORRadioControl = 0;
        coexistence.m_nLastChanger = kUntouched;
        EXPECT_EQ(row.holder, ReportOnce(row.source, row.on));
        EXPECT_EQ(row.holder != 0 ? row.source : kUntouched, coexistence.m_nLastChanger);
        EXPECT_EQ(row.holder, coexistence.GetXORRadioControl());
    }
}

TEST_F(XORRadioHolder, AnUnchangedHolderIsStillWrittenEachTime) {
    coexistence.m_nXORRadioControl = 1;
    coexistence.m_nLastChanger = kUntouched;
    EXPECT_EQ(1u, ReportOnce(PLUGIN_TYPE_WIFI, 1));
    EXPECT_EQ(1u, ReportOnce(PLUGIN_TYPE_PAN, 1));
    EXPECT_EQ(kUntouched, coexistence.m_nLastChanger);
}

TEST_F(XORRadioHolder, WithoutAnXORAdapterThereIsNoHolder) {
    coexistence.m_bXORAdapter = false;
    coexistence.m_nXORRadioControl = 2;  // as read at load
    EXPECT_EQ(0u, coexistence.GetXORRadioControl());

    // The change from the loaded holder names the source exactly as passed.
    EXPECT_EQ(0u, ReportOnce(7, 1));
    EXPECT_EQ(7u, coexistence.m_nLastChanger);
    EXPECT_EQ(7u, coexistence.GetActiveRadio());
    coexistence.m_nLastChanger = kUntouched;
    EXPECT_EQ(0u, ReportOnce(PLUGIN_TYPE_WIMAX, 1));
    EXPECT_EQ(kUntouched, coexistence.m_nLastChanger);
}
