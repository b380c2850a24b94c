/*
 * Checks how a DrawList gathers neighbouring quads into batches whose draws differ by slot, and
 * that the gathered drawing leaves the same pixels as separate draws. Most tests here fill a list
 * and count its batches without running a frame. The pixel test goes through DrawQuads, which puts
 * a Sketch into the scene for one frame, after which Picture and the frame's counters can be read.
 * Paints carry raw pointers, so the tests keep Refs to the materials and textures they make.
 */
#include "stage.h"

namespace tactics {
namespace {

// A bar: the part left of "_Fill" in "_Tint", the rest dimmed, over the main texture.
constexpr const char* kBarShader = R"(@name Test/Bar
@default _Tint 1 1 1 1
uniform float _Fill;
uniform vec4 _Tint;
@fragment
void main() {
    vec4 fill = vUv.x < _Fill ? _Tint : vec4(0.2, 0.2, 0.2, 0.6);
    fragColor = fill * texture(_MainTex, vUv) * vColor;
})";

// Hands a test the DrawList of a real frame. Calling an empty std::function throws, so draw must
// be set before the next frame.
struct Sketch : Drawable {
    std::function<void(DrawList&)> draw;

    // True for a null camera alone, which stands for the overlay, so no camera of the scene draws
    // the sketch as well.
    bool IsSeenBy(const Camera* camera) const override { return !camera; }
    DrawOrder Order() const override { return {}; }
    void Draw(DrawList& list) override { draw(list); }
};

// Puts a at (0, 0) and (1, 1) and b at the other two: i = 2 gives x 0 and y 1, which differ, so b.
Ref<Texture> Checker(Color a, Color b) {
    const Ref<Texture> texture = New<Texture>(2, 2);
    texture->filter = TextureFilter::Point;
    for (int i = 0; i < 4; ++i) {
        texture->SetPixel(i % 2, i / 2, (i % 2 == i / 2) ? a : b);
    }
    return texture;
}

Geometry Quad(Rect area, Color32 color = {}) {
    Geometry geometry;
    geometry.AddQuad(area, kWholeTexture, color);
    return geometry;
}

class DrawSlots : public Stage {
protected:
    DrawSlots() { camera->SetEnabled(false); }

    /// Draws `paints` as overlapping quads in the overlay.
    void DrawQuads(std::vector<Paint> paints, bool apart) {
        const Handle<Sketch> sketch = SceneObject::Create("Sketch")->AddComponent<Sketch>();
        // Captures by copy, since the function runs later, inside RunFrames. What the paints point
        // to must still outlive that frame.
        sketch->draw = [=](DrawList& list) {
            for (size_t i = 0; i < paints.size(); ++i) {
                // A clip of the whole screen changes no pixel, but parts every draw from the next.
                if (apart && i % 2 == 1) {
                    // Odd quads get the clip and even ones none, so neighbours never match: 13
                    // paints make 13 draws.
                    list.PushClip({0, 0, 64, 64}, Matrix(1));
                }
                // Each quad is shifted by 5 and 2.5 against the last, so neighbours overlap, and
                // an alpha of 200 lets a wrong order show.
                const float step = 5.0f * static_cast<float>(i);
                list.Add(paints[i], Quad({step, step / 2, 24, 40}, {255, 255, 255, 200}));
                if (apart && i % 2 == 1) {
                    list.PopClip();
                }
            }
        };
        RunFrames(1);
        // Removed at once, or the next call's frame would draw this sketch too.
        sketch->Owner().DestroyNow();
    }

    std::vector<uint8_t> Picture() const {
        const Ref<Texture> picture = graphics.ScreenTexture()->ReadPixels();
        return {picture->Pixels().begin(), picture->Pixels().end()};
    }

