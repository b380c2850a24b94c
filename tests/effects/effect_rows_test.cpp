/*
 * Builds effect rows from texts and checks the numbers and names read from them. Parsed hands a
 * RowSpec to the factory, so a test sets just the texts it is about and leaves the rest at
 * defaults that parse. The same columns have two readings: in a row of kind 2 the type, animation
 * and anchor texts hold timings and names, otherwise numbers and flash times. Texts that fit
 * neither reading throw instead of falling back to a default.
 */
#include "effects/effects_fixture.h"

namespace tactics {
namespace {

// The arguments go by position and many neighbours share a type, so two swapped fields could still
// compile and end up in the wrong column.
Ref<CEffectData> Parsed(const RowSpec& r) {
    return CEffectData::CreatCEffectData(
        r.id, r.kind, r.endtime, r.name, r.type, r.subtype, r.animation, r.soundDelay, r.sound,
        r.delay, r.startingPoint, r.startingPosition, r.endObject, r.endpoint, r.endPosition,
        r.trajectory, r.effectType, r.flyingSpeed, r.angle, r.speed, r.size, r.exposure);
}

TEST(EffectRows, ParseTheirTextsIntoNumbers) {
    RowSpec bone;
    bone.startingPosition = "gun_tip";
    const Ref<CEffectData> onBone = Parsed(bone);
    EXPECT_EQ(onBone->Bone, "gun_tip");
    EXPECT_EQ(onBone->StartOffset_X, 0);

    RowSpec offsets;
    offsets.startingPosition = "10,20,0";
    // The optional fourth number, 45, goes to Flyingspeed_X and not into the offset.
    offsets.endPosition = "30,0,0,45";
    offsets.angle = "10,20,30";
    offsets.size = "2,3";
    offsets.animation = "0.2,0.3";
    offsets.type = "2";
    offsets.startingPoint = "1";
    offsets.endObject = "0";
    offsets.endpoint = "2";
    const Ref<CEffectData> row = Parsed(offsets);
    EXPECT_EQ(row->Bone, "0");
    EXPECT_EQ(glm::vec3(row->StartOffset_X, row->StartOffset_Y, row->StartOffset_Z),
              glm::vec3(10, 20, 0));
    EXPECT_EQ(glm::vec3(row->EndOffset_X, row->EndOffset_Y, row->EndOffset_Z), glm::vec3(30, 0, 0));
    EXPECT_EQ(row->Flyingspeed_X, 45);
    EXPECT_EQ(glm::vec3(row->Angle_X, row->Angle_Y, row->Angle_Z), glm::vec3(10, 20, 30));
    EXPECT_EQ(row->Zoom_X, 2);
    EXPECT_EQ(row->Zoom_Y, 3);
    EXPECT_FLOAT_EQ(row->Black_StartTime, 0.2f);
    EXPECT_FLOAT_EQ(row->Black_StayTime, 0.3f);
    // The text held flash times, so no animation name is left and the field reads "0".
    EXPECT_EQ(row->animation, "0");
    EXPECT_EQ(row->Nm_EffType, 2);
    EXPECT_EQ(row->Nm_StartType, 1);
    EXPECT_EQ(row->Nm_EndType, 0);
    EXPECT_EQ(row->Nm_EndOffsetType, 2);

    const struct {
        const char* angle;
        float x, z;
    } angles[] = {{"90", 0, 90}, {"15,40", 0, 15}};
    for (const auto& c : angles) {
        SCOPED_TRACE(c.angle);
        RowSpec spec;
        spec.angle = c.angle;
        const Ref<CEffectData> turned = Parsed(spec);
        EXPECT_EQ(turned->Angle_X, c.x);
        EXPECT_EQ(turned->Angle_Y, 0);
        EXPECT_EQ(turned->Angle_Z, c.z);
    }

    const Ref<CEffectData> plain = Parsed({});
    // Missing flash times become -1, which cannot be mistaken for a flash that starts at 0.
    EXPECT_EQ(plain->Black_StartTime, -1);
    EXPECT_EQ(plain->Black_StayTime, -1);
    EXPECT_EQ(plain->Flyingspeed_X, 0);
}

TEST(EffectRows, ReadTheExTextsInTheirSecondReading) {
    RowSpec ex;
    ex.kind = 2;
    // A comma separates the two lists and underscores separate the numbers within each.
    ex.type = "0.1_0.2_0.3_0.4,1_2_3_4";
    ex.animation = "Ex_Boom;VfxCam;AtkPos;HitPos;0.5;1";
    ex.startingPoint = "0.7";
    // A fraction is accepted here because kind 2 reads this column as a delay; in an ordinary row
    // it is an anchor and "1.5" is refused.
    ex.endObject = "1.5";
    ex.endpoint = "2.5";
    const Ref<CEffectData> row = Parsed(ex);
    EXPECT_THAT(row->Ex_VideoTime.View(), ElementsAre(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_THAT(row->Ex_Q3dTime.View(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(row->Ex_Q3DEffectName, "Ex_Boom");
    EXPECT_EQ(row->Ex_VFXCamera, "VfxCam");
    EXPECT_EQ(row->Ex_AtkPos, "AtkPos");
    EXPECT_EQ(row->Ex_HitPos, "HitPos");
    EXPECT_FLOAT_EQ(row->Ex_AtkAniDelay, 0.5f);
    EXPECT_EQ(row->Ex_ShowBG, 1);
    EXPECT_FLOAT_EQ(row->Ex_HitDelay, 0.7f);
    EXPECT_FLOAT_EQ(row->Ex_HitRoleShowDelay, 1.5f);
    EXPECT_FLOAT_EQ(row->Ex_HitRoleHideDelay, 2.5f);
    EXPECT_EQ(row->TemplateName(), "Ex_Boom");

    // The text "0" leaves both lists unset. Four names are enough, and the two numbers that may
    // follow them default to 0.
    ex.type = "0";
    ex.animation = "A;B;C;D";
    const Ref<CEffectData> short_ = Parsed(ex);
    EXPECT_FALSE(short_->Ex_VideoTime);
    EXPECT_FALSE(short_->Ex_Q3dTime);
    EXPECT_EQ(short_->Ex_AtkAniDelay, 0);
    EXPECT_EQ(short_->Ex_ShowBG, 0);

    // A lone "0" is accepted although it has fewer than four parts.
    ex.animation = "0";
    EXPECT_EQ(Parsed(ex)->Ex_Q3DEffectName, "0");
}

TEST(EffectRows, RefuseTextsThatDoNotParse) {
    const struct {
        const char* name;
        void (*change)(RowSpec&);
    } cases[] = {
        {"start of \"0\"", [](RowSpec& r) { r.startingPosition = "0"; }},
        {"empty start", [](RowSpec& r) { r.startingPosition = ""; }},
        {"end of two parts", [](RowSpec& r) { r.endPosition = "1,2"; }},
        {"size of one part", [](RowSpec& r) { r.size = "1"; }},
        {"flash without a comma", [](RowSpec& r) { r.animation = "0.2"; }},
        {"time type not a number", [](RowSpec& r) { r.type = "fast"; }},
        {"end anchor not a whole number", [](RowSpec& r) { r.endObject = "1.5"; }},
        {"EX names too few", [](RowSpec& r) { r.kind = 2, r.animation = "A;B;C"; }},
        {"EX delay not a number", [](RowSpec& r) { r.kind = 2, r.endObject = "soon"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from defaults that parse, so the one changed text is what causes the
        // error.
        RowSpec spec;
        c.change(spec);
        EXPECT_THROW(Parsed(spec), Error);
    }
}

}  // namespace
}  // namespace tactics
