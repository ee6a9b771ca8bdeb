#include "CombinedTrayCases.h"
#include "DemoTrayView.h"
#include "HostTray.h"

namespace {
// Short forms for the rows' sample lists. A list gives the order of registration, not of starting:
// {PAN, WIMAX, WIFI} registers PAN first and still expects the same text as {WIFI, WIMAX, PAN}.
const PluginType WIFI = PLUGIN_TYPE_WIFI;
const PluginType WIMAX = PLUGIN_TYPE_WIMAX;
const PluginType PAN = PLUGIN_TYPE_PAN;

// The PAN sample starts last and, while the active radio is WiFi, owns the
// icon too; the WiMAX sample's 36110 goes to position 8, before "Connect
// WiFi" once the PAN entry shifts the top level by one.
const char kAllThree[] =
    "icon: PAN\n"
    "tooltip: \"PAN: radio off\"\n"
    "menu:\n"
    "    Configure WiFi [34786] (default)\n"
    "    Configure WiMAX [36010]\n"
    "    Configure Ostrel Technology [38010]\n"
    "    ----\n"
    "    Turn Wireless On/Off >\n"
    "        WiFi On [34787]\n"
    "        WiFi On, 802.11a Off [34789]\n"
    "        WiMAX On [36101]\n"
    "        WiFi and WiMAX On [40110]\n"
    "        ----\n"
    "        WiFi and WiMAX Off [40111]\n"
    "    ----\n"
    "    Show Status >\n"
    "        WiFi Status Only [40112]\n"
    "        WiMAX Status Only [40113]\n"
    "        Ostrel Status Only [40114]\n"
    "        ----\n"
    "[x]     Automatic [40115]\n"
    "    ----\n"
    "    WiMAX Network Info [36110]\n"
    "    Connect WiFi >\n"
    "        Home Network [34800]\n"
    "    Connect WiMAX >\n"
    "        Home Operator [36120]\n"
    "        Disconnect WiMAX [36104]\n"
    "    ----\n"
    "    Ostrel Technology >\n"
    "        Enable [38101]\n"
    "        Disable [38102]\n"
    "    WiFi Diagnostics [34827]\n"
    "    Manage Profiles... [34792]\n"
    "    Activate WiMAX [36103]\n"
    "    Ostrel Devices... [38020]\n"
    "    Pair a Device... [38021]\n";
}  // namespace

// With this text all three samples lose "WiFi and WiMAX On" [40110], so radioCount is 5 instead of
// 6 while topLevelCount stays 13. A const at namespace scope is private to its source unless
// declared extern, so the header's declaration has to come first for other sources to link to it.
const char kCombinedAdapterText[] = "Kovra Velquist 6250 Combo";

