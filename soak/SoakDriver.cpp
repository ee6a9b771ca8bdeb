/*
 * Drives a loaded tray plug-in through random steps and checks after each one that the menu, the
 * icon, the tooltip and the host's requests agree with a small model kept here. The constructor
 * records the menu's shape as the baseline. Step then clears both logs, picks an item or sends a
 * radio command, pumps the messages, brings the model up to date and compares. The model is the
 * display mode, the radio states and the step of the first radio mark. A check that fails throws
 * CSoakFailure, which leaves the rest of the step undone.
 */
#include "SoakDriver.h"
#include <algorithm>
#include <set>
#include "CWnd.h"
#include "DemoTrayView.h"
#include "HostFramework.h"
#include "HostedPlugin.h"
#include "SoakFailure.h"
#include "TrayShape.h"

namespace {
using Command = CSampleWatch::Command;

// Out of 100: picks, radio commands, and the rest display-mode changes.
constexpr UINT kPickShare = 40;
// A draw of 0 to 39 is a pick, 40 to 84 a radio command and 85 to 99 a display-mode change.
constexpr UINT kRadioShare = 45;

constexpr UINT kAnswerTimeoutMs = 5000;

// "WiFi and WiMAX O&ff" stands in the radio submenu, "&Automatic" in the
// status submenu, in every combined menu.
constexpr UINT kRadioMenuItem = 40111;
constexpr UINT kStatusMenuItem = 40115;

// The samples' radio commands: each sample acts on its own two.
struct RadioCommand {
    PluginType kind;
    bool on;
    UINT id;
};
const RadioCommand kRadioCommands[] = {
    {PLUGIN_TYPE_WIFI, true, 34787},  {PLUGIN_TYPE_WIFI, false, 34788},
    {PLUGIN_TYPE_WIMAX, true, 36101}, {PLUGIN_TYPE_WIMAX, false, 36102},
    {PLUGIN_TYPE_PAN, true, 38101},   {PLUGIN_TYPE_PAN, false, 38102},
};

// The tray window's both-radios commands and the samples' commands they
// become, in order, while a WiFi sample is loaded.
struct BothRadios {
    UINT id;
    Command first;
    Command second;
};
// The order within a row counts, because CheckAnswered compares whole sequences: 40110 must bring
// 36101 to the WiMAX sample before 34787 reaches the WiFi one.
const BothRadios kBothRadios[] = {
    {40110, {PLUGIN_TYPE_WIMAX, 36101}, {PLUGIN_TYPE_WIFI, 34787}},
    {40111, {PLUGIN_TYPE_WIMAX, 36102}, {PLUGIN_TYPE_WIFI, 34788}},
};

// The display modes: "ShowTrayStatus" and the sample whose status it shows.
struct DisplayMode {
    UINT id;
    UINT mode;
    PluginType shown;  // none: by the active radio
};
const DisplayMode kDisplayModes[] = {
    {40115, 0, PLUGIN_TYPE_NONE},
    {40112, 1, PLUGIN_TYPE_WIFI},
    {40113, 2, PLUGIN_TYPE_WIMAX},
    {40114, 3, PLUGIN_TYPE_PAN},
};

// Kind and id must both match. 36101 offered to the WiFi sample gives null, which lets
// CommandsMeantBy go on to the next sample.
const RadioCommand* FindRadioCommand(const Command& command) {
    for (const RadioCommand& radio : kRadioCommands) {
        if (radio.kind == command.kind && radio.id == command.id) return &radio;
    }
    return nullptr;
}

const DisplayMode* FindDisplayMode(UINT id) {
    for (const DisplayMode& mode : kDisplayModes) {
        if (mode.id == id) return &mode;
    }
    return nullptr;
}

// The mode must be one of the table's 0 to 3, as the search result is dereferenced directly. Pick
// takes m_mode from a row of this same table.
const DisplayMode& DisplayModeOf(UINT mode) {
    return *std::find_if(std::begin(kDisplayModes), std::end(kDisplayModes),
                         [&](const DisplayMode& entry) { return entry.mode == mode; });
}

// The radio commands that ask the module for the shared radio mark.
bool MarksRadio(const Command& command) {
    // PAN is left out, so CheckAnswered expects no radio check from the host for 38101 or 38102.
    return command.kind != PLUGIN_TYPE_PAN && FindRadioCommand(command) != nullptr;
}

std::string Describe(const std::vector<Command>& commands) {
    std::string text = "[";
    for (const Command& command : commands) {
        // The opening bracket alone makes the size 1, so a larger size means that a command
        // already stands before this one.
        if (text.size() > 1) text += ", ";
        text += DescribeCommand(command);
    }
    return text + "]";
}

// The message is made only for a check that fails.
template <class Message>
void Require(bool holds, Message what) {
    if (!holds) throw CSoakFailure(what());
}

template <class Keep>
std::vector<MenuEntry> EntriesWhere(const std::vector<MenuEntry>& entries, Keep keep) {
    std::vector<MenuEntry> kept;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept), keep);
    return kept;
}