    /// What one list of these paints holds.
    static DrawList ListOf(const std::vector<Paint>& paints) {
        DrawList list;
        list.Begin({});
        for (const Paint& paint : paints) {
            list.Add(paint, Quad({0, 0, 1, 1}));
        }
        return list;
    }
};

// There is one texture more than a draw has slots. With the repeat that makes ten paints: nine fit
// the eight slots of the first batch and the last opens a second.
TEST_F(DrawSlots, NeighboursFillTheSlotsOfADrawAndANewOneStartsWhenTheyAreFull) {
    std::vector<Ref<Texture>> textures;
    std::vector<Paint> paints;
    for (int i = 0; i <= kDrawSlots; ++i) {
        textures.push_back(Checker(kWhite, kBlack));
        paints.push_back({Material::BuiltIn(kSpriteShader).Get(), textures.back().Get()});
    }
    // The first texture again takes its slot again.
    paints.insert(paints.begin() + 2, paints[0]);
    const DrawList list = ListOf(paints);
    ASSERT_EQ(list.Batches().size(), 2u);
    const DrawList::Batch& full = list.Batches()[0];
    EXPECT_EQ(full.slotCount, static_cast<uint32_t>(kDrawSlots));
    EXPECT_EQ(list.Slots(full)[1].texture, textures[1].Get());
    EXPECT_EQ(list.Batches()[1].slotCount, 1u);
    EXPECT_EQ(list.Slots(list.Batches()[1])[0].texture, textures[kDrawSlots].Get());
    std::vector<int> runSlots;
    for (const DrawList::Run& run : list.Runs(full)) {
        runSlots.push_back(run.slot);
    }
    // One run for each paint in the order added: the third returns to slot 0 and later textures
    // carry on at 2.
    EXPECT_EQ(runSlots, (std::vector<int>{0, 1, 0, 2, 3, 4, 5, 6, 7}));
    const std::span<const uint8_t> slots = list.VertexSlots();
    // One byte for each vertex and four vertices for each quad, so twelve bytes cover the first
    // three quads.
    EXPECT_EQ(std::vector<uint8_t>(slots.begin(), slots.begin() + 12),
              (std::vector<uint8_t>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
}

// Each pair uses a red and a blue main texture, so a count of 1 shows that the texture alone does
// not part them.
TEST_F(DrawSlots, OnlyPaintsThatDifferInTheirTextureAndDeclaredNumbersShareADraw) {
    const Ref<Texture> red = Checker({1, 0, 0, 1}, kWhite), blue = Checker({0, 0, 1, 1}, kWhite);
    const Ref<Shader> bar = New<Shader>(kBarShader);
    // Two materials of one shader: half sets both uniforms, while full leaves _Tint at its default
    // of 1 1 1 1.
    const Ref<Material> full = New<Material>(bar), half = New<Material>(bar);
    full->SetFloat("_Fill", 1);
    half->SetFloat("_Fill", 0.5f);
    half->SetColor("_Tint", {1, 0, 0, 1});
    const Ref<Material> masked = half->Copy();
    masked->SetTexture("_Mask", red);
    const Ref<Material> fuller = masked->Copy(), otherMask = masked->Copy();
    fuller->SetFloat("_Fill", 0.9f);
    otherMask->SetTexture("_Mask", blue);
    const Ref<Material> sprite = Material::BuiltIn(kSpriteShader);
    const Ref<Material> twoPasses = New<Material>(New<Shader>(
        "uniform vec4 _Color;\n@pass\nvoid main() { fragColor = texture(_MainTex, vUv); }\n"
        "@pass\nvoid main() { fragColor = _Color; }"));
    // Here _MainTex is also passed to textureSize, not just sampled, which is enough to rule out
    // sharing.
    const Ref<Material> sized = New<Material>(
        New<Shader>("@fragment\nvoid main() { fragColor = vec4(textureSize(_MainTex, 0), 0, 1) * "
                    "texture(_MainTex, vUv); }"));
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetGeometry(Quad({0, 0, 1, 1}));
    const Geometry quad = Quad({0, 0, 1, 1});

    const struct {
        const char* name;
        std::function<void(DrawList&)> draw;
        size_t batches;
    } cases[] = {
        {"textures of one material",
         [&](DrawList& list) {
             list.Add({sprite.Get(), red.Get()}, quad);
             list.Add({sprite.Get(), blue.Get()}, quad);
         },
         1},
        {"copies with other numbers",
         [&](DrawList& list) {
             list.Add({full.Get(), red.Get()}, quad);
             list.Add({half.Get(), blue.Get()}, quad);
         },
         1},
        {"another shader",
         [&](DrawList& list) {
             list.Add({sprite.Get(), red.Get()}, quad);
             list.Add({Material::BuiltIn(kUiShader).Get(), blue.Get()}, quad);
         },
         2},
        {"another texture than the main one",
         [&](DrawList& list) {
             list.Add({half.Get(), red.Get()}, quad);
             list.Add({masked.Get(), blue.Get()}, quad);
         },
         2},
        {"another clip",
         [&](DrawList& list) {
             list.Add({sprite.Get(), red.Get()}, quad);
             list.PushClip({0, 0, 8, 8}, Matrix(1));
             list.Add({sprite.Get(), blue.Get()}, quad);
             list.PopClip();
         },
         2},
        {"another stencil",
         [&](DrawList& list) {
             list.Add({sprite.Get(), red.Get()}, quad);
             list.SetSpriteMasking(SpriteMasking::VisibleInside);
             list.Add({sprite.Get(), blue.Get()}, quad);
         },
         2},
        {"a mesh",
         [&](DrawList& list) {
             list.Add({sprite.Get(), red.Get()}, quad);
             // The same paint as the quad after it, yet the mesh gets a batch of its own.
             list.Add({sprite.Get(), blue.Get()}, *mesh, Matrix(1), 0);
             list.Add({sprite.Get(), blue.Get()}, quad);
         },
         3},
        {"every pass of two",
         [&](DrawList& list) {
             // No pass is named, so each quad needs both of its passes before the next quad
             // begins. Merged, the first pass of both would come before the second of either.
             list.Add({twoPasses.Get(), red.Get()}, quad);
             list.Add({twoPasses.Get(), blue.Get()}, quad);
         },
         2},
        {"one pass of two",
         [&](DrawList& list) {
             list.Add({twoPasses.Get(), red.Get(), 1}, quad);
             list.Add({twoPasses.Get(), blue.Get(), 1}, quad);
         },
         1},
        {"a shader that reads its main texture otherwise",
         [&](DrawList& list) {
             list.Add({sized.Get(), red.Get()}, quad);
             list.Add({sized.Get(), blue.Get()}, quad);
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.Begin({});
        c.draw(list);
        EXPECT_EQ(list.Batches().size(), c.batches);
    }
}

TEST_F(DrawSlots, OnlyShadersWhoseCodeIsUnderstoodHaveSlots) {
    const struct {
        const char* name;
        const char* code;
        std::vector<std::string> slotted;  // none: no slots
    } cases[] = {
        {"numbers of one declaration each",
         "uniform float _A, _B;\nuniform highp vec4 _C; // tint\n"
         "uniform sampler2D _Mask;\nuniform int _Mode;\n"
         "@fragment\nvoid main() { fragColor = texture(_MainTex, vUv) * _A; }",
         {"_A", "_B", "_C"}},
        {"an array",
         "uniform float _A[2];\n@fragment\nvoid main() { fragColor = vec4(_A[0]); }",
         {}},
        {"two declarations on a line",
         "uniform float _A; uniform float _B;\n@fragment\nvoid main() { fragColor = vec4(_A); }",
         {}},
        {"the main texture as an argument",
         "vec4 Read(sampler2D s) { return texture(s, vUv); }\n"
         "@fragment\nvoid main() { fragColor = Read(_MainTex); }",
         {}},
        {"a vertex stage of its own",
         "@vertex\nvoid main() { gl_Position = vec4(aPosition, 1.0); }\n"
         "@fragment\nvoid main() { fragColor = vec4(1.0); }",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Shader> shader = New<Shader>(c.code);
        EXPECT_EQ(shader->HasSlots(), !c.slotted.empty());
        for (const std::string& name : c.slotted) {
            EXPECT_TRUE(shader->IsSlotted(name)) << name;
        }
        // Declared in the first case as an int and a sampler, and in the others not at all.
        EXPECT_FALSE(shader->IsSlotted("_Mode"));
        EXPECT_FALSE(shader->IsSlotted("_Mask"));
    }
}

// Textures, numbers and colours of overlapping quads blended in order: one draw of slots must
// leave the very pixels that the draws one by one leave.
TEST_F(DrawSlots, ADrawOfSlotsLeavesThePixelsOfItsDrawsOneByOne) {
    const Ref<Shader> bar = New<Shader>(kBarShader);
    // The extra global named Slot spoils the slotted form of the same source, so this shader takes
    // the other path and must give equal pixels.
    const Ref<Shader> clashing = New<Shader>(std::string("int Slot;\n") + kBarShader);
    for (const Ref<Shader>& shader : {bar, clashing}) {
        SCOPED_TRACE(shader == bar ? "slotted" : "its slotted form refused, so drawn one by one");
        std::vector<Ref<Texture>> textures;
        std::vector<Ref<Material>> materials;
        std::vector<Paint> paints;
        // Two more than a draw holds, so the slots overflow. f runs from 0 to 0.9, giving fills
        // from 0.3 to 0.75.
        for (int i = 0; i < kDrawSlots + 2; ++i) {
            const float f = static_cast<float>(i) / (kDrawSlots + 2);
            textures.push_back(Checker({f, 1 - f, 0.5f, 1}, {1, f, 1 - f, 0.7f}));
            materials.push_back(New<Material>(shader));
            materials.back()->SetFloat("_Fill", 0.3f + f / 2);
            materials.back()->SetColor("_Tint", {1 - f, 0.5f, f, 0.9f});
            paints.push_back({materials.back().Get(), textures.back().Get()});
        }
        // Its first slot was in a draw that is full by now, so it needs one in the next draw.
        paints.push_back(paints[1]);
        paints.push_back({Material::BuiltIn(kSpriteShader).Get(), textures[3].Get()});
        paints.push_back({Material::BuiltIn(kSpriteShader).Get(), nullptr});

        DrawQuads(paints, true);
        const std::vector<uint8_t> apart = Picture();
        EXPECT_EQ(graphics.LastFrame().drawCalls, static_cast<int>(paints.size()));
        DrawQuads(paints, false);
        EXPECT_EQ(Picture(), apart);
        // Slotted, the 13 paints make draws of 8 bars, 3 bars and 2 sprites. Refused, the 11 bars
        // go one by one and the 2 sprites still share: 12.
        EXPECT_EQ(graphics.LastFrame().drawCalls, shader == bar ? 3 : 12);
        // Two black pictures would be equal as well, so something must have been drawn.
        EXPECT_THAT(Pixel(2, 2), testing::Not(LooksLike("000000")));
    }
    EXPECT_THAT(TakeLog(), testing::HasSubstr("draws its slots one by one"));
}

}  // namespace
}  // namespace tactics
