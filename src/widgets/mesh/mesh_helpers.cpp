/*
 * Implements a set of separate visual helpers: a mask with a hole, a vertex gradient, a material
 * feeder, particle clipping and scaling, a ribbon mesh builder, a scrolling line and an object
 * that follows an effect. They act at different moments: the mask and the gradient while a
 * graphic's mesh is built, the others when they wake, start, step or are called. Several look
 * something up or record it once and then rely on it, so the order of the first calls matters.
 * LinePolygon::uv and FxParabola2::m_Target are static, and the latest call to write them wins for
 * every user.
 */
#include "widgets/mesh/mesh_helpers.h"

#include <algorithm>
#include <cmath>

#include "frame/effects/fx_component.h"
#include "frame/tools/tools.h"
#include "platform/core/number.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/rect_transform.h"

namespace tactics {

// Shared by all builds: CreateLineVerticies replaces it, and CreateMesh reads it straight
// afterwards.
List<Vector2> LinePolygon::uv;

// The tutorial mask.

void NoviceMask::OnStart() {
    // With realtimeRefresh off, OnStep never measures again, so this result stands until
    // CalcBounds is called from elsewhere.
    CalcBounds();
}

void NoviceMask::OnStep() {
    if (realtimeRefresh) {
        CalcBounds();
        // CalcBounds only stores corners; without this request the mesh would go on showing the
        // hole at its old place.
        SetVerticesDirty();
    }
}

void NoviceMask::CalcBounds() {
    if (!inner_trans) {
        return;
    }
    // The hole is measured relative to this object, so its corners share a space with the mask's
    // own rectangle and can go into the same mesh.
    const Rect hole = inner_trans->BoundsIn(Owner());
    inner_lb = hole.Min();
    inner_rt = hole.Max();
    const Rect own = Rectangle().GetRect();
    outer_lb = own.Min();
    outer_rt = own.Max();
}

void NoviceMask::OnPopulateMesh(Geometry& mesh) {
    if (!inner_trans) {
        Graphic::OnPopulateMesh(mesh);
        return;
    }
    const Color32 shade = Color32::From(color);
    // Both rectangles run lower left, upper left, upper right, lower right: the outer one takes
    // indices 0 to 3, the inner one 4 to 7. The triangle list depends on this order.
    const Vector2 corners[] = {
        outer_lb, {outer_lb.x, outer_rt.y}, outer_rt, {outer_rt.x, outer_lb.y},
        inner_lb, {inner_lb.x, inner_rt.y}, inner_rt, {inner_rt.x, inner_lb.y}};
    for (const Vector2& corner : corners) {
        mesh.vertices.push_back({{corner, 0}, shade, Vector2(0), Vector2(0)});
    }
    // Two triangles for each band around the hole: left (0, 1, 4, 5), top (1, 2, 5, 6), right (2,
    // 3, 6, 7) and bottom (0, 3, 4, 7). Indices count from 0, so the mesh has to arrive without
    // vertices.
    mesh.indices.insert(mesh.indices.end(),
                        {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3});
}

bool NoviceMask::IsRaycastLocationValid(Vector2 screen, const Handle<Camera>& camera) {
    // False inside the hole lets the pointer through to what is below; without inner_trans the
    // mask has no hole and accepts every point.
    return !inner_trans || !inner_trans->ContainsScreenPoint(screen, camera);
}

// The vertex gradient.

namespace {

// Seeded with a real vertex rather than zeros, since a box starting at the origin would stretch to
// it and skew the gradient. It therefore needs at least one vertex.
struct Bounds {
    float minX, maxX, minY, maxY;