std::string DescribeAll(const std::vector<MenuEntry>& entries) {
    std::string text;
    for (const MenuEntry& entry : entries) text += (text.empty() ? "" : ", ") + DescribeEntry(entry);
    return text.empty() ? "none" : text;
}
}  // namespace

CSoakDriver::CSoakDriver(CHostFramework& host, CHostedPlugin& plugin, CWnd* trayWindow, CSampleWatch& watch,
                         const std::vector<PluginType>& samples, CSoakRandom& random)
    : m_host(host),
      m_plugin(plugin),
      m_trayWindow(trayWindow),
      m_watch(watch),
      m_samples(samples),
      m_random(random),
      m_identity(plugin.Identity()),
      m_lastStep("start") {
    m_host.SetPluginWindow(m_trayWindow->m_hWnd);
    // Pumped before the menu is read, so that changes made by messages still queued belong to the
    // baseline and do not show up later as differences.
    PumpMessages();
    m_entries = ReadTrayEntries(m_host.Tray().Menu().Root());
    std::set<UINT> ids;
    for (const MenuEntry& entry : m_entries) {
        if (!entry.IsItem()) continue;
        // Pick and the host find an item by its id alone, so a repeated id would leave open which
        // item was meant.
        Require(ids.insert(entry.id).second,
                [&] { return "two items of the tray menu have the id " + std::to_string(entry.id); });
        m_items.push_back(entry.id);
        // A display-mode item goes into both lists, so a draw in the pick share can change the
        // mode too. Step then counts it as a pick but still expects the refresh.
        if (FindDisplayMode(entry.id) != nullptr) m_modeItems.push_back(entry.id);
    }
    // CheckTray uses these two handles to tell the marks of one submenu from those of the other.
    m_radioMenu = MenuHolding(m_entries, kRadioMenuItem);
    m_statusMenu = MenuHolding(m_entries, kStatusMenuItem);
    Require(m_radioMenu != nullptr && m_statusMenu != nullptr,
            [] { return "the tray menu has no \"&Turn Wireless On/Off\" or no \"&Show Status\" submenu"; });
    for (PluginType kind : m_samples) {
        Require(m_watch.Window(kind) != nullptr, [&] { return "the " + SampleName(kind) + " sample made no window"; });
    }
    // The starting state has to pass the same checks, so that a difference present from the outset
    // is not put down to the first step.
    CheckTray();
}

void CSoakDriver::Step() {
    ++m_counts.steps;
    // Both logs are emptied before anything is sent, so the checks below see only what this step
    // caused.
    m_host.ClearRequests();
    m_watch.Clear();
    std::vector<Command> meant;
    bool refreshMeant = false;
    const UINT share = m_random.Below(100);
    if (share >= kPickShare && share < kPickShare + kRadioShare) {
        const PluginType kind = m_samples[m_random.Below(static_cast<uint32_t>(m_samples.size()))];
        const bool on = m_random.Below(2) == 1;
        ++m_counts.radioCommands;
        meant = {SendRadioCommand(kind, on)};
    } else {
        // A draw of 20 chooses among all items, a draw of 90 among the display-mode items only.
        const bool anyItem = share < kPickShare;
        const std::vector<UINT>& items = anyItem ? m_items : m_modeItems;
        const UINT id = items[m_random.Below(static_cast<uint32_t>(items.size()))];
        ++(anyItem ? m_counts.picks : m_counts.displayModes);
        Pick(id);
        meant = CommandsMeantBy(id);
        refreshMeant = FindDisplayMode(id) != nullptr;
    }
    // Work that was posted rather than sent is carried out here, before anything is compared.
    PumpMessages();
    // Must come before CheckTray, which compares the tray with the radio states and the first mark
    // recorded here.
    NoteRadioCommands();
    CheckAnswered(meant, refreshMeant);
    CheckRequests();
    CheckTray();
}

