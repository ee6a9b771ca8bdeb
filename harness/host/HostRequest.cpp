#include "HostRequest.h"
#include <cstdio>
#include <sstream>
#include "BalloonDataObject.h"

namespace {
struct CommandName {
    UINT command;
    const char* name;
};

const CommandName COMMAND_NAMES[] = {
    {FWK_CMD_INSERT_MENU_ITEM, "InsertMenuItem"},
    {FWK_CMD_ENABLE_MENU_ITEM, "EnableMenuItem"},
    {FWK_CMD_DELETE_MENU_ITEM_2, "DeleteMenuItem 2"},
    {FWK_CMD_DELETE_MENU_ITEM_1, "DeleteMenuItem 1"},
    {FWK_CMD_RENAME_MENU_ITEM, "RenameMenuItem"},
    {FWK_CMD_CHECK_MENU_ITEM, "CheckMenuItem"},
    {FWK_CMD_DISPLAY_STATUS, "DisplayStatus"},
    {FWK_CMD_SHOW_STATUS_BAR, "ShowStatusBar"},
    {FWK_CMD_INSERT_TOOLBAR, "InsertToolbar"},
    {FWK_CMD_SHOW_TOOLBAR, "ShowToolbar"},
    {FWK_CMD_INSERT_SUB_MENU, "InsertSubMenu"},
    {FWK_CMD_DELETE_SUB_MENU, "DeleteSubMenu"},
    {FWK_CMD_ENABLE_SUB_MENU, "EnableSubMenu"},
    {FWK_CMD_SET_WINDOW_IN_FOREGROUND, "SetWindowInForeground"},
    {FWK_CMD_RESIZE_WINDOW, "ResizeWindow"},
    {FWK_CMD_ADD_RESIZE_CONTROL, "AddResizeControl"},
    {FWK_CMD_PARENT_WINDOW, "ParentWindow"},
    {FWK_CMD_SET_ADAPTER, "SetAdapter"},
    {FWK_CMD_GET_ADAPTER, "GetAdapter"},
    {FWK_CMD_SET_HOME_PLUGIN, "SetHomePlugin"},
    {FWK_CMD_INSERT_TRAY_MENU_ITEM_4, "InsertTrayMenuItem 4"},
    {FWK_CMD_INSERT_TRAY_MENU_ITEM_2, "InsertTrayMenuItem 2"},
    {FWK_CMD_INSERT_TRAY_SUB_MENU, "InsertTraySubMenu"},
    {FWK_CMD_DELETE_TRAY_SUB_MENU, "DeleteTraySubMenu"},
    {FWK_CMD_ENABLE_TRAY_SUB_MENU, "EnableTraySubMenu"},
    {FWK_CMD_ENABLE_TRAY_MENU_ITEM_3, "EnableTrayMenuItem 3"},
    {FWK_CMD_ENABLE_TRAY_MENU_ITEM_2, "EnableTrayMenuItem 2"},
    {FWK_CMD_DELETE_TRAY_MENU_ITEM_2, "DeleteTrayMenuItem 2"},
    {FWK_CMD_DELETE_TRAY_MENU_ITEM_1, "DeleteTrayMenuItem 1"},
    {FWK_CMD_RENAME_TRAY_MENU_ITEM, "RenameTrayMenuItem"},
    {FWK_CMD_INSERT_TRAY_EXIT_MENU_ITEM, "InsertTrayExitMenuItem"},
    {FWK_CMD_CHECK_TRAY_MENU_ITEM, "CheckTrayMenuItem"},
    {FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_4, "CheckTrayMenuRadioItem 4"},
    {FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_3, "CheckTrayMenuRadioItem 3"},
    {FWK_CMD_SET_DEFAULT_TRAY_MENU_ITEM, "SetDefaultTrayMenuItem"},
    {FWK_CMD_SET_TRAY_ICON, "SetTrayIcon"},
    {FWK_CMD_HIDE_TRAY_ICON, "HideTrayIcon"},
    {FWK_CMD_SET_TRAY_TEXT, "SetTrayText"},
    {FWK_CMD_GET_TRAY_MENU_ITEM_TEXT, "GetTrayMenuItemText"},
    {FWK_CMD_SET_TRAY_BALLOON, "SetTrayBalloon"},
    {FWK_CMD_HIDE_TRAY_BALLOON, "HideTrayBalloon"},
    {FWK_CMD_IS_TASK_TRAY_OPERATING_MODE, "IsTaskTrayOperatingMode"},
    {FWK_CMD_GET_PLGIN_CMDLINE_STRING, "GetPlginCmdlineString"},
    {FWK_CMD_EXIT_FRAMEWORK, "ExitFramework"},
};

// name=value pairs, separated by spaces; texts quoted, handles in hex.
class FieldList {
public:
    FieldList& Text(const char* name, const char* value) {
        return Add(name, std::string("\"") + value + "\"");
    }
    FieldList& Number(const char* name, long long value) { return Add(name, std::to_string(value)); }
    FieldList& Handle(const char* name, const void* value) {
        char text[24];
        std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(value)));
        return Add(name, text);
    }
    FieldList& Add(const char* name, const std::string& value) {
        if (!m_text.empty()) m_text += ' ';
        m_text += name;
        m_text += '=';
        m_text += value;
        return *this;
    }
    operator std::string() const { return m_text; }

