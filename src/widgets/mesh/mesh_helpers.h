#pragma once

#include <set>
#include <vector>

#include "platform/core/list.h"
#include "platform/render/geometry.h"
#include "platform/render/lines.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/ui/events/pointer.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/masks.h"

namespace tactics {

class FxComponent;
class Texture;

/// The tutorial's mask: covers its rectangle but for a hole around `inner_trans`, through which
/// taps reach what lies below.
class NoviceMask : public Graphic, public RaycastFilter {
public:
    Handle<RectTransform> inner_trans;
    bool realtimeRefresh = true;
    Vector2 inner_rt{0};
    Vector2 inner_lb{0};
    Vector2 outer_rt{0};
    Vector2 outer_lb{0};

    void OnStart() override;
    void OnStep() override;
    void OnPopulateMesh(Geometry& mesh) override;
    bool IsRaycastLocationValid(Vector2 screen, const Handle<Camera>& camera) override;

    void CalcBounds();
};

enum class Whole { Every = 0, Whole = 1 };
enum class GradientType {
    TopToDown = 0,
    DownToTop = 1,
    LeftToRight = 2,
    RightToLeft = 3,
    LeftSlope = 4,
    RightSlope = 5,
};

/// Colours its graphic's vertices from `OneColor` to `TwoColor`, per glyph or over the whole.
class MYGradient : public MeshEffect {
public:
    /// Each channel is taken as a byte.
    Color OneColor = kWhite;
    Color TwoColor = kBlack;
    Whole m_Whole = Whole::Every;
    GradientType m_GradientType = GradientType::TopToDown;
    /// Vertices of a glyph once its triangles are apart.
    int m_Everyword = 6;

    void ModifyMesh(Geometry& mesh) override;
};

/// Writes up to six floats, six colours and a texture into its graphic's material, each under
/// the property name given, whenever one of them changed.
class MaterialImage : public MeshEffect {
public:
    std::string FloatKey1, FloatKey2, FloatKey3, FloatKey4, FloatKey5, FloatKey6;
    std::string ColorKey1, ColorKey2, ColorKey3, ColorKey4, ColorKey5, ColorKey6;
    std::string TexKey1;
    float Float1 = 0, Float2 = 0, Float3 = 0, Float4 = 0, Float5 = 0, Float6 = 0;
    Color Color1{0, 0, 0, 0}, Color2{0, 0, 0, 0}, Color3{0, 0, 0, 0}, Color4{0, 0, 0, 0},
        Color5{0, 0, 0, 0}, Color6{0, 0, 0, 0};
    Ref<Texture> Tex1;

    float _Float1 = 0, _Float2 = 0, _Float3 = 0, _Float4 = 0, _Float5 = 0, _Float6 = 0;
    Color _Color1{0, 0, 0, 0}, _Color2{0, 0, 0, 0}, _Color3{0, 0, 0, 0}, _Color4{0, 0, 0, 0},
        _Color5{0, 0, 0, 0}, _Color6{0, 0, 0, 0};
    Ref<Texture> _Tex1;
    Array<std::string> FloatKeyList = Array<std::string>::OfLength(6);
    Array<std::string> ColorKeyList = Array<std::string>::OfLength(6);
    Array<float> FloatList = Array<float>::OfLength(6);
    Array<Color> ColorList = Array<Color>::OfLength(6);
    Array<float> LastFloatList = Array<float>::OfLength(6);
    Array<Color> LastColorList = Array<Color>::OfLength(6);

    void OnEnable() override;
    /// Writes what the animator set.
    void OnAnimated() override { SetDirty(); }
    void ModifyMesh(Geometry& /*mesh*/) override {}

    void SetDirty();
    void SetMaterialDirtyEx() { SetDirty(); }
    /// Only copies the settings into the lists.
    void SetValidKey();
    Handle<Image> GraphicImage();
    /// How many times the material was written, for those who watch it.
    int WriteCount() const { return writes_; }

private:
    Handle<Image> image_;
    bool imageLooked_ = false;
    int writes_ = 0;
};

/// A mask that also clips the particle effects below it, once each, at the first scroll of the
/// view above it after they show.
class MaskParticle : public Mask {
public:
    void OnWake() override;

    void OnScroll();

private:
    // By instance id: a new system may take the place in memory of one destroyed.
    std::set<int> clipped_;
};

/// Shrinks the UI particle effects below it on screens narrower than 16:9.
class UIParticleScale : public Component {
public:
    struct Entry {
        Handle<SceneObject> transform;
        Vector3 beginScale{1};
    };

    void OnWake() override;
    void OnStart() override;

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// Builds closed ribbons around polylines in the horizontal plane.
class LinePolygon {
public:
    /// The texture coordinates of the last build.
    static List<Vector2> uv;

    static Ref<Mesh> CreateMesh(const List<Vector2>& points, float width);
    static List<Vector2> CreateLineVerticies(const List<Vector2>& points, float width);
    static List<int> CreateTriangles(int point_count);
    static List<Vector3> ConvertVector2ToVector3(const List<Vector2>& points);
    /// The right and the left offset point of `p`.
    static List<Vector2> CalculateUpDownPoints(Vector2 p, float sin_theta, float cos_theta,
                                               float width);
    /// Where the offset lines of two segments meet, on each side.
    static List<Vector2> CalculateMidiumPoint(const List<Vector2>& p1_updown,
                                              const List<Vector2>& p2_updown, float sin_theta1,
                                              float cos_theta1, float sin_theta2, float cos_theta2);
};

/// An arc or a path drawn by the line renderer below it, whose textures scroll.
class FxParabola2 : public Component {
public:
    float m_speedX = 0.5f;
    float m_speedY = 0.5f;
    /// The vertical offset of the second material bounces within it.
    float m_BoundY = 0;
    float m_offsetX = 0;
    float m_offsetY = 0;
    bool m_scrollX = false;
    bool m_scrollY = false;
    /// The object last given to Attach, by any instance: drawing shows it.
    static inline Handle<SceneObject> m_Target;

    static Handle<FxParabola2> Attach(Handle<SceneObject> pGo, Handle<SceneObject> pParent);

    void OnStep() override;

    void CreatArc(Vector3 pStart, Vector3 pEnd, int pSegmentNum);
    void CreatLine(const List<Vector3>& path, int pDirNum);
    List<Vector3> GetBeizerList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                int segmentNum);
    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
    Handle<LineRenderer> Line();

private:
    void ShowAttached() const;
    Handle<LineRenderer> NeededLine(std::string_view what);

    Handle<LineRenderer> line_;
    bool lineLooked_ = false;
};

/// Keeps its object at a pooled effect, leaning toward the main camera by `posAdjust`.
class FxPosAdjust : public Component {
public:
    float posAdjust = 0;

    void OnLateStep() override;

    const Handle<FxComponent>& FxComp() const { return fxComp_; }
    void SetFxComp(Handle<FxComponent> effect);

private:
    Handle<FxComponent> fxComp_;
    Vector3 offset_{0};
};

}  // namespace tactics
