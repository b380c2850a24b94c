/*
 * Sets the sorting order of effects and shows a pooled effect at each press. OnLateStep takes a
 * copy from GetEff, places it under `EffParent` and lists it in `WaitDestory`; a timer then has
 * Free move it to `EffPools` for the next press. Copies can be destroyed along with the UI they
 * hang in, so the lists are rid of dead handles before they are used.
 */
#include "frame/ui/ui_services.h"

#include "frame/sound/sound_manager.h"
#include "frame/timers/timer_manager.h"
#include "platform/input/input.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

// The const covers the List handle, not its entries: removals reach the caller's list.
void DropDestroyed(const List<Handle<SceneObject>>& copies) {
    for (int i = copies.Count() - 1; i >= 0; --i) {
        if (!copies[i]) {
            copies.RemoveAt(i);
        }
    }
}

}  // namespace

void UIDepth::SetDepth() {
    for (const Handle<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        renderer->sortingOrder = SortingOrder;
    }
    if (const Handle<ParticleSystem> system = Owner().GetComponent<ParticleSystem>()) {
        system->Play();
    }
}

void UIDepth::SetDepthOrder(int pOrder) {
    SortingOrder = pOrder;
    SetDepth();
}

void ClickEffect::SetClickGameObject(Handle<SceneObject> clickeff) {
    if (!clickeff) {
        throw Error("the tap effect must be given");
    }
    // Copies of the former template stay in the lists, and GetEff hands out free ones before it
    // makes any from the new template.
    if (effectGo) {
        effectGo->Destroy();
    }
    effectGo = clickeff;
    effectGo->SetActive(false);
    effectGo->SetParent(EffParent ? Handle<SceneObject>(EffParent->Owner()) : nullptr);
}

// The copy returned is in neither list until the caller adds it to `WaitDestory`.
Handle<SceneObject> ClickEffect::GetEff() {
    DropDestroyed(EffPools);
    if (!EffPools.IsEmpty()) {
        const Handle<SceneObject> copy = EffPools[0];
        EffPools.RemoveAt(0);
        return copy;
    }
    return effectGo ? Instantiate(*effectGo) : nullptr;
}

void ClickEffect::DestoryEff() {
    DropDestroyed(WaitDestory);
    if (!WaitDestory.IsEmpty()) {
        Free(WaitDestory[0]);
    }
}

void ClickEffect::Free(const Handle<SceneObject>& copy) {
    DropDestroyed(WaitDestory);
    DropDestroyed(EffPools);
    // Keeps a copy from entering `EffPools` twice, as when DestoryEff has freed it before its
    // timer fires.
    if (!copy || !WaitDestory.Contains(copy)) {
        return;
    }
    WaitDestory.Remove(copy);
    EffPools.Add(copy);
    copy->SetActive(false);
}

void ClickEffect::OnLateStep() {
    const Input& input = Service<Input>();
    if (!input.WentDown() || !EffParent) {
        return;
    }
    // If the pointer cannot be mapped, `point` keeps its last value and the effect shows there.
    if (const std::optional<Vector2> local =
            EffParent->ScreenToLocal(input.MousePosition(), UICamera)) {
        point = *local;
    }
    const Handle<SceneObject> copy = GetEff();
    // Without a template the press is silent too, since the sound comes last.
    if (!copy) {
        return;
    }
    copy->SetActive(true);
    copy->SetParent(EffParent->Owner());
    copy->SetLocalPosition({point, 0});
    copy->SetLocalEulerAngles(er);
    copy->SetLocalScale(Vector3(1));
    WaitDestory.Add(copy);
    // Each timer frees the copy that it was made for.
    CMgrTimer::Instance().AddDelay(
        fmt::format("DelayDestoryClickEff{}", copy->InstanceId()), 1,
        [self = Handle<ClickEffect>(this), copy] {
            // The component may be gone by the time the timer fires.
            if (self) {
                self->Free(copy);
            }
        },
        copy);
    CMgrAudio::Instance().PlayEffect("yx_ui_shubiaodianji_01", 0.3f, 0, false, 0, 0, "MouseClick");
}

}  // namespace tactics
