#pragma once

#include "battle_rules/skills/skill.h"
#include "platform/core/error.h"

// Readers of the builder's compact texts. In most of them "0" stands for nothing.

namespace tactics {

/// Runs `read` on a text that a script passed. An error then names the argument and the text.
template <class Read>
auto ReadArgument(std::string_view argument, const OptionalText& text, const Read& read) {
    if (!text) {
        throw Error("{}: the text is absent", argument);
    }
    try {
        return read(*text);
    } catch (const Error& error) {
        throw Error("{} \"{}\": {}", argument, *text, error.what());
    }
}

inline bool IsGiven(const OptionalText& text) {
    return text && *text != "0";
}

/// The pieces of a text. Asking for one that is not there is an error.
class Pieces {
public:
    Pieces(std::string_view text, char separator) : pieces_(Split(text, separator)) {}

    int Count() const { return static_cast<int>(pieces_.size()); }
    const std::string& Text(int index) const;
    int Int(int index) const { return ParseInt(Text(index)); }
    float Float(int index) const { return ParseFloat(Text(index)); }
    /// Levels count from 1, and the last piece serves all higher ones.
    const std::string& ForLevel(int level) const;
    List<int> Ints() const;

private:
    std::vector<std::string> pieces_;
};

enum class ShakeDelays { WholeFrames, AnyFrames };

void ReadShakes(std::string_view text, ShakeDelays delays, ShakeSeries& shakes);
void ReadAction(std::string_view text, CKQSkill& skill);
void ReadShowDelays(std::string_view text, CKQSkill& skill);
void ReadHitTransfer(std::string_view text, CKQSkill& skill);
float ReadLevelValue(std::string_view text, int level);

}  // namespace tactics
