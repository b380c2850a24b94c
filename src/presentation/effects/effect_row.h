#pragma once

#include <functional>
#include <string>

#include "platform/core/list.h"
#include "platform/core/record.h"

namespace tactics {

/// One row of the battle's effect table, as the scripts hand it in, with its texts parsed. Reading
/// 1 (`animated_type` 1) is an ordinary effect, reading 2 an EX effect; the texts mean different
/// things in the two. Integer times count thirtieths of a second, `Flyingspeed_X` hundredths;
/// offsets are battle units, before the battle's scale is applied; angles are degrees.
class CEffectData : public Record {
public:
    // Given.
    int id = 0;
    int animated_type = 0;  // 1 normal, 2 EX
    float endtime = 0;      // seconds a non-flying effect lives
    std::string EffectName;
    std::string type;  // reading 1: the time type; reading 2: the EX timings
    int subtype = 0;   // 0 ordinary; otherwise the buff kind, 1 also a stun
    std::string animation;
    // Parsed: the black flash of reading 1, in seconds; -1 for none.
    float Black_StartTime = -1;
    float Black_StayTime = -1;
    int sound_delay = 0;
    std::string sound;
    int delay = 0;
    std::string starting_point;
    std::string starting_position;  // a bone name, or x,y,z
    std::string end_object;
    std::string endpoint;
    std::string end_position;  // x,y,z[,flight time]
    int trajectory = 0;        // 0 none, 1 straight with spin, 2 arc, 3 straight, 4 sine
    int effect_type = 0;       // 0 once, else loops
    int Flyingspeed = 0;
    // Parsed.
    int Flyingspeed_X = 0;  // flight time in hundredths of a second
    std::string angle;
    int speed = 0;  // mirror mode: 1 or more turns the effect, 0 or less mirrors its X scale
    std::string size;
    int exposure = 0;  // 1: once per target in the turn's main list

    // Parsed.
    int Nm_EffType = 0;    // EffectTimeType
    int Nm_StartType = 0;  // 0 attacker, 1 hit unit, else the origin
    int Nm_starting_position = 0;
    int Nm_EndType = 0;
    int Nm_EndOffsetType = 0;  // 0 lower, 1 middle, 2 top point, else the figure's own
    std::string Ex_Q3DEffectName;
    std::string Ex_VFXCamera;
    std::string Ex_AtkPos;
    float Ex_AtkAniDelay = 0;
    std::string Ex_HitPos;
    Array<float> Ex_VideoTime;
    Array<float> Ex_Q3dTime;
    float Ex_HitDelay = 0;
    float Ex_HitRoleShowDelay = 0;
    float Ex_HitRoleHideDelay = 0;
    int Ex_ShowBG = 0;
    float StartOffset_X = 0, StartOffset_Y = 0, StartOffset_Z = 0;
    float EndOffset_X = 0, EndOffset_Y = 0, EndOffset_Z = 0;
    float Angle_X = 0, Angle_Y = 0, Angle_Z = 0;
    float Zoom_X = 0, Zoom_Y = 0;
    std::string Bone = "0";

    /// A parsed row; a text that does not parse is an error, and no row is made.
    static Ref<CEffectData> CreatCEffectData(
        int id, int animated_type, float endtime, std::string EffectName, std::string type,
        int subtype, std::string animation, int sound_delay, std::string sound, int delay,
        std::string starting_point, std::string starting_position, std::string end_object,
        std::string endpoint, std::string end_position, int trajectory, int effect_type,
        int Flyingspeed, std::string angle, int speed, std::string size, int exposure);

    /// Fills the parsed fields from the given texts.
    void Analysis();
    /// Caches the row's template unless its name is "0" or cached already, then calls `cell(id)`.
    void CreatGameObject(const std::function<void(int)>& cell) const;

    /// The template that the row shows: its EX 3D effect in reading 2.
    const std::string& TemplateName() const {
        return animated_type == 2 ? Ex_Q3DEffectName : EffectName;
    }
};

}  // namespace tactics