private:
    std::string m_text;
};

std::string FormatExtra(const BalloonExtraData* extra) {
    if (extra == nullptr) return "none";
    const size_t strings = extra->strings != nullptr ? extra->strings->last - extra->strings->first : 0;
    return "strings:" + std::to_string(strings) + ",block:" + std::to_string(extra->dataBlockSize);
}

std::string FormatBalloon(WPARAM wParam) {
    const auto* record = reinterpret_cast<const CBalloonDataObject*>(wParam);
    if (record == nullptr) return "record=none";
    const BalloonRecord& data = record->m_data;
    return FieldList()
        .Text("text1", data.text1)
        .Text("text2", data.text2)
        .Number("valueA", data.valueA)
        .Number("valueB", data.valueB)
        .Number("valueC", data.valueC)
        .Number("valueD", data.valueD)
        .Number("flagE", data.flagE)
        .Number("flagF", data.flagF)
        .Number("flagG", data.flagG)
        .Number("valueH", static_cast<long long>(data.valueH))
        .Add("extra", FormatExtra(data.extra));
}
}  // namespace

std::string FrameworkCommandName(UINT command) {
    for (const CommandName& entry : COMMAND_NAMES) {
        if (entry.command == command) return entry.name;
    }
    return "command " + std::to_string(command);
}

std::string FrameworkResultName(FrameworkResult result) {
    switch (result) {
        case FWK_S_SUCCESS: return "FWK_S_SUCCESS";
        case FWK_E_FAIL: return "FWK_E_FAIL";
        case FWK_E_BUFFER_TOO_SMALL: return "FWK_E_BUFFER_TOO_SMALL";
        case FWK_E_STRING_TOO_LONG: return "FWK_E_STRING_TOO_LONG";
    }
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", result);
    return text;
}