void CSoakDriver::Pick(UINT id) {
    // The id comes from m_items or m_modeItems, both filled from m_entries, so the search finds
    // its entry.
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const MenuEntry& e) { return e.IsItem() && e.id == id; });
    // Set before the host is asked, so that it already names this pick if the host refuses and
    // Require throws. The mode below changes only once the host has accepted.
    m_lastStep = (FindDisplayMode(id) != nullptr ? "display mode " : "pick ") + DescribeEntry(*entry);
    Require(m_host.PickTrayMenuItem(id), [] { return "the host cannot pick the item"; });
    if (const DisplayMode* mode = FindDisplayMode(id)) m_mode = mode->mode;
}

// Goes straight to the sample's window, past the tray menu; SendMessageA returns only after the
// window has handled the command. The answer is the entry the watch should have logged: for PAN
// and off, 38102.
Command CSoakDriver::SendRadioCommand(PluginType kind, bool on) {
    const auto radio = std::find_if(std::begin(kRadioCommands), std::end(kRadioCommands),
                                    [&](const RadioCommand& r) { return r.kind == kind && r.on == on; });
    m_lastStep = SampleName(kind) + " sample's radio " + (on ? "on" : "off") + " [" + std::to_string(radio->id) + "]";
    ::SendMessageA(m_watch.Window(kind), WM_COMMAND, radio->id, 0);
    return {kind, radio->id};
}

