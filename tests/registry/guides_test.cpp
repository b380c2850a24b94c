/*
 * Reads the pages in docs/guides as plain text and compares them with the files and classes they
 * speak of. One test looks for each script, whole, in a fenced block of the page with the same
 * base name. The other takes table rows apart with a regular expression and looks up each class,
 * member and argument count in the reflection data.
 */
#include <fmt/core.h>

#include <filesystem>
#include <regex>

#include "platform/core/file.h"
#include "platform/core/text.h"
#include "platform/reflect/class_info.h"
#include "platform/reflect/type_info.h"
#include "support/game_test.h"
#include "support/project_paths.h"

// The guides show their scripts, which run as tests of their own, and name the arguments of the
// members they use. Both must stay what the client has.

namespace tactics {
namespace {

namespace fs = std::filesystem;

// Looks only at the folder itself, not at those below it. Sorting gives a fixed order, since a
// directory is listed in no particular one.
std::vector<fs::path> GuideFiles(std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(SourcePath("docs/guides"))) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

void ExpectShown(const fs::path& page, const fs::path& file, std::string_view language) {
    ASSERT_TRUE(fs::exists(page)) << page;
    // The closing fence follows the file's text directly, so a file must end with a line break for
    // its block to be found.
    const std::string block = fmt::format("```{}\n{}```\n", language, ReadTextFile(file.string()));
    EXPECT_NE(ReadTextFile(page.string()).find(block), std::string::npos)
        << page.filename() << " does not show " << file.filename() << " as it stands";
}

TEST(Guides, EachPageShowsItsFilesAsTheyAre) {
    const std::vector<fs::path> scripts = GuideFiles(".lua");
    ASSERT_FALSE(scripts.empty());
    for (const fs::path& script : scripts) {
        fs::path page = script;
        // replace_extension changes the path in place, which is why it works on a copy of the
        // script's path.
        ExpectShown(page.replace_extension(".md"), script, "lua");
    }
    const fs::path guides = SourcePath("docs/guides");
    ExpectShown(guides / "ui.md", guides / "app/Resources/Guide/Counter.prefab", "json");
}

/// One table row of a guide that names a member's arguments:
/// | `Game.CMgrTimer:AddRepeat(name, seconds, count, onEach, onProgress = nil, owner = nil)` | ...
/// |
struct Named {
    std::string line;
    std::string className;
    bool isStatic = false;
    std::string member;
    std::vector<std::string> arguments;
};

std::vector<Named> NamedMembers() {
    // The class name takes as many dotted parts as it can, so the last separator before the
    // bracket splits off the member: `Engine.Settings.SetInt(` gives Engine.Settings, "." and
    // SetInt. The arguments run to the first closing bracket, so a default value cannot contain
    // one.
    static const std::regex row(R"(^\| `((?:Engine|Game)(?:\.\w+)*)([.:])(\w+)\(([^)]*)\)`)");
    std::vector<Named> found;
    for (const fs::path& page : GuideFiles(".md")) {
        for (const std::string& line : Split(ReadTextFile(page.string()), '\n')) {
            std::smatch match;
            if (std::regex_search(line, match, row)) {
                Named named{page.filename().string() + ": " + line, match[1], match[2] == ".",
                            match[3]};
                if (match[4].length() > 0) {
                    for (const std::string& argument : Split(match[4].str(), ',')) {
                        named.arguments.push_back(std::string(Trim(argument)));
                    }
                }
                found.push_back(std::move(named));
            }
        }
    }
    return found;
}

class GuideMembers : public GameTest {};

TEST_F(GuideMembers, NameEveryArgumentOfAnOverload) {
    const std::vector<Named> members = NamedMembers();
    // Rows that do not fit the pattern are passed over in silence, so a changed table style could
    // leave nothing to check. This lower bound catches that.
    ASSERT_GT(members.size(), 20u);
    for (const Named& named : members) {
        SCOPED_TRACE(named.line);
        const ClassInfo* type = FindClass(named.className);
        ASSERT_NE(type, nullptr) << "no class";
        const MethodInfo* method = type->FindMethod(named.member);
        ASSERT_NE(method, nullptr) << "no such member";
        EXPECT_EQ(method->isStatic, named.isStatic) << "'.' calls on the class, ':' on an object";
        // An argument written with "=" counts as defaulted. AddRepeat(name, seconds, count,
        // onEach, onProgress = nil, owner = nil) therefore needs an overload with 6 parameters and
        // 2 defaults; their names and types are not compared.
        const size_t defaulted = std::ranges::count_if(
            named.arguments, [](const std::string& a) { return a.find('=') != std::string::npos; });
        const bool matches = std::ranges::any_of(method->overloads, [&](const FunctionInfo& f) {
            return f.signature->parameters.size() == named.arguments.size() &&
                   f.defaults.size() == defaulted;
        });
        EXPECT_TRUE(matches) << "no overload takes these " << named.arguments.size()
                             << " arguments, " << defaulted << " of them with defaults";
    }
}

}  // namespace
}  // namespace tactics
