#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "MenuEntry.h"
#include "PluginType.h"
#include "SampleWatch.h"
#include "SoakRandom.h"

class CHostFramework;
class CHostedPlugin;
class CWnd;

// What the steps did, counted.
struct SoakCounts {
    long long steps = 0;
    long long picks = 0;
    long long radioCommands = 0;
    long long displayModes = 0;
    // The step that brought the radio submenu its first mark; 0 while none.
    long long firstRadioMark = 0;
};

// Drives the running combined tray with random steps and checks it after
// each one. A step is one of:
// - a pick of any item of the host's tray menu, delivered as the host does;
// - a radio command of one sample, on or off, sent to its window as its own
//   user interface would: the sample reports the switch to "Coexistence" at
//   the levels it was set to and asks its access object for the check mark
//   of its on-item and for its tooltip;
// - a display-mode change: a pick of one of the "&Show Status" items.
// After a step the queued messages are delivered, then the checks run:
// - the module answered: its window answers a message, its plug-in object
//   its name; the commands that reached the samples' windows are the ones
//   the pick or the radio command means, in order; each radio command that
//   reached the WiFi or WiMAX sample brought the host one radio check; a
//   display-mode pick brought the tray refresh to its default item;
// - the host accepted every request of the step;
// - the tray menu is well formed: the entries that Create left, unchanged,
//   one default item, in "&Show Status" the current mode's item checked
//   alone, and in a mode that names a sample that sample's icon and tooltip;
// - the "&Turn Wireless On/Off" submenu holds no mark until a radio command
//   first reaches the WiFi or WiMAX sample, and exactly one from then on.
// A failed check throws CSoakFailure.
class CSoakDriver {
public:
    // Takes the tray as Create left it; throws CSoakFailure when that is not
    // well formed.
    CSoakDriver(CHostFramework& host, CHostedPlugin& plugin, CWnd* trayWindow, CSampleWatch& watch,
                const std::vector<PluginType>& samples, CSoakRandom& random);

    void Step();
    // What the last step did, as a failure names it.
    const std::string& LastStep() const { return m_lastStep; }
    const SoakCounts& Counts() const { return m_counts; }

private:
    void Pick(UINT id);
    CSampleWatch::Command SendRadioCommand(PluginType kind, bool on);
    void PumpMessages();

    std::vector<CSampleWatch::Command> CommandsMeantBy(UINT pickedId) const;
    void CheckAnswered(const std::vector<CSampleWatch::Command>& meant, bool refreshMeant);
    void CheckRequests();
    void CheckTray();
    void CheckStatusShown() const;
    void NoteRadioCommands();

    CHostFramework& m_host;
    CHostedPlugin& m_plugin;
    CWnd* m_trayWindow;
    CSampleWatch& m_watch;
    std::vector<PluginType> m_samples;
    CSoakRandom& m_random;

    std::string m_identity;
    std::vector<MenuEntry> m_entries;  // as Create left them
    std::vector<UINT> m_items;         // every item's id
    std::vector<UINT> m_modeItems;     // the "&Show Status" items
    HMENU m_radioMenu = nullptr;
    HMENU m_statusMenu = nullptr;
    UINT m_mode = 0;
    bool m_radioOn[4] = {};  // by PluginType: the sample's last radio command
    std::string m_lastStep;
    SoakCounts m_counts;
};
