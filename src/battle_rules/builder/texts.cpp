/*
 * Takes compact texts apart, one separator at a time, and writes the values into a skill or a
 * shake series. Pieces does the splitting and reports missing fields; the readers nest it, as
 * ReadAction does with ';' and then '_' before it hands the rest to ReadShakes. Fields are written
 * as they are read, so an error leaves the earlier ones set.
 */
#include "battle_rules/builder/texts.h"

#include "battle_rules/shows/screen.h"

namespace tactics {

// The message counts from 1: asking "a_b" for index 2 reports field 3.
const std::string& Pieces::Text(int index) const {
    if (index >= Count()) {
        throw Error("field {} is missing", index + 1);
    }
    return pieces_[index];
}

const std::string& Pieces::ForLevel(int level) const {
    if (level < 1) {
        throw Error("there is no level {}", level);
    }
    // With three pieces, level 2 gives index 1, and level 5 is capped to 3, which gives index 2.
    return pieces_[std::min(level, Count()) - 1];
}

List<int> Pieces::Ints() const {
    ListStore<int> numbers(pieces_.size());
    std::ranges::transform(pieces_, numbers.begin(), ParseInt);
    return List<int>(std::move(numbers));
}

void ReadShakes(std::string_view text, ShakeDelays delays, ShakeSeries& shakes) {
    if (text == "0") {
        return;
    }
    // A camera in test mode plays shakes of its own, and needs only the first three fields; so
    // does a battle without views whose scene has such a camera.
    const bool isBrief = BattleCamera::IsInTestMode();
    const Pieces entries(text, ',');
    shakes.ResizeShakes(entries.Count());
    for (int i = 0; i < entries.Count(); ++i) {
        const Pieces shake(entries.Text(i), '_');
        const float frames =
            delays == ShakeDelays::WholeFrames ? static_cast<float>(shake.Int(0)) : shake.Float(0);
        shakes.Shake_Dlay[i] = frames / kFramesPerSecond;
        shakes.Shake_Dur[i] = shake.Float(1);
        shakes.Shake_Stg[i] = shake.Int(2);
        if (!isBrief) {
            shakes.Shake_Random[i] = shake.Int(3);
            shakes.Shake_X[i] = shake.Float(4);
            shakes.Shake_Y[i] = shake.Float(5);
            shakes.Shake_Z[i] = shake.Float(6);
        }
    }
}

void ReadAction(std::string_view text, CKQSkill& skill) {
    if (text.empty() || text == "0") {
        return;
    }
    const Pieces parts(text, ';');
    // The clip's name ends at the first '_', so it cannot contain one. "atk_12" gives the name
    // "atk" and the number 12.
    const Pieces clip(parts.Text(0), '_');
    skill.Action = clip.Text(0);
    skill.Action_Delay_FlySpeed = clip.Int(1);
    if (parts.Count() > 1) {
        ReadShakes(parts.Text(1), ShakeDelays::WholeFrames, skill);
    }
}

// Fills two parallel arrays: "12_0.4,20_0.6" gives delays of 12 and 20 frames, turned into
// seconds, and the numbers 0.4 and 0.6.
void ReadShowDelays(std::string_view text, CKQSkill& skill) {
    const Pieces entries(text, ',');
    skill.Show_Delay = Array<float>::OfLength(entries.Count());
    skill.Show_Number = Array<float>::OfLength(entries.Count());
    for (int i = 0; i < entries.Count(); ++i) {
        const Pieces entry(entries.Text(i), '_');
        skill.Show_Delay[i] = static_cast<float>(entry.Int(0)) / kFramesPerSecond;
        skill.Show_Number[i] = entry.Float(1);
    }
}

void ReadHitTransfer(std::string_view text, CKQSkill& skill) {
    if (text == "0") {
        return;
    }
    skill.BeHitTrans = true;
    // "[5&10]_301" becomes "5&10]301" and splits into "5&10" and "301". At level 2 the count is 10
    // and the skill id 301.
    const Pieces parts(ReplaceAll(ReplaceAll(text, "[", ""), "_", ""), ']');
    skill.BeHit_Cout = ParseInt(Pieces(parts.Text(0), '&').ForLevel(skill.m_RealLV));
    skill.BeHit_SkillId = parts.Int(1);
}

float ReadLevelValue(std::string_view text, int level) {
    if (!text.starts_with('[')) {
        return ParseFloat(text);
    }
    // Drops the first and last characters: "[10&20&30]" has ten, so eight remain, and level 2
    // reads 20. The max keeps a lone "[" from asking for a negative length.
    const std::string_view inside = Characters(text, 1, std::max(CharacterCount(text) - 2, 0));
    return ParseFloat(Pieces(inside, '&').ForLevel(level));
}

}  // namespace tactics