const std::vector<CombinedTrayCase> kCombinedTrayCases = {
    {"WiFi and WiMAX", {{WIFI, WIMAX}, ""}, 10, 6,
     "icon: WiFi\n"
     "tooltip: \"WiFi: radio off\"\n"
     "menu:\n"
     "    Configure WiFi [34786] (default)\n"
     "    Configure WiMAX [36010]\n"
     "    ----\n"
     "    Turn Wireless On/Off >\n"
     "        WiFi On [34787]\n"
     "        WiFi On, 802.11a Off [34789]\n"
     "        WiMAX On [36101]\n"
     "        WiFi and WiMAX On [40110]\n"
     "        ----\n"
     "        WiFi and WiMAX Off [40111]\n"
     "    ----\n"
     "    Show Status >\n"
     "        WiFi Status Only [40112]\n"
     "        WiMAX Status Only [40113]\n"
     "        ----\n"
     "[x]     Automatic [40115]\n"
     "    ----\n"
     "    Connect WiFi >\n"
     "        Home Network [34800]\n"
     "    WiMAX Network Info [36110]\n"
     "    Connect WiMAX >\n"
     "        Home Operator [36120]\n"
     "        Disconnect WiMAX [36104]\n"
     "    WiFi Diagnostics [34827]\n"
     "    Manage Profiles... [34792]\n"
     "    Activate WiMAX [36103]\n"},
    {"WiFi, WiMAX and PAN", {{WIFI, WIMAX, PAN}, ""}, 13, 6, kAllThree},
    // Started WiFi, WiMAX, PAN all the same: the same tray.
    {"PAN, WiMAX and WiFi in the registry", {{PAN, WIMAX, WIFI}, ""}, 13, 6, kAllThree},
    // No WiFi: the WiMAX radio is shown, and 36110 goes to position 7.
    {"WiMAX and PAN", {{WIMAX, PAN}, ""}, 10, 5,
     "icon: WiMAX\n"
     "tooltip: \"WiMAX: radio off\"\n"
     "menu:\n"
     "    Configure WiMAX [36010] (default)\n"
     "    Configure Ostrel Technology [38010]\n"
     "    ----\n"
     "    Turn Wireless On/Off >\n"
     "        WiFi On [34787]\n"
     "        WiMAX On [36101]\n"
     "        WiFi and WiMAX On [40110]\n"
     "        ----\n"
     "        WiFi and WiMAX Off [40111]\n"
     "    ----\n"
     "    Show Status >\n"
     "        WiMAX Status Only [40113]\n"
     "        Ostrel Status Only [40114]\n"
     "        ----\n"
     "[x]     Automatic [40115]\n"
     "    ----\n"
     "    WiMAX Network Info [36110]\n"
     "    Connect WiMAX >\n"
     "        Home Operator [36120]\n"
     "        Disconnect WiMAX [36104]\n"
     "    ----\n"
     "    Ostrel Technology >\n"
     "        Enable [38101]\n"
     "        Disable [38102]\n"
     "    Activate WiMAX [36103]\n"
     "    Ostrel Devices... [38020]\n"
     "    Pair a Device... [38021]\n"},
    // No WiMAX sample to ask: the adapter stays a combined one, so "WiFi and
    // WiMAX On" goes again.
    {"WiFi and PAN", {{WIFI, PAN}, ""}, 11, 4,
     "icon: PAN\n"
     "tooltip: \"PAN: radio off\"\n"
     "menu:\n"
     "    Configure WiFi [34786] (default)\n"
     "    Configure Ostrel Technology [38010]\n"
     "    ----\n"
     "    Turn Wireless On/Off >\n"
     "        WiFi On [34787]\n"
     "        WiFi On, 802.11a Off [34789]\n"
     "        ----\n"
     "        WiFi and WiMAX Off [40111]\n"
     "    ----\n"
     "    Show Status >\n"
     "        WiFi Status Only [40112]\n"
     "        Ostrel Status Only [40114]\n"
     "        ----\n"
     "[x]     Automatic [40115]\n"
     "    ----\n"
     "    Connect WiFi >\n"
     "        Home Network [34800]\n"
     "    ----\n"
     "    Ostrel Technology >\n"
     "        Enable [38101]\n"
     "        Disable [38102]\n"
     "    WiFi Diagnostics [34827]\n"
     "    Manage Profiles... [34792]\n"
     "    Ostrel Devices... [38020]\n"
     "    Pair a Device... [38021]\n"},
    {"WiFi, WiMAX and PAN on a combined adapter", {{WIFI, WIMAX, PAN}, kCombinedAdapterText}, 13, 5,
     "icon: PAN\n"
     "tooltip: \"PAN: radio off\"\n"
     "menu:\n"
     "    Configure WiFi [34786] (default)\n"
     "    Configure WiMAX [36010]\n"
     "    Configure Ostrel Technology [38010]\n"
     "    ----\n"
     "    Turn Wireless On/Off >\n"
     "        WiFi On [34787]\n"
     "        WiFi On, 802.11a Off [34789]\n"
     "        WiMAX On [36101]\n"
     "        ----\n"
     "        WiFi and WiMAX Off [40111]\n"
     "    ----\n"
     "    Show Status >\n"
     "        WiFi Status Only [40112]\n"
     "        WiMAX Status Only [40113]\n"
     "        Ostrel Status Only [40114]\n"
     "        ----\n"
     "[x]     Automatic [40115]\n"
     "    ----\n"
     "    WiMAX Network Info [36110]\n"
     "    Connect WiFi >\n"
     "        Home Network [34800]\n"
     "    Connect WiMAX >\n"
     "        Home Operator [36120]\n"
     "        Disconnect WiMAX [36104]\n"
     "    ----\n"
     "    Ostrel Technology >\n"
     "        Enable [38101]\n"
     "        Disable [38102]\n"
     "    WiFi Diagnostics [34827]\n"
     "    Manage Profiles... [34792]\n"
     "    Activate WiMAX [36103]\n"
     "    Ostrel Devices... [38020]\n"
     "    Pair a Device... [38021]\n"},
    // Alone, a sample's tray is its own: nothing combined, nothing relabelled.
    {"WiFi alone", {{WIFI}, ""}, 0, 0,
     "icon: WiFi\n"
     "tooltip: \"WiFi: radio off\"\n"
     "menu:\n"
     "    Connect to Profile >\n"
     "        Home Network [34800]\n"
     "    WiFi On, 802.11a Off [34789]\n"
     "    WiFi Diagnostics [34827]\n"
     "    Manage Profiles... [34792]\n"},
    {"WiMAX alone", {{WIMAX}, ""}, 0, 0,
     "icon: WiMAX\n"
     "tooltip: \"WiMAX: radio off\"\n"
     "menu:\n"
     "    WiMAX Network Info [36110]\n"
     "    Connect >\n"
     "        Home Operator [36120]\n"
     "        Disconnect [36104]\n"
     "    Activate [36103]\n"},
};

std::string ShownTray(const CHostTray& tray) {
    const std::string shown = ShowDemoTray(tray);
    // A tray without an icon is settled here, so SampleIconOwner is asked only about an icon that
    // exists.
    std::string owner = tray.Icon() == nullptr ? "none" : SampleIconOwner(tray.Icon());
    // An empty name means that the icon is none of the samples'; "?" keeps that apart from "none".
    if (owner.empty()) owner = "?";
    // Added last, so it can follow any of the answers, as in "WiFi (hidden)" or "none (hidden)".
    if (tray.IconHidden()) owner += " (hidden)";
    // The text is cut at its first newline, which stays and ends the new icon line. There must be
    // one: without it find gives npos and substr throws std::out_of_range.
    return "icon: " + owner + shown.substr(shown.find('\n'));
}