std::string FormatRequestFields(CFrameworkAccess& a, UINT command, WPARAM wParam) {
    switch (command) {
        case FWK_CMD_INSERT_MENU_ITEM:
        case FWK_CMD_INSERT_TRAY_MENU_ITEM_4:
            return FieldList()
                .Text("menu", a.GetMenuName())
                .Text("text", a.GetItemText())
                .Number("id", a.GetItemId())
                .Number("position", a.GetPosition());
        case FWK_CMD_INSERT_TRAY_MENU_ITEM_2:
        case FWK_CMD_RENAME_MENU_ITEM:
        case FWK_CMD_RENAME_TRAY_MENU_ITEM:
            return FieldList().Number("id", a.GetItemId()).Text("text", a.GetItemText());
        case FWK_CMD_INSERT_TRAY_EXIT_MENU_ITEM:
            return FieldList()
                .Text("text", a.GetItemText())
                .Number("id", a.GetItemId())
                .Number("position", a.GetPosition())
                .Number("value", a.GetExitItemValue());
        case FWK_CMD_DELETE_MENU_ITEM_2:
        case FWK_CMD_DELETE_TRAY_MENU_ITEM_2:
            return FieldList().Text("menu", a.GetMenuName()).Number("position", a.GetPosition());
        case FWK_CMD_ENABLE_TRAY_MENU_ITEM_3:
            return FieldList()
                .Text("menu", a.GetMenuName())
                .Number("position", a.GetPosition())
                .Number("enable", a.GetEnableFlag());
        case FWK_CMD_DELETE_MENU_ITEM_1:
        case FWK_CMD_DELETE_TRAY_MENU_ITEM_1:
        case FWK_CMD_SET_DEFAULT_TRAY_MENU_ITEM:
        case FWK_CMD_GET_TRAY_MENU_ITEM_TEXT:
            return FieldList().Number("id", a.GetItemId());
        case FWK_CMD_ENABLE_MENU_ITEM:
        case FWK_CMD_ENABLE_TRAY_MENU_ITEM_2:
            return FieldList().Number("id", a.GetItemId()).Number("enable", a.GetEnableFlag());
        case FWK_CMD_CHECK_MENU_ITEM:
        case FWK_CMD_CHECK_TRAY_MENU_ITEM:
            return FieldList().Number("id", a.GetItemId()).Number("check", a.GetCheckFlag());
        case FWK_CMD_INSERT_SUB_MENU:
        case FWK_CMD_INSERT_TRAY_SUB_MENU:
            return FieldList()
                .Text("menu", a.GetMenuName())
                .Text("submenu", a.GetSubMenuName())
                .Number("position", a.GetPosition());
        case FWK_CMD_DELETE_SUB_MENU:
        case FWK_CMD_DELETE_TRAY_SUB_MENU:
            return FieldList().Text("menu", a.GetMenuName()).Text("submenu", a.GetSubMenuName());
        case FWK_CMD_ENABLE_SUB_MENU:
        case FWK_CMD_ENABLE_TRAY_SUB_MENU:
            return FieldList()
                .Text("menu", a.GetMenuName())
                .Text("submenu", a.GetSubMenuName())
                .Number("enable", a.GetEnableFlag());
        case FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_4:
            return FieldList()
                .Text("menu", a.GetMenuName())
                .Number("firstPosition", a.GetRadioFirstPosition())
                .Number("lastPosition", a.GetRadioLastPosition())
                .Number("checkPosition", a.GetRadioCheckPosition());
        case FWK_CMD_CHECK_TRAY_MENU_RADIO_ITEM_3:
            return FieldList()
                .Number("firstId", a.GetRadioFirstId())
                .Number("lastId", a.GetRadioLastId())
                .Number("checkId", a.GetItemId());
        case FWK_CMD_DISPLAY_STATUS: return FieldList().Text("status", a.GetStatusText());
        case FWK_CMD_SHOW_STATUS_BAR:
        case FWK_CMD_SHOW_TOOLBAR: return FieldList().Number("show", a.GetShowFlag());
        case FWK_CMD_SET_WINDOW_IN_FOREGROUND:
            return FieldList().Number("value1", a.GetForegroundValue1()).Number("value2", a.GetForegroundValue2());
        case FWK_CMD_RESIZE_WINDOW:
            return FieldList()
                .Number("width", a.GetWidth())
                .Number("height", a.GetHeight())
                .Handle("window", a.GetResizeWindow());
        case FWK_CMD_ADD_RESIZE_CONTROL: {
            int anchors[4];
            a.GetResizeControlAnchors(&anchors[0], &anchors[1], &anchors[2], &anchors[3]);
            std::ostringstream list;
            list << anchors[0] << ',' << anchors[1] << ',' << anchors[2] << ',' << anchors[3];
            return FieldList()
                .Number("id", a.GetResizeControlId())
                .Number("flag", a.GetResizeControlFlag())
                .Add("anchors", list.str());
        }
        case FWK_CMD_SET_ADAPTER: return FieldList().Number("adapter", a.GetAdapterValue());
        case FWK_CMD_SET_HOME_PLUGIN: return FieldList().Text("name", a.GetHomePluginName());
        case FWK_CMD_SET_TRAY_ICON: return FieldList().Handle("icon", a.GetTrayIcon());
        case FWK_CMD_HIDE_TRAY_ICON: return FieldList().Number("hide", a.GetHideTrayIconFlag());
        case FWK_CMD_SET_TRAY_TEXT: return FieldList().Text("tooltip", a.GetTooltipText());
        case FWK_CMD_HIDE_TRAY_BALLOON: return FieldList().Number("hide", a.GetHideBalloonFlag());
        case FWK_CMD_SET_TRAY_BALLOON: return FormatBalloon(wParam);
        default: return "";
    }
}

std::string DescribeRequest(UINT command, const std::string& fields, FrameworkResult result) {
    std::string line = FrameworkCommandName(command);
    if (!fields.empty()) line += " " + fields;
    return line + " -> " + FrameworkResultName(result);
}
