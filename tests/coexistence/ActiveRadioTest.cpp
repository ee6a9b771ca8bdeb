// The active-radio arbiter and its notice to the tray window.
#include "CoexistenceTestSupport.h"

namespace {
enum Report { L1, L2, L3, XOR };

struct Step {
    Report report;
    UINT source;
    BYTE on;
    UINT level1, level2, level3;
    UINT lastChanger;
    UINT activeRadio;
    int notices;
};

void Apply(CCoexistence& c, const Step& step) {
    switch (step.report) {
    case L1: c.SetRadioState(step.source, step.on); break;
    case L2: c.SetLevel2State(step.source, step.on); break;
    case L3: c.SetLevel3State(step.source, step.on); break;
    case XOR: c.SetXORRadioControl(step.source, step.on); break;
    }
}

class ActiveRadio : public CoexistenceTest {
protected:
    // A fresh object over the given kinds, initialised, notifying the window.
    std::unique_ptr<CCoexistence> Start(std::initializer_list<UINT> kinds) {
        plugins = std::make_unique<PluginList>(kinds);
        auto coexistence = std::make_unique<CCoexistence>(plugins->List());
        coexistence->Initialize();
        coexistence->SetNotifyWindow(notify.Wnd());
        return coexistence;
    }

    void Run(CCoexistence& c, std::initializer_list<Step> steps) {
        int index = 0;
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "step " << index++);
            Apply(c, step);
            EXPECT_EQ(step.level1, c.GetRadioState());
            EXPECT_EQ(step.level2, c.GetLevel2State());
            EXPECT_EQ(step.level3, c.GetLevel3State());
            EXPECT_EQ(step.lastChanger, c.m_nLastChanger);
            EXPECT_EQ(step.activeRadio, c.GetActiveRadio());
            EXPECT_EQ(step.notices, notify.TakeNotices());
        }
    }

    std::unique_ptr<PluginList> plugins;
    NotifyWindow notify;
};
}  // namespace

TEST_F(ActiveRadio, LevelOneFallsBackToTheLastChanger) {
    auto c = Start({PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX});
    ASSERT_EQ(1u, c->GetActiveRadio());
    Run(*c, {
        // report, source, on, levels 1 2 3, last changer, active, notices
        {L1, 1, 1, 1, 0, 0, 1, 1, 0},
        {L1, 2, 1, 3, 0, 0, 2, 2, 1},
        {L1, 1, 0, 2, 0, 0, 1, 2, 0},
        {L1, 2, 0, 0, 0, 0, 2, 2, 0},
        {L1, 2, 0, 0, 0, 0, 2, 2, 0},  // WiMAX off while off: no change
        {L1, 0, 1, 0, 0, 0, 2, 2, 0},
        {L1, 4, 1, 0, 0, 0, 2, 2, 0},
        {XOR, 1, 1, 0, 0, 0, 1, 1, 1},  // a new holder names the last changer
        {XOR, 3, 1, 0, 0, 0, 1, 1, 0},  // the same holder changes nothing
    });
}

TEST_F(ActiveRadio, APanChangeCanMakePanTheActiveRadio) {
    auto c = Start({PLUGIN_TYPE_WIFI, PLUGIN_TYPE_PAN});
    Run(*c, {
        {L1, 3, 1, 1, 0, 0, 3, 1, 0},
        {L1, 3, 0, 0, 0, 0, 3, 3, 1},
    });
}

TEST_F(ActiveRadio, HigherLevelsOutrankLowerOnes) {
    auto c = Start({PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX});
    Run(*c, {
        {L1, 1, 1, 1, 0, 0, 1, 1, 0},
        {L3, 2, 1, 1, 0, 2, 2, 2, 1},
        {L2, 1, 1, 1, 1, 2, 1, 2, 0},  // level 3 still decides
        {L3, 2, 0, 1, 1, 0, 2, 1, 1},  // level 2 takes over
        {L2, 2, 1, 1, 4, 0, 2, 2, 1},  // both at level 2: the last changer
        {L3, 1, 1, 1, 4, 1, 1, 1, 1},
    });
}

// Each row sets the three levels and the last changer directly; the
// arbiter then picks the active radio.
TEST_F(ActiveRadio, ArbiterTable) {
    struct Row {
        UINT level1, level2, level3, lastChanger, before, active;
    };
    const Row rows[] = {
        {1, 0, 2, 3, 0, 2},  // level 3 with one radio decides
        {2, 2, 1, 3, 0, 1},
        {1, 1, 4, 3, 0, 3},  // level 3 both: the last changer
        {1, 4, 0, 3, 0, 3},  // level 2 both: the last changer
        {1, 2, 0, 3, 0, 2},
        {2, 0, 3, 1, 0, 2},  // 3 is not "both" at level 3: passes on
        {2, 3, 0, 1, 0, 2},
        {1, 0, 0, 2, 0, 1},  // level 1 decides
        {3, 0, 0, 2, 0, 2},  // both at level 1: the last changer
        {0, 0, 0, 3, 0, 3},  // none at all: the last changer
        {4, 0, 0, 2, 0, 2},  // 4 is not a level 1 radio
        {1, 0, 0, 2, 1, 1},  // unchanged: no notice
    };
    auto c = Start({PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX});
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "levels " << row.level1 << " " << row.level2 << " " << row.level3
                                        << " last changer " << row.lastChanger);
        c->m_nRadioState = row.level1;
        c->m_nLevel2State = row.level2;
        c->m_nLevel3State = row.level3;
        c->m_nLastChanger = row.lastChanger;
        c->m_nActiveRadio = row.before;
        c->UpdateActiveRadio();
        EXPECT_EQ(row.active, c->GetActiveRadio());
        EXPECT_EQ(row.active != row.before ? 1 : 0, notify.TakeNotices());
    }
}

TEST_F(ActiveRadio, StaysPutWithOneSubPlugin) {
    auto c = Start({PLUGIN_TYPE_WIFI});
    Run(*c, {
        {L1, 2, 1, 2, 0, 0, 2, 1, 0},
        {L3, 2, 1, 2, 0, 2, 2, 1, 0},
        {L1, 3, 1, 3, 0, 2, 3, 1, 0},
    });
}

TEST_F(ActiveRadio, ChangesWithoutNoticeWhileNoWindowIsSet) {
    auto c = Start({PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX});
    c->SetNotifyWindow(nullptr);
    Run(*c, {
        {L1, 2, 1, 2, 0, 0, 2, 2, 0},
        {L1, 1, 1, 3, 0, 0, 1, 1, 0},
    });
}
