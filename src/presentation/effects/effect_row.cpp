/*
 * Turns the raw texts of an effect row into typed fields and asks the table to cache the template
 * that the row names. CreatCEffectData copies its arguments as they come and then runs Analysis,
 * which splits and converts the texts; position, angle and size are read alike for both readings,
 * while the rest depends on `animated_type`. The helpers at the top throw an Error naming the
 * field and its text, so a bad row fails while it is being made. CreatGameObject comes after
 * parsing, because TemplateName reads a field that Analysis fills in reading 2.
 */
#include "presentation/effects/effect_row.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "presentation/effects/effect_table.h"

namespace tactics {

namespace {

// The tables write "nothing here" either as an empty text or as "0"; both count as none.
bool IsNone(const std::string& text) {
    return text.empty() || text == "0";
}

float FloatOf(const std::string& text, const char* field) {
    if (const auto value = TryParseFloat(text)) {
        return *value;
    }
    throw Error("the effect row's {} \"{}\" is not a number", field, text);
}

int IntOf(const std::string& text, const char* field) {
    if (const auto value = TryParseInt(text)) {
        return *value;
    }
    throw Error("the effect row's {} \"{}\" is not a whole number", field, text);
}

// Checks a minimum only: surplus parts pass and are left to the caller. It must run before the
// parts are indexed.
void NeedParts(const std::vector<std::string>& parts, size_t count, const char* field,
               const std::string& text) {
    if (parts.size() < count) {
        throw Error("the effect row's {} \"{}\" needs {} parts", field, text, count);
    }
}

// Splits on underscores because the comma already separates the two lists in `type`: "0.5_1.2"
// gives 0.5 and 1.2.
Array<float> TimesOf(const std::string& text) {
    Array<float> times = Array<float>::OfLength(0);
    for (const std::string& piece : Split(text, '_')) {
        times.Add(FloatOf(piece, "type"));
    }
    return times;
}

}  // namespace

Ref<CEffectData> CEffectData::CreatCEffectData(
    int id, int animated_type, float endtime, std::string EffectName, std::string type, int subtype,
    std::string animation, int sound_delay, std::string sound, int delay,
    std::string starting_point, std::string starting_position, std::string end_object,
    std::string endpoint, std::string end_position, int trajectory, int effect_type,
    int Flyingspeed, std::string angle, int speed, std::string size, int exposure) {
    const Ref<CEffectData> row = New<CEffectData>();
    row->id = id;
    row->animated_type = animated_type;
    row->endtime = endtime;
    row->EffectName = std::move(EffectName);
    row->type = std::move(type);
    row->subtype = subtype;
    row->animation = std::move(animation);
    row->sound_delay = sound_delay;
    row->sound = std::move(sound);
    row->delay = delay;
    row->starting_point = std::move(starting_point);
    row->starting_position = std::move(starting_position);
    row->end_object = std::move(end_object);
    row->endpoint = std::move(endpoint);
    row->end_position = std::move(end_position);
    row->trajectory = trajectory;
    row->effect_type = effect_type;
    row->Flyingspeed = Flyingspeed;
    row->angle = std::move(angle);
    row->speed = speed;
    row->size = std::move(size);
    row->exposure = exposure;
    // Needs the texts above to be in place. If it throws, the half-filled row is never returned.
    row->Analysis();
    return row;
}

void CEffectData::Analysis() {
    const auto start = Split(starting_position, ',');
    // A single part is a bone name, unless it is "0" or empty. Anything else must be three
    // numbers, so a lone "0" ends in the error below, not in a bone called "0".
    if (start.size() == 1 && !IsNone(start[0])) {
        Bone = start[0];
    } else {
        NeedParts(start, 3, "starting_position", starting_position);
        StartOffset_X = FloatOf(start[0], "starting_position");
        StartOffset_Y = FloatOf(start[1], "starting_position");
        StartOffset_Z = FloatOf(start[2], "starting_position");
    }

    const auto end = Split(end_position, ',');
    // A single part is ignored and the end offsets stay 0; two parts are an error. "0,1.5,0,40"
    // gives a Y offset of 1.5 and a `Flyingspeed_X` of 40, which is 0.4 s.
    if (end.size() >= 2) {
        NeedParts(end, 3, "end_position", end_position);
        EndOffset_X = FloatOf(end[0], "end_position");
        EndOffset_Y = FloatOf(end[1], "end_position");
        EndOffset_Z = FloatOf(end[2], "end_position");
        if (end.size() >= 4) {
            Flyingspeed_X = IntOf(end[3], "end_position");
        }
    }

    const auto angles = Split(angle, ',');
    if (angles.size() >= 3) {
        Angle_X = FloatOf(angles[0], "angle");
        Angle_Y = FloatOf(angles[1], "angle");
        Angle_Z = FloatOf(angles[2], "angle");
    } else {
        // With fewer than three parts only the first counts, as a turn about Z: "45" gives (0, 0,
        // 45).
        Angle_X = Angle_Y = 0;
        Angle_Z = FloatOf(angles[0], "angle");
    }

    const auto zoom = Split(size, ',');
    NeedParts(zoom, 2, "size", size);
    Zoom_X = FloatOf(zoom[0], "size");
    Zoom_Y = FloatOf(zoom[1], "size");

    // From here the same texts mean different things: `starting_point`, `endpoint` and
    // `end_object` are fractional delays in reading 2 but whole-number selectors in reading 1.
    // Another `animated_type` leaves these fields at their defaults.
    if (animated_type == 2) {
        const auto timings = Split(type, ',');
        // "0.5_1,2" gives the video times 0.5 and 1 and the 3D time 2. Without a comma both lists
        // keep their defaults.
        if (timings.size() >= 2) {
            Ex_VideoTime = TimesOf(timings[0]);
            Ex_Q3dTime = TimesOf(timings[1]);
        }
        if (IsNone(animation)) {
            // "0" and not an empty text, since CreatGameObject skips caching only for "0".
            Ex_Q3DEffectName = Ex_VFXCamera = Ex_AtkPos = Ex_HitPos = "0";
        } else {
            const auto names = Split(animation, ';');
            NeedParts(names, 4, "animation", animation);
            Ex_Q3DEffectName = names[0];
            Ex_VFXCamera = names[1];
            Ex_AtkPos = names[2];
            Ex_HitPos = names[3];
            // The fifth and sixth parts are optional; without them the delay and `Ex_ShowBG` stay
            // 0.
            if (names.size() >= 5) {
                Ex_AtkAniDelay = FloatOf(names[4], "animation");
            }
            if (names.size() >= 6) {
                Ex_ShowBG = IntOf(names[5], "animation");
            }
        }
        Ex_HitRoleShowDelay = FloatOf(end_object, "end_object");
        Ex_HitDelay = FloatOf(starting_point, "starting_point");
        Ex_HitRoleHideDelay = FloatOf(endpoint, "endpoint");
    } else if (animated_type == 1) {
        Nm_EffType = IntOf(type, "type");
        Nm_StartType = IntOf(starting_point, "starting_point");
        Nm_EndOffsetType = IntOf(endpoint, "endpoint");
        Nm_EndType = IntOf(end_object, "end_object");
        if (!IsNone(animation)) {
            const auto flash = Split(animation, ',');
            NeedParts(flash, 2, "animation", animation);
            Black_StartTime = FloatOf(flash[0], "animation");
            Black_StayTime = FloatOf(flash[1], "animation");
            // The text is used up: "0.2,0.5" has become a flash at 0.2 s that stays 0.5 s. Reading
            // as none from now on, it lets Analysis run again without touching those times.
            animation = "0";
        }
    }
}

// The template is cached before the callback, so whoever is called back can rely on it. An error
// while caching leaves `cell` uncalled.
void CEffectData::CreatGameObject(const std::function<void(int)>& cell) const {
    const std::string& name = TemplateName();
    if (name != "0") {
        CKQEffectShowMgr::CacheTemplate(animated_type, name);
    }
    if (cell) {
        cell(id);
    }
}

}  // namespace tactics
