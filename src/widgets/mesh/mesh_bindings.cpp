/*
 * Describes the mesh and effect helpers to the script registry, pairing a text name with each
 * exposed member. DescribeMeshHelpers is the entry point and hands the longest description, that
 * of MaterialImage, to a local function. The strings are the names under which scripts find the
 * members, so they have to stay as they are even when a C++ member is renamed. Members left out
 * here, such as the mesh and step overrides, are not described to scripts by this code.
 */
#include "frame/effects/fx_component.h"
#include "widgets/bindings.h"
#include "widgets/mesh/mesh_helpers.h"

namespace tactics {
namespace {

// Kept local to this source; DescribeMeshHelpers calls it in its turn among the other types.
void DescribeMaterialImage(Registry& registry) {
    using M = MaterialImage;
    // The numbered fields are inputs: assigning Float1 alone does not touch the material, which is
    // written when SetDirty runs. The underscored values are what SetDirty compares the inputs
    // with, so they show what it last recorded. GraphicImage and WriteCount are C++ methods
    // exposed as properties; reading GraphicImage first performs the component lookup and then
    // keeps its result. SetMaterialDirtyEx is the same action as SetDirty, while SetValidKey
    // refreshes the lists without writing anything to the material.
    registry.Component<M, MeshEffect>("MaterialImage")
        .Field("FloatKey1", &M::FloatKey1)
        .Field("FloatKey2", &M::FloatKey2)
        .Field("FloatKey3", &M::FloatKey3)
        .Field("FloatKey4", &M::FloatKey4)
        .Field("FloatKey5", &M::FloatKey5)
        .Field("FloatKey6", &M::FloatKey6)
        .Field("ColorKey1", &M::ColorKey1)
        .Field("ColorKey2", &M::ColorKey2)
        .Field("ColorKey3", &M::ColorKey3)
        .Field("ColorKey4", &M::ColorKey4)
        .Field("ColorKey5", &M::ColorKey5)
        .Field("ColorKey6", &M::ColorKey6)
        .Field("TexKey1", &M::TexKey1)
        .Field("Float1", &M::Float1)
        .Field("Float2", &M::Float2)
        .Field("Float3", &M::Float3)
        .Field("Float4", &M::Float4)
        .Field("Float5", &M::Float5)
        .Field("Float6", &M::Float6)
        .Field("Color1", &M::Color1)
        .Field("Color2", &M::Color2)
        .Field("Color3", &M::Color3)
        .Field("Color4", &M::Color4)
        .Field("Color5", &M::Color5)
        .Field("Color6", &M::Color6)
        .Field("Tex1", &M::Tex1)
        .Property("_Float1", &M::_Float1)
        .Property("_Float2", &M::_Float2)
        .Property("_Float3", &M::_Float3)
        .Property("_Float4", &M::_Float4)
        .Property("_Float5", &M::_Float5)
        .Property("_Float6", &M::_Float6)
        .Property("_Color1", &M::_Color1)
        .Property("_Color2", &M::_Color2)
        .Property("_Color3", &M::_Color3)
        .Property("_Color4", &M::_Color4)
        .Property("_Color5", &M::_Color5)
        .Property("_Color6", &M::_Color6)
        .Property("_Tex1", &M::_Tex1)
        .Property("FloatKeyList", &M::FloatKeyList)
        .Property("ColorKeyList", &M::ColorKeyList)
        .Property("FloatList", &M::FloatList)
        .Property("ColorList", &M::ColorList)
        .Property("LastFloatList", &M::LastFloatList)
        .Property("LastColorList", &M::LastColorList)
        .Property("GraphicImage", &M::GraphicImage)
        .Property("WriteCount", &M::WriteCount)
        .Method("SetDirty", &M::SetDirty)
        .Method("SetMaterialDirtyEx", &M::SetMaterialDirtyEx)
        .Method("SetValidKey", &M::SetValidKey);
}

}  // namespace

void DescribeMeshHelpers(Registry& registry) {
    // The four corner values are results of CalcBounds, in the mask's own space. A script that
    // switches realtimeRefresh off has to call CalcBounds itself after moving the hole.
    registry.Component<NoviceMask, Graphic>("NoviceMask")
        .Field("inner_trans", &NoviceMask::inner_trans)
        .Field("realtimeRefresh", &NoviceMask::realtimeRefresh)
        .Property("inner_rt", &NoviceMask::inner_rt)
        .Property("inner_lb", &NoviceMask::inner_lb)
        .Property("outer_rt", &NoviceMask::outer_rt)
        .Property("outer_lb", &NoviceMask::outer_lb)
        .Method("CalcBounds", &NoviceMask::CalcBounds);
    // Here "Whole" names both the enumeration and one of its values: Every colours group by group,
    // Whole spreads one gradient over the entire mesh.
    registry.Enum<Whole>("Whole", {{"Every", Whole::Every}, {"Whole", Whole::Whole}});
    // Names are bound to the enumerators themselves rather than to written numbers, so a
    // reordering in the header cannot make the two disagree. A new gradient type needs an entry
    // here as well as a case in MYGradient::ModifyMesh.
    registry.Enum<GradientType>("GradientType", {{"TopToDown", GradientType::TopToDown},
                                                 {"DownToTop", GradientType::DownToTop},
                                                 {"LeftToRight", GradientType::LeftToRight},
                                                 {"RightToLeft", GradientType::RightToLeft},
                                                 {"LeftSlope", GradientType::LeftSlope},
                                                 {"RightSlope", GradientType::RightSlope}});
    // m_Everyword counts vertices after the triangles are separated, so a quad takes 6 and not 4.
    registry.Component<MYGradient, MeshEffect>("MYGradient")
        .Field("OneColor", &MYGradient::OneColor)
        .Field("TwoColor", &MYGradient::TwoColor)
        .Field("m_Whole", &MYGradient::m_Whole)
        .Field("m_GradientType", &MYGradient::m_GradientType)
        .Property("m_Everyword", &MYGradient::m_Everyword);
    DescribeMaterialImage(registry);
    // OnScroll is the same method the mask attaches to its scroll view, so a script can clip newly
    // shown particles without waiting for a scroll.
    registry.Component<MaskParticle, Mask>("MaskParticle")
        .Method("OnScroll", &MaskParticle::OnScroll);
    // Registered by name alone: the scaling runs from the component's own OnWake and OnStart, and
    // the recorded entries stay on the C++ side.
    registry.Component<UIParticleScale>("UIParticleScale");
    // A plain class with static members only, so scripts need no instance. The value of uv is
    // replaced by each CreateLineVerticies or CreateMesh call and must be read before the next
    // one. The spellings "Verticies" and "Midium" are part of the names.
    registry.Class<LinePolygon>("LinePolygon")
        .StaticField("uv", &LinePolygon::uv)
        .StaticMethod("CreateMesh", &LinePolygon::CreateMesh)
        .StaticMethod("CreateLineVerticies", &LinePolygon::CreateLineVerticies)
        .StaticMethod("CreateTriangles", &LinePolygon::CreateTriangles)
        .StaticMethod("ConvertVector2ToVector3", &LinePolygon::ConvertVector2ToVector3)
        .StaticMethod("CalculateUpDownPoints", &LinePolygon::CalculateUpDownPoints)
        .StaticMethod("CalculateMidiumPoint", &LinePolygon::CalculateMidiumPoint);
    // m_Target is static, so scripts see one value shared by all the arcs. "CreatArc", "CreatLine"
    // and "GetBeizerList" are spelled as the C++ members are.
    registry.Component<FxParabola2>("FxParabola2")
        .Field("m_speedX", &FxParabola2::m_speedX)
        .Field("m_speedY", &FxParabola2::m_speedY)
        .Field("m_BoundY", &FxParabola2::m_BoundY)
        .Property("m_offsetX", &FxParabola2::m_offsetX)
        .Property("m_offsetY", &FxParabola2::m_offsetY)
        .Property("m_scrollX", &FxParabola2::m_scrollX)
        .Property("m_scrollY", &FxParabola2::m_scrollY)
        .StaticField("m_Target", &FxParabola2::m_Target)
        .StaticMethod("Attach", &FxParabola2::Attach)
        .StaticMethod("CalculateCubicBezierPoint", &FxParabola2::CalculateCubicBezierPoint)
        .Method("CreatArc", &FxParabola2::CreatArc)
        .Method("CreatLine", &FxParabola2::CreatLine)
        .Method("GetBeizerList", &FxParabola2::GetBeizerList);
    // FxComp has a separate setter because assigning an effect must also measure the offset to it
    // and enable the component again. Its type is only forward-declared beside FxPosAdjust, hence
    // the extra include of the effect header.
    registry.Component<FxPosAdjust>("FxPosAdjust")
        .Field("posAdjust", &FxPosAdjust::posAdjust)
        .Property("FxComp", &FxPosAdjust::FxComp, &FxPosAdjust::SetFxComp);
}

}  // namespace tactics
