/*
 * Registers the floor classes, the tile enum and their public members in a Registry, under strings
 * that repeat the C++ names. Instance members go in as member pointers and statics by address, so
 * the entries refer to CFloor's own storage rather than to values read during registration. The
 * list is kept by hand: a member added to the header has no entry until it gets a line here.
 * Renaming a member in C++ alone leaves its string, and whoever looks it up by that string,
 * unchanged.
 */
#include "battle_stage/bindings.h"
#include "battle_stage/floor/floor.h"

namespace tactics {

void DescribeFloor(Registry& registry) {
    using GziType = CFloor::GziType;
    // Normol is 1 and the rest count up to Sle2 at 7, so 0 has no name. These numbers are not
    // those of OccType: occupation 1 there is Occ1 here, whose value is 2.
    registry.Enum<GziType>("CFloor.GziType", {{"Normol", GziType::Normol},
                                              {"Occ1", GziType::Occ1},
                                              {"Occ2", GziType::Occ2},
                                              {"Occ3", GziType::Occ3},
                                              {"Occ4", GziType::Occ4},
                                              {"Sle1", GziType::Sle1},
                                              {"Sle2", GziType::Sle2}});
    // Field and Property entries are both plain data members in the header, so which of the two a
    // member is can be seen only here and must be kept when lines move. An entry's name follows
    // the member and not the text in it: "box_gongji" refers to the string that holds
    // "box_fangwei". The private helpers cannot be listed, as this free function may not take
    // their addresses. The methods are passed by bare name, so an overload of one would make its
    // line ambiguous without a cast.
    registry.Component<CFloor>("CFloor")
        .Field("dele", &CFloor::dele)
        .Field("GoOcc", &CFloor::GoOcc)
        .Field("x", &CFloor::x)
        .Field("y", &CFloor::y)
        .Field("IsLeft", &CFloor::IsLeft)
        .Field("GroundSprite", &CFloor::GroundSprite)
        .Field("GameId", &CFloor::GameId)
        .Field("OccType", &CFloor::OccType)
        .Field("SleLine_part1", &CFloor::SleLine_part1)
        .Field("SleLine_part2", &CFloor::SleLine_part2)
        .Field("SleLine_part3", &CFloor::SleLine_part3)
        .Field("SleLine_Speed", &CFloor::SleLine_Speed)
        .Property("Coroutine_SleLine", &CFloor::Coroutine_SleLine)
        .Property("LastCAnimation", &CFloor::LastCAnimation)
        .Property("LineCoroutineIng", &CFloor::LineCoroutineIng)
        .Field("time", &CFloor::time)
        .Property("ShowFloor_sle", &CFloor::ShowFloor_sle)
        .Property("MyGziType", &CFloor::MyGziType)
        .StaticField("box_gongji", &CFloor::box_gongji)
        .StaticField("box_fangwei", &CFloor::box_fangwei)
        .StaticField("box_huoli", &CFloor::box_huoli)
        .StaticField("box_zhiyuan", &CFloor::box_zhiyuan)
        .StaticField("List_LineFloor", &CFloor::List_LineFloor)
        .StaticField("IsLine", &CFloor::IsLine)
        .StaticField("_LeftVector3List", &CFloor::_LeftVector3List)
        .StaticField("_RightVector3List", &CFloor::_RightVector3List)
        .StaticField("IsMapNodeInfoInit", &CFloor::IsMapNodeInfoInit)
        .StaticField("line_path", &CFloor::line_path)
        .StaticField("line_red", &CFloor::line_red)
        .StaticField("box_red", &CFloor::box_red)
        .StaticField("dot_red", &CFloor::dot_red)
        .StaticField("box_xuanzhong", &CFloor::box_xuanzhong)
        .StaticField("line_yellow", &CFloor::line_yellow)
        .StaticField("box_yellow", &CFloor::box_yellow)
        .StaticField("dot_yellow", &CFloor::dot_yellow)
        .StaticField("DicFloorEff", &CFloor::DicFloorEff)
        .StaticField("box_yellow_Go", &CFloor::box_yellow_Go)
        .StaticField("box_red_Go", &CFloor::box_red_Go)
        .StaticField("box_fangwei_Go", &CFloor::box_fangwei_Go)
        .StaticField("box_gongji_Go", &CFloor::box_gongji_Go)
        .StaticField("box_huoli_Go", &CFloor::box_huoli_Go)
        .StaticField("box_zhiyuan_Go", &CFloor::box_zhiyuan_Go)
        .StaticField("box_xuanzhong_Go", &CFloor::box_xuanzhong_Go)
        .StaticField("EndAni", &CFloor::EndAni)
        .StaticField("ShowImg", &CFloor::ShowImg)
        .StaticMethod("InitFloorRootNode", &CFloor::InitFloorRootNode)
        .StaticMethod("InitFloorRootNode2", &CFloor::InitFloorRootNode2)
        .StaticMethod("CreatEff_All", &CFloor::CreatEff_All)
        .StaticMethod("ClearEff_Line", &CFloor::ClearEff_Line)
        .StaticMethod("EndSleLine", &CFloor::EndSleLine)
        .Method("Init", &CFloor::Init)
        .Method("SetType", &CFloor::SetType)
        .Method("SetType_Move", &CFloor::SetType_Move)
        .Method("ShowFloor", &CFloor::ShowFloor)
        .Method("HidFloor", &CFloor::HidFloor)
        .Method("HidFloor2", &CFloor::HidFloor2)
        .Method("HidEmptyFloor", &CFloor::HidEmptyFloor)
        .Method("ShowGround", &CFloor::ShowGround)
        .Method("StartSleLine", &CFloor::StartSleLine)
        .Method("ThisEndLine", &CFloor::ThisEndLine)
        .Method("CreatOcc_1", &CFloor::CreatOcc_1)
        .Method("CreatOcc_2", &CFloor::CreatOcc_2)
        .Method("CreatOcc_3", &CFloor::CreatOcc_3)
        .Method("CreatOcc_4", &CFloor::CreatOcc_4)
        .Method("CreatSle_1", &CFloor::CreatSle_1)
        .Method("CreatSle_2", &CFloor::CreatSle_2)
        .Method("CreatSle_3", &CFloor::CreatSle_3)
        .Method("CreatOcc", &CFloor::CreatOcc)
        .Method("CreatSle", &CFloor::CreatSle);
    // This class and the next have no members of their own; the registered name is all there is to
    // describe.
    registry.Component<CGroundInput>("CGroundInput");
    registry.Component<CreatMapMaterial>("CreatMapMaterial");
    // These lists belong to each FloorRoot component and are separate from CFloor's class-level
    // node lists, which the InitFloorRootNode methods fill. The spelling differs between the two
    // names, with a small l and a capital R.
    registry.Component<FloorRoot>("FloorRoot")
        .Field("vector3s_left", &FloorRoot::vector3s_left)
        .Field("vector3s_Right", &FloorRoot::vector3s_Right);
}

}  // namespace tactics
