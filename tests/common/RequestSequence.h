#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>
#include "HostRequest.h"

// One expected host request: the command, its fields as the host stand-in
// formats them (name=value pairs, texts quoted) and the result the host gave.
struct ExpectedRequest {
    UINT command;
    std::string fields;
    FrameworkResult result;
};

// Compares what the host recorded with the expected sequence, after Wine's
// ok_sequence: on a difference it lists both sequences entry by entry,
// marking each entry that differs with "!" and showing both sides.
//   EXPECT_TRUE(RequestsMatch(host.Requests(), {{33018, "tooltip=\"x\"", 0x462CA}}));
inline testing::AssertionResult RequestsMatch(const std::vector<HostRequest>& recorded,
                                              const std::vector<ExpectedRequest>& expected) {
    auto same = [](const ExpectedRequest& e, const HostRequest& r) {
        return e.command == r.command && e.fields == r.fields && e.result == r.result;
    };
    const size_t count = std::max(recorded.size(), expected.size());
    std::ostringstream listing;
    bool differs = false;
    for (size_t i = 0; i < count; ++i) {
        const std::string want = i < expected.size()
                                     ? DescribeRequest(expected[i].command, expected[i].fields, expected[i].result)
                                     : "(nothing)";
        const std::string got = i < recorded.size()
                                    ? DescribeRequest(recorded[i].command, recorded[i].fields, recorded[i].result)
                                    : "(nothing)";
        if (i < expected.size() && i < recorded.size() && same(expected[i], recorded[i])) {
            listing << "    " << i << "  " << got << '\n';
            continue;
        }
        differs = true;
        listing << "  ! " << i << "  expected: " << want << '\n' << "       recorded: " << got << '\n';
    }
    if (!differs) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "request sequence differs (expected " << expected.size() << ", recorded "
                                       << recorded.size() << "):\n"
                                       << listing.str();
}
