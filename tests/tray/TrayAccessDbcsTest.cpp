// A sub-plug-in's texts under a double-byte code page (run with
// LC_ALL=ja_JP.UTF-8, code page 932 under Wine): taken whole, relabelled or
// not, and cut by the host's fields never inside a character.
#include <gtest/gtest.h>
#include "BadTexts.h"
#include "TrayAccessRig.h"
#include "TrayTextArguments.h"

namespace {
TEST(TrayAccessDbcs, RunsUnderADoubleByteCodePage) { ASSERT_EQ(::GetACP(), 932u); }

TEST(TrayAccessDbcs, NoTextArrivesWithHalfACharacter) {
    ASSERT_EQ(::GetACP(), 932u);
    ResourceModule strings("RuvoTray.dll");
    for (const TrayTextArgument& argument : TrayTextArguments()) {
        if (argument.role == TextRole::Refused) continue;
        // Labels alone and combined; the other texts go to the host alone.
        std::vector<std::vector<UINT>> situations = {{2}};
        if (argument.role == TextRole::Label) situations.push_back({2, 1});
        for (const std::vector<UINT>& kinds : situations) {
            for (const DbcsText& row : DbcsTextsFor(argument.size)) {
                SCOPED_TRACE(testing::Message() << argument.name << ", " << kinds.size() << " loaded: " << row.name);
                TrayRig rig(kinds);

                const FrameworkResult result = argument.call(rig.Access(), row.text.c_str());

                EXPECT_TRUE(rig.HostReceivedOne(argument.command, argument.fields(row.text.substr(0, row.kept)),
                                                result));
            }
        }
    }
}
}  // namespace
