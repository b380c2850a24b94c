/*
 * Checks the command line parser from both sides: the options that it returns, and the text of the
 * Error that it throws on bad usage.
 */
#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/error.h"
#include "support/project_paths.h"

namespace tactics {
namespace {

using ::testing::HasSubstr;

// The views own no text, so whatever they point at must outlive the call; literals and kScript do.
Options Parse(std::vector<std::string_view> arguments) {
    return ParseOptions(arguments);
}

// A script that exists, for the switches that check theirs.
const std::string kScript = SourcePath("tests/app/options_test.cpp");

TEST(Options, HelpAsksForTheUsageWhateverElseIsThere) {
    // The bad switch stands before --help in one row and after it in another, so help must win in
    // either order.
    for (const std::vector<std::string_view>& arguments :
         std::vector<std::vector<std::string_view>>{
             {"--help"},
             // Help is what someone who does not yet know the switches asks for.
             {"--frames", "-1", "--help"},
             {"--help", "--nonsense"},
         }) {
        EXPECT_TRUE(Parse(arguments).isHelp) << arguments.front();
    }
    EXPECT_FALSE(Parse({"--script", kScript}).isHelp);
    EXPECT_THAT(UsageText(), HasSubstr("--help"));
}

TEST(Options, BadUsageSaysWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* says;
    };
    // The last row names a script that exists, which leaves the zero width as its only mistake.
    for (const Case& row : {
             Case{{}, "either --app or --script is needed"},
             Case{{"--helps"}, "unknown switch --helps"},
             Case{{"--script"}, "--script needs a value"},
             Case{{"--script", kScript, "--size", "0x720"}, "--size takes"},
         }) {
        try {
            // Reaching the next line means that nothing was thrown, which would otherwise pass
            // unnoticed.
            Parse(row.arguments);
            ADD_FAILURE() << row.says;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(row.says));
        }
    }
}

}  // namespace
}  // namespace tactics
