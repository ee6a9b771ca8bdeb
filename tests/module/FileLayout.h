#pragma once
#include <string>
#include <vector>

// Files copied into a folder for one test. RemoveAll takes them away again
// with every folder made for them; a file still loaded as a library cannot go.
class FileLayout {
public:
    // root ends in a backslash.
    explicit FileLayout(std::string root);
    ~FileLayout();
    FileLayout(const FileLayout&) = delete;
    FileLayout& operator=(const FileLayout&) = delete;

    const std::string& Root() const { return m_root; }
    // Copies source to Root() + relative, making the folders on the way.
    bool Place(const std::string& source, const std::string& relative);
    bool RemoveAll();

private:
    bool MakeFolder(const std::string& folder);

    std::string m_root;
    std::vector<std::string> m_files;
    std::vector<std::string> m_folders;  // in the order made
};

// Makes a folder the current one for the life of the object.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    char m_previous[260] = {};
};

// A new folder of this process under the temporary folder, named after tag.
std::string ScratchRoot(const char* tag);
// The program's own folder, where the built libraries lie.
std::string TestFolder();
// "\Kovra\Cordavel\" under the common program files folder.
std::string CommonFolder();
// The file a loaded module was mapped from; empty when none is loaded.
std::string LoadedFrom(const char* moduleName);
// The process's DLL directory; empty when none is set.
std::string DllDirectory();
// Paths name the same file regardless of case.
bool SamePath(const std::string& a, const std::string& b);
// Frees a library until it is no longer in the process.
void Unload(const char* moduleName);
