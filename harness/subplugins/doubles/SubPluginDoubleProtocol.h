#pragma once
#include <windows.h>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

// How a test drives the sub-plug-in doubles and reads what happened to them.
// Both live in the (per test process) registry under HKCU kRootKey:
//
// - Configuration: a subkey named after the double's own file name, lower
//   case (a test copies the double under the names it needs), with
//     "Name"      (REG_SZ) the text GetPluginName answers; without it, the
//                 file name without its extension;
//     "Behaviour" (REG_SZ) "NullFactory": CreatePlugin answers NULL;
//                 "SilentName": GetPluginName writes nothing;
//                 "Refuses": Initialize and Shutdown answer false;
//                 "RequestsInShutdown": Shutdown first makes requests through
//                 the access object it is given, each answer logged as the
//                 event "request <operation>=<answer in hex>";
//                 "CombinedAdapter": GetPluginInfo(1) answers the name of a
//                 combined WiFi/WiMAX adapter, each call logged as the event
//                 "GetPluginInfo(<id>)"; Create logs the radio submenu's item
//                 count that the coexistence object holds then, as the event
//                 "radio count <n>";
//                 "Quiet" (read once, with the name, as the library loads):
//                 logs nothing, its unload neither, and reads nothing more;
//                 answers as a double that behaves;
//                 missing or anything else: the double behaves.
// - Event log: value "Events" (REG_SZ) of kRootKey, one line per event,
//   "<file name>:<event>", appended in the order things happened. Tests add
//   events of their own (such as an access object's destruction) to see the
//   order across objects.
namespace subplugin_double {

constexpr char kRootKey[] = "Software\\RuvoTest\\SubPluginDouble";
constexpr char kEventsValue[] = "Events";
constexpr char kNameValue[] = "Name";
constexpr char kBehaviourValue[] = "Behaviour";
constexpr char kNullFactory[] = "NullFactory";
constexpr char kSilentName[] = "SilentName";
constexpr char kRefuses[] = "Refuses";
constexpr char kRequestsInShutdown[] = "RequestsInShutdown";
constexpr char kCombinedAdapter[] = "CombinedAdapter";
constexpr char kQuiet[] = "Quiet";

inline std::string ReadText(const std::string& key, const char* value) {
    DWORD size = 0;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
            ERROR_SUCCESS ||
        size == 0) {
        return std::string();
    }
    std::string text(size, '\0');
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_SZ, nullptr, &text[0], &size) !=
        ERROR_SUCCESS) {
        return std::string();
    }
    text.resize(size > 0 ? size - 1 : 0);
    return text;
}

inline bool HasValue(const std::string& key, const char* value) {
    return RegGetValueA(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_SZ, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

inline void WriteText(const std::string& key, const char* value, const std::string& text) {
    RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), value, REG_SZ, text.c_str(),
                    static_cast<DWORD>(text.size() + 1));
}

inline std::string Lower(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// The last component of a path. Walks whole characters: in a double-byte
// code page a trail byte can equal '\\'.
inline std::string FileNameOf(const std::string& path) {
    size_t start = 0;
    for (size_t i = 0; i < path.size();) {
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i])) && i + 1 < path.size()) {
            i += 2;
            continue;
        }
        if (path[i] == '\\') start = i + 1;
        ++i;
    }
    return path.substr(start);
}

inline std::string ConfigKey(const std::string& fileName) {
    return std::string(kRootKey) + "\\" + Lower(fileName);
}

// A pointer argument as the events show it.
inline std::string PointerText(const void* pointer) {
    if (pointer == nullptr) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

// source: a file name or path (its file name is used), or a test's own tag.
inline void AppendEvent(const std::string& source, const std::string& event) {
    WriteText(kRootKey, kEventsValue,
              ReadText(kRootKey, kEventsValue) + Lower(FileNameOf(source)) + ":" + event + "\n");
}

inline std::vector<std::string> Events() {
    std::vector<std::string> events;
    const std::string log = ReadText(kRootKey, kEventsValue);
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
        events.push_back(log.substr(start, end - start));
    }
    return events;
}

inline void ClearEvents() {
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kRootKey, kEventsValue);
}

// The events of the library at path (or of a tag), without the prefix.
inline std::vector<std::string> EventsOf(const std::string& source) {
    std::vector<std::string> events;
    const std::string prefix = Lower(FileNameOf(source)) + ":";
    for (const std::string& event : Events()) {
        if (event.compare(0, prefix.size(), prefix) == 0) events.push_back(event.substr(prefix.size()));
    }
    return events;
}

// Test side: how the double installed at path behaves; NULL keeps the
// default.
inline void Configure(const std::string& path, const char* behaviour, const char* name) {
    const std::string key = ConfigKey(FileNameOf(path));
    RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
    if (behaviour != nullptr) WriteText(key, kBehaviourValue, behaviour);
    if (name != nullptr) WriteText(key, kNameValue, name);
}

}  // namespace subplugin_double
