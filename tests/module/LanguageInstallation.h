#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "FileLayout.h"

// A scratch "CommonDir" with language libraries in it (copies of the German
// one under the name of any code). Restores the module's resource handle and
// unloads what a test loaded.
class LanguageInstallation : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Places LangResources\<code>\Ozny<code>.dll under Root() and names
    // Root() as "CommonDir".
    void Install(const std::string& code);
    const std::string& Root() const { return m_common.Root(); }
    // Where Install puts the library of a code.
    std::string LibraryPath(const std::string& code) const;

    HINSTANCE m_ownResources = nullptr;
    FileLayout m_common{ScratchRoot("common")};

private:
    std::vector<std::string> m_codes;
};

// Tests that need the German user interface and system (LC_ALL=de_DE.UTF-8).
class GermanInstallation : public LanguageInstallation {
protected:
    void SetUp() override;
};

// A string of a module's resources, read as the module reads its labels.
std::string LoadAnsiString(HINSTANCE module, UINT id);