    explicit Bounds(const Vertex& first)
        : minX(first.position.x),
          maxX(first.position.x),
          minY(first.position.y),
          maxY(first.position.y) {}
    void Take(const Vertex& vertex) {
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
};

uint8_t Channel(uint8_t from, uint8_t to, float t) {
    // Unclamped, as in 8-bit arithmetic: the result wraps like a byte.
    const float value = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
    // The cast to int drops the fraction: halfway from 0 to 255 is 127.5, stored as 127.
    return static_cast<uint8_t>(static_cast<int>(value));
}

float Share(float part, float whole) {
    // A group without extent along the gradient, such as a zero-height glyph, gets share 0 and so
    // takes OneColor instead of dividing by zero.
    return whole == 0 ? 0 : part / whole;
}

}  // namespace

void MYGradient::ModifyMesh(Geometry& mesh) {
    std::vector<Vertex>& stream = mesh.vertices;
    if (stream.empty()) {
        return;
    }
    // Vertices shared between triangles would be painted once for each group that used them.
    // Separating gives each triangle its own three, so consecutive runs of m_Everyword vertices
    // can be coloured independently. The reference above still names the mesh's list afterwards.
    SeparateTriangles(mesh);
    const Color32 one = Color32::From(OneColor), two = Color32::From(TwoColor);
    const auto paint = [&](Vertex& vertex, const Bounds& b) {
        const float x = vertex.position.x, y = vertex.position.y;
        const float h = b.maxY - b.minY, w = b.maxX - b.minX;
        float t = 0;
        switch (m_GradientType) {
            case GradientType::TopToDown:
                t = Share(b.maxY - y, h);
                break;
            case GradientType::DownToTop:
                t = Share(y - b.minY, h);
                break;
            case GradientType::LeftToRight:
                t = Share(x - b.minX, w);
                break;
            case GradientType::RightToLeft:
                t = Share(b.maxX - x, w);
                break;
            case GradientType::LeftSlope:
                // Both distances are summed over height plus width, so t runs from 0 at the top
                // left to 1 at the bottom right. In a box 30 wide and 10 high, the top right
                // corner gets 30 / 40 = 0.75.
                t = Share((b.maxY - y) + (x - b.minX), h + w);
                break;
            case GradientType::RightSlope:
                t = Share((b.maxY - y) + (b.maxX - x), h + w);
                break;
        }
        // The previous vertex colour is replaced, alpha included, not multiplied.
        vertex.color = {Channel(one.r, two.r, t), Channel(one.g, two.g, t),
                        Channel(one.b, two.b, t), Channel(one.a, two.a, t)};
    };
    if (m_Whole == Whole::Whole) {
        Bounds bounds(stream.front());
        for (const Vertex& vertex : stream) {
            bounds.Take(vertex);
        }
        for (Vertex& vertex : stream) {
            paint(vertex, bounds);
        }
        return;
    }
    // At least 1, because a group of 0 would never advance the loop and a negative one would turn
    // into a huge size.
    const size_t group = static_cast<size_t>(std::max(m_Everyword, 1));
    // Only full groups are painted: with 20 vertices and a group of 6 the starts are 0, 6 and 12,
    // and the last two vertices keep their colour.
    for (size_t start = 0; start + group <= stream.size(); start += group) {
        Bounds bounds(stream[start]);
        for (size_t i = start; i < start + group; ++i) {
            bounds.Take(stream[i]);
        }
        for (size_t i = start; i < start + group; ++i) {
            paint(stream[i], bounds);
        }
    }
}

// The material feeder.

void MaterialImage::OnEnable() {
    MeshEffect::OnEnable();
    SetDirty();
}

void MaterialImage::SetValidKey() {
    // The position in these arrays fixes the slot: entry i of every list belongs to the fields
    // numbered i + 1, and SetDirty's arrays must follow the same order.
    const std::string* floatKeys[] = {&FloatKey1, &FloatKey2, &FloatKey3,
                                      &FloatKey4, &FloatKey5, &FloatKey6};
    const std::string* colorKeys[] = {&ColorKey1, &ColorKey2, &ColorKey3,
                                      &ColorKey4, &ColorKey5, &ColorKey6};
    const float floats[] = {Float1, Float2, Float3, Float4, Float5, Float6};
    const Color colors[] = {Color1, Color2, Color3, Color4, Color5, Color6};
    for (int i = 0; i < 6; ++i) {
        FloatKeyList[i] = *floatKeys[i];
        ColorKeyList[i] = *colorKeys[i];
        FloatList[i] = floats[i];
        ColorList[i] = colors[i];
    }
}

void MaterialImage::SetDirty() {
    // The lists must be refreshed first, since the comparison and the writing below read them and
    // not the numbered fields.
    SetValidKey();
    float* lastFloats[] = {&_Float1, &_Float2, &_Float3, &_Float4, &_Float5, &_Float6};
    Color* lastColors[] = {&_Color1, &_Color2, &_Color3, &_Color4, &_Color5, &_Color6};
    bool changed = false;
    for (int i = 0; i < 6; ++i) {
        // The comparison is exact and covers slots without a key too, so a change in an unnamed
        // slot also triggers a write. Key names are not compared.
        if (FloatList[i] != *lastFloats[i]) {
            *lastFloats[i] = FloatList[i];
            changed = true;
        }
        if (ColorList[i] != *lastColors[i]) {
            *lastColors[i] = ColorList[i];
            changed = true;
        }
        LastFloatList[i] = *lastFloats[i];
        LastColorList[i] = *lastColors[i];
    }
    if (Tex1 != _Tex1) {
        _Tex1 = Tex1;
        changed = true;
    }
    const Handle<Graphic> graphic = GetGraphic();
    // The built-in material is everybody's: only a material of the graphic's own is written, as
    // a value set on the built-in one would reach every plain graphic.
    if (!changed || !graphic || !graphic->material) {
        return;
    }
    Material& material = *graphic->material;
    // One changed value sends every named slot again, not just its own. An empty key marks a slot
    // as unused.
    for (int i = 0; i < 6; ++i) {
        if (!FloatKeyList[i].empty()) {
            material.SetFloat(FloatKeyList[i], FloatList[i]);
        }
        if (!ColorKeyList[i].empty()) {
            material.SetColor(ColorKeyList[i], ColorList[i]);
        }
    }
    if (!TexKey1.empty()) {
        material.SetTexture(TexKey1, Tex1);
    }
    // Counts passes, not properties: a pass that sets ten properties adds one.
    ++writes_;
}

Handle<Image> MaterialImage::GraphicImage() {
    // The flag also remembers a failed search, so an Image added after the first call is not
    // found.
    if (!imageLooked_) {
        image_ = Owner().GetComponent<Image>();
        imageLooked_ = true;
    }
    return image_;
}

// The particle clip.

void MaskParticle::OnWake() {
    if (const Handle<ScrollRect> scroll = Owner().GetComponentInParent<ScrollRect>()) {
        // The listener holds a handle and tests it because the scroll view can outlive this mask;
        // a bare pointer would then dangle.
        scroll->onValueChanged->AddListener([self = Handle<MaskParticle>(this)](Vector2) {
            if (self) {
                self->OnScroll();
            }
        });
    }
}

void MaskParticle::OnScroll() {
    const Rect area = Rectangle().GetRect();
    // The rectangle's corners are local, so they pass through the owner's transform before they
    // become limits for the material.
    const Vector3 low = Owner().TransformPoint({area.Min(), 0});
    const Vector3 high = Owner().TransformPoint({area.Max(), 0});
    for (const Handle<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        // The order of the tests matters: an inactive system is skipped before it is recorded, so
        // it still gets its limits at a later scroll once it is active. A recorded one is not
        // updated again, even if the mask moves.
        if (!system->IsActiveAndEnabled() || !clipped_.insert(system->InstanceId()).second) {
            continue;
        }
        const Ref<Material> material = system->GetMaterial();
        if (material) {
            material->SetFloat("_MinX", low.x);
            material->SetFloat("_MinY", low.y);
            material->SetFloat("_MaxX", high.x);
            material->SetFloat("_MaxY", high.y);
        }
    }
}

// The aspect scale.

void UIParticleScale::OnWake() {
    // Scales are recorded here, before OnStart changes them, and inactive systems are included
    // because the recording happens only once.
    for (const Handle<ParticleSystem>& system :
         Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        entries_.push_back({Handle<SceneObject>(&system->Owner()), system->Owner().LocalScale()});
    }
}

void UIParticleScale::OnStart() {
    constexpr float kWide = 16.0f / 9.0f;
    const Screen& screen = Service<Screen>();
    const float aspect =
        static_cast<float>(screen.Width()) / static_cast<float>(std::max(screen.Height(), 1));
    for (const Entry& entry : entries_) {
        if (entry.transform) {
            // On a 1024 by 768 screen the aspect is about 1.333, and dividing by 1.778 gives a
            // factor of 0.75. Starting from the recorded scale keeps a repeated call from
            // shrinking the object twice.
            entry.transform->SetLocalScale(aspect < kWide ? entry.beginScale * aspect / kWide
                                                          : entry.beginScale);
        }
    }
}

// The ribbon.

List<Vector2> LinePolygon::CalculateUpDownPoints(Vector2 p, float sin_theta, float cos_theta,
                                                 float width) {
    // The segment runs along (cos, sin), so these are its perpendiculars. For p at the origin,
    // angle 0 and width 2 the points are (0, -2) and (0, 2), which makes the ribbon 4 across.
    return List<Vector2>{p + Vector2(sin_theta * width, -cos_theta * width),
                         p + Vector2(-sin_theta * width, cos_theta * width)};
}

List<Vector2> LinePolygon::CalculateMidiumPoint(const List<Vector2>& p1_updown,
                                                const List<Vector2>& p2_updown, float sin_theta1,
                                                float cos_theta1, float sin_theta2,
                                                float cos_theta2) {
    List<Vector2> joint;
    // Equals the sine of the angle between the two segments, so it is 0 when they are parallel.
    // Their offset lines then have no single crossing, and the middle of the two offset points is
    // taken.
    const float determinant = cos_theta1 * sin_theta2 - sin_theta1 * cos_theta2;
    for (int side = 0; side < 2; ++side) {
        const Vector2 a = p1_updown[side], b = p2_updown[side];
        if (determinant == 0) {
            joint.Add((a + b) * 0.5f);
            continue;
        }
        // s x - c y = s px - c py for each line.
        const float k1 = sin_theta1 * a.x - cos_theta1 * a.y;
        const float k2 = sin_theta2 * b.x - cos_theta2 * b.y;
        // Cramer's rule on the two line equations. For a right-angle left turn at (10, 0) with
        // width 1, the right side has a = (10, -1) and b = (11, 0), so k1 = 1, k2 = 11, the
        // determinant is 1 and the joint is (11, -1).
        const float x = (-cos_theta2 * k1 + cos_theta1 * k2) / determinant;
        const float y = (sin_theta1 * k2 - sin_theta2 * k1) / determinant;
        joint.Add(Vector2(x, y));
    }
    return joint;
}

List<Vector2> LinePolygon::CreateLineVerticies(const List<Vector2>& points, float width) {
    const int n = points.Count();
    List<Vector2> vertices;
    // Cleared before the early return, so a path that is too short does not leave the coordinates
    // of the previous build behind.
    uv = List<Vector2>();
    if (n < 2) {
        return vertices;
    }
    std::vector<Vector2> outline(2 * static_cast<size_t>(n));
    std::vector<Vector2> coordinates(2 * static_cast<size_t>(n));
    const auto direction = [&](int from, int to) {
        const Vector2 d = points[to] - points[from];
        return std::atan2(d.y, d.x);
    };
    float theta = direction(0, 1);
    List<Vector2> previous =
        CalculateUpDownPoints(points[0], std::sin(theta), std::cos(theta), width);
    // Provisional: the last pass of the loop overwrites this pair with the closing joint.
    outline[0] = previous[0];
    outline[1] = previous[1];
    coordinates[0] = {0, 1};
    coordinates[1] = {0, 0};
    for (int i = 1; i < n; ++i) {
        // Expects the last point to repeat the first. Only then is the direction from it to
        // points[1] that of the first segment, so that the seam is joined like any other corner.
        const bool isLast = i == n - 1;
        // The closing joint turns into the first segment again.
        const float next = isLast ? direction(i, 1) : direction(i, i + 1);
        const List<Vector2> before =
            CalculateUpDownPoints(points[i], std::sin(theta), std::cos(theta), width);
        const List<Vector2> after =
            CalculateUpDownPoints(points[i], std::sin(next), std::cos(next), width);
        const List<Vector2> joint = CalculateMidiumPoint(
            before, after, std::sin(theta), std::cos(theta), std::sin(next), std::cos(next));
        outline[2 * i] = joint[0];
        outline[2 * i + 1] = joint[1];
        // With 5 points the pairs get u = 0, 0.2, 0.4, 0.6 and 1.
        const float u = isLast ? 1.0f : static_cast<float>(i) / static_cast<float>(n);
        coordinates[2 * i] = {u, 1};
        coordinates[2 * i + 1] = {u, 0};
        if (isLast) {
            // The first and last pairs now coincide, so the ribbon closes without a gap. They
            // remain separate vertices because one needs u = 0 and the other u = 1.
            outline[0] = joint[0];
            outline[1] = joint[1];
        }
        theta = next;
    }
    vertices = List<Vector2>(outline);
    uv = List<Vector2>(coordinates);
    return vertices;
}

List<int> LinePolygon::CreateTriangles(int point_count) {
    CheckCount(point_count, LineRenderer::kMaxPositions, "points");
    List<int> triangles;
    // Takes the number of path points, not of vertices: each point owns vertices 2k and 2k + 1.
    // Four points give three segments and 18 indices, the first six being 0, 1, 2, 2, 1, 3; one
    // point or none gives an empty list.
    for (int k = 0; k + 1 < point_count; ++k) {
        for (const int index : {2 * k, 2 * k + 1, 2 * k + 2, 2 * k + 2, 2 * k + 1, 2 * k + 3}) {
            triangles.Add(index);
        }
    }
    return triangles;
}

List<Vector3> LinePolygon::ConvertVector2ToVector3(const List<Vector2>& points) {
    List<Vector3> flat;
    for (const Vector2& point : points) {
        // The second path coordinate becomes z, which lays the ribbon flat at height 0.
        flat.Add(Vector3(point.x, 0, point.y));
    }
    return flat;
}

Ref<Mesh> LinePolygon::CreateMesh(const List<Vector2>& points, float width) {
    const Ref<Mesh> mesh = New<Mesh>();
    const List<Vector2> outline = CreateLineVerticies(points, width);
    // Fewer than two points yield an empty mesh, not a null one.
    if (outline.Count() == 0) {
        return mesh;
    }
    mesh->SetPositions(ConvertVector2ToVector3(outline));
    mesh->SetTriangles(CreateTriangles(points.Count()));
    mesh->SetUv(uv);
    // Normals are computed from the positions and triangles, so this follows both.
    mesh->RecalculateNormals();
    return mesh;
}

// The arc.

Handle<FxParabola2> FxParabola2::Attach(Handle<SceneObject> pGo, Handle<SceneObject> pParent) {
    const Handle<FxParabola2> arc = Tools::GetOrCreateCompment<FxParabola2>(pGo);
    pGo->SetActive(false);
    if (pParent) {
        pGo->SetParent(pParent);
    }
    // Each call replaces the target for all instances, so whichever arc draws next shows the
    // object attached last. Until then pGo stays hidden.
    m_Target = pGo;
    return arc;
}

void FxParabola2::ShowAttached() const {
    if (!m_Target) {
        throw Error("{}: nothing was given to FxParabola2.Attach, or it is gone", Owner().Name());
    }
    m_Target->SetActive(true);
}

Handle<LineRenderer> FxParabola2::Line() {
    if (!lineLooked_) {
        line_ = Owner().GetComponentInChildren<LineRenderer>(Search::IncludeInactive);
        // The first lookup clears both scroll flags. Code that sets them must therefore call Line
        // or NeededLine beforehand, as CreatArc and CreatLine do, or the flags would be lost. A
        // lookup that finds nothing is remembered as well.
        m_scrollX = m_scrollY = false;
        lineLooked_ = true;
    }
    return line_;
}

Vector3 FxParabola2::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1 - t;
    // Despite the name this is a quadratic curve with one control point. At t = 0.5 the weights
    // are 0.25, 0.5 and 0.25.
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

List<Vector3> FxParabola2::GetBeizerList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                         int segmentNum) {
    CheckCount(segmentNum, LineRenderer::kMaxPositions, "points");
    List<Vector3> points;
    // Counting from 1 leaves the start point out and ends exactly on the end point: 4 segments
    // give t = 0.25, 0.5, 0.75 and 1. A count of 0 gives an empty line.
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.Add(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    NeededLine("a curve")->SetPositions(points);
    return points;
}

Handle<LineRenderer> FxParabola2::NeededLine(std::string_view what) {
    const Handle<LineRenderer> line = Line();
    if (!line) {
        throw Error("{}: {} needs a line renderer below it", Owner().Name(), what);
    }
    return line;
}

void FxParabola2::CreatArc(Vector3 pStart, Vector3 pEnd, int pSegmentNum) {
    const Handle<LineRenderer> line = NeededLine("an arc");
    line->sortingLayer = 0;
    m_scrollX = true;
    ShowAttached();
    // The control point sits above the middle by the full distance, and the curve rises half as
    // far. From (0, 0, 0) to (4, 0, 0) it is (2, 4, 0), and the arc peaks at y = 2.
    const Vector3 control = (pStart + pEnd) * 0.5f + Vector3(0, glm::distance(pStart, pEnd), 0);
    GetBeizerList(pStart, control, pEnd, std::max(pSegmentNum, 0));
}

void FxParabola2::CreatLine(const List<Vector3>& path, int pDirNum) {
    const Handle<LineRenderer> line = NeededLine("a path");
    line->sortingLayer = 0;
    // 1 adds horizontal scrolling, 2 vertical and 3 both. Flags are only ever added here, so an
    // earlier direction stays on.
    m_scrollX = m_scrollX || pDirNum == 1 || pDirNum == 3;
    m_scrollY = m_scrollY || pDirNum == 2 || pDirNum == 3;
    ShowAttached();
    line->SetPositions(path);
}

void FxParabola2::OnStep() {
    const float dt = Time::Delta();
    m_offsetX -= m_speedX * dt;
    m_offsetY += m_speedY * dt;
    const Handle<LineRenderer> line = Line();
    if (!line || (!m_scrollX && !m_scrollY)) {
        return;
    }
    List<Ref<Material>> materials = line->GetMaterials();
    // With a single direction, all materials share one offset. With both, the first slides
    // horizontally and the second takes both offsets, provided m_BoundY is positive.
    if (m_scrollX != m_scrollY) {
        const Vector2 offset = m_scrollX ? Vector2(m_offsetX, 0) : Vector2(0, m_offsetY);
        for (const Ref<Material>& material : materials) {
            material->SetTextureOffset(kMainTexture, offset);
        }
        return;
    }
    if (materials.Count() > 0) {
        materials[0]->SetTextureOffset(kMainTexture, {m_offsetX, 0});
    }
    if (materials.Count() > 1 && m_BoundY > 0) {
        // The offset is put back on the bound and the speed's sign is forced rather than flipped,
        // so the next step heads inward. With a bound of 0.5, an offset of 0.53 becomes 0.5 and a
        // speed of 0.5 becomes -0.5.
        if (m_offsetY >= m_BoundY) {
            m_offsetY = m_BoundY;
            m_speedY = -std::abs(m_speedY);
        } else if (m_offsetY <= -m_BoundY) {
            m_offsetY = -m_BoundY;
            m_speedY = std::abs(m_speedY);
        }
        materials[1]->SetTextureOffset(kMainTexture, {m_offsetX, m_offsetY});
    }
}

// The effect offset.

void FxPosAdjust::SetFxComp(Handle<FxComponent> effect) {
    fxComp_ = std::move(effect);
    SetEnabled(true);
    // The distance at the moment of assignment is what OnLateStep preserves, so the object should
    // be placed before the effect is set.
    offset_ = fxComp_ ? Owner().Position() - fxComp_->Owner().Position() : Vector3(0);
}

void FxPosAdjust::OnLateStep() {
    const Handle<Camera> camera = Tools::GetMainCamera();
    if (!camera || !fxComp_ || posAdjust == 0) {
        return;
    }
    // Built from the effect's position and the stored offset, not from the object's current place,
    // so the lean does not add up from frame to frame.
    const Vector3 base = fxComp_->Owner().Position() + offset_;
    const Vector3 toward = camera->Owner().Position() - base;
    const float length = glm::length(toward);
    // A posAdjust of 2 moves the object 2 units toward the camera, and a negative value moves it
    // away. The length test avoids dividing by zero when the camera is exactly at the base.
    Owner().SetPosition(length > 0 ? base + toward / length * posAdjust : base);
}

}  // namespace tactics