// As the host delivers them: each message offered first to the plug-in's
// pre-translation.
void CSoakDriver::PumpMessages() {
    MSG msg;
    // Without a window filter this takes the messages of all windows of the thread, and it goes on
    // until the queue is empty, including messages that the handling itself posts.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message taken by the pre-translation is finished; dispatching it as well would handle
        // it twice.
        if (m_trayWindow->PreTranslateMessage(&msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// A both-radios command becomes the samples' commands; a display mode stays
// with the tray window; any other command is offered to the samples'
// windows in registry order until the one that acts on it.
std::vector<Command> CSoakDriver::CommandsMeantBy(UINT pickedId) const {
    for (const BothRadios& both : kBothRadios) {
        if (both.id == pickedId) return {both.first, both.second};
    }
    if (FindDisplayMode(pickedId) != nullptr) return {};
    // With WiFi, WiMAX and PAN loaded in that order, 36101 gives WiFi 36101 and WiMAX 36101 and
    // stops there, since WiMAX acts on it. An id that is no sample's radio command is listed for
    // all three.
    std::vector<Command> offered;
    for (PluginType kind : m_samples) {
        offered.push_back({kind, pickedId});
        if (FindRadioCommand(offered.back()) != nullptr) break;
    }
    return offered;
}

// Learns from the commands that arrived, not from those meant, so menu picks and direct commands
// are treated alike. When several concern one sample, the last one decides its state.
void CSoakDriver::NoteRadioCommands() {
    for (const Command& command : m_watch.Commands()) {
        if (const RadioCommand* radio = FindRadioCommand(command)) m_radioOn[radio->kind] = radio->on;
        // Step raises the count before it does anything else, so the first step is 1 and 0 is free
        // to mean that no mark has been asked for yet.
        if (MarksRadio(command) && m_counts.firstRadioMark == 0) m_counts.firstRadioMark = m_counts.steps;
    }
}

void CSoakDriver::CheckAnswered(const std::vector<Command>& meant, bool refreshMeant) {
    DWORD_PTR answer = 0;
    // WM_NULL asks for nothing, so a nonzero return shows just that the window still takes
    // messages.
    Require(::IsWindow(m_trayWindow->m_hWnd) &&
                ::SendMessageTimeoutA(m_trayWindow->m_hWnd, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &answer) != 0,
            [] { return "the module's window is gone or does not answer"; });
    const std::string identity = m_plugin.Identity();
    Require(identity == m_identity, [&] { return "the plug-in object answers " + identity; });
    // Order and repeats count: a command delivered twice fails just like a missing one.
    Require(m_watch.Commands() == meant,
            [&] { return "the samples' windows saw " + Describe(m_watch.Commands()) + ", not " + Describe(meant); });
    const auto& requests = m_host.Requests();
    const auto radioChecks = std::count_if(requests.begin(), requests.end(), [](const HostRequest& request) {
        return request.command == FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_4;
    });
    const auto radioCommands = std::count_if(m_watch.Commands().begin(), m_watch.Commands().end(), MarksRadio);
    // A pick of 40110 sends two marking commands and so needs two radio checks; a step without
    // such a command must have none.
    Require(radioChecks == radioCommands, [&] {
        return "the host had " + std::to_string(radioChecks) + " radio checks for " + std::to_string(radioCommands) +
               " radio commands of the WiFi and WiMAX samples";
    });
    const bool refreshed = std::any_of(requests.begin(), requests.end(), [](const HostRequest& request) {
        return request.command == FWK_CMD_SET_DEFAULT_TRAY_MENU_ITEM;
    });
    // Holds in one direction only: a display mode must bring a default item, but a default item in
    // any other step is accepted.
    Require(refreshed || !refreshMeant, [] { return "the display mode brought the host no default item"; });
}

void CSoakDriver::CheckRequests() {
    for (const HostRequest& request : m_host.Requests()) {
        // One refused request fails the step, even when the tray looks right afterwards.
        Require(request.result == FWK_S_SUCCESS, [&] {
            return "the host refused " + DescribeRequest(request.command, request.fields, request.result);
        });
    }
}

void CSoakDriver::CheckTray() {
    const std::vector<MenuEntry> entries = ReadTrayEntries(m_host.Tray().Menu().Root());
    // Stops at the first difference or at the end of the shorter list, so i equals both sizes only
    // when the lists match throughout. If 12 entries became 11 and those match, i is 11 and the
    // message reports entry 11 as "none" now.
    size_t i = 0;
    while (i < entries.size() && i < m_entries.size() && SameShape(entries[i], m_entries[i])) ++i;
    Require(i == entries.size() && i == m_entries.size(), [&] {
        return "tray menu entry " + std::to_string(i) + " was " +
               (i < m_entries.size() ? DescribeEntry(m_entries[i]) : "none") + ", is " +
               (i < entries.size() ? DescribeEntry(entries[i]) : "none");
    });
    const auto defaults = EntriesWhere(entries, IsDefault);
    Require(defaults.size() == 1, [&] { return "the tray menu's default items: " + DescribeAll(defaults); });
    // Restricted to the submenu by its handle, since the radio submenu carries a mark of its own.
    const auto status = EntriesWhere(entries, [&](const MenuEntry& e) { return e.menu == m_statusMenu && IsMarked(e); });
    const UINT modeItem = DisplayModeOf(m_mode).id;
    Require(status.size() == 1 && status.front().id == modeItem, [&] {
        return "\"&Show Status\" marks " + DescribeAll(status) + " in display mode " + std::to_string(m_mode);
    });
    const auto radio = EntriesWhere(entries, [&](const MenuEntry& e) { return e.menu == m_radioMenu && IsMarked(e); });
    // No mark may stand before the first WiFi or WiMAX radio command, and exactly one from then
    // on. Which item carries it is not compared.
    const size_t marksMeant = m_counts.firstRadioMark != 0 ? 1 : 0;
    Require(radio.size() == marksMeant && (radio.empty() || radio.front().IsItem()), [&] {
        return "\"&Turn Wireless On/Off\" marks " + DescribeAll(radio) +
               (marksMeant != 0 ? "" : " before any radio command of the WiFi or WiMAX sample");
    });
    CheckStatusShown();
}

void CSoakDriver::CheckStatusShown() const {
    const PluginType shown = DisplayModeOf(m_mode).shown;
    // Mode 0 names no fixed sample, so there is no single icon and tooltip to expect.
    if (shown == PLUGIN_TYPE_NONE) return;
    const CHostTray& tray = m_host.Tray();
    const std::string name = SampleName(shown);
    // The state is that of the last radio command seen, so one that arrived in this very step
    // already counts.
    const std::string tooltip = name + ": radio " + (m_radioOn[shown] ? "on" : "off");
    const std::string iconOwner = SampleIconOwner(tray.Icon());
    Require(iconOwner == name && tray.Tooltip() == tooltip, [&] {
        return "in display mode " + std::to_string(m_mode) + " the tray shows the icon of \"" + iconOwner +
               "\" and the tooltip \"" + tray.Tooltip() + "\", not " + name + "'s and \"" + tooltip + "\"";
    });
}
