#include "frame/effects/fx_component.h"

#include "frame/effects/fx_manager.h"
#include "frame/pools/pool_manager.h"
#include "frame/tools/tools.h"
#include "frame/ui/ui_manager.h"
#include "frame/ui/ui_services.h"
#include "platform/scene/time.h"

namespace tactics {

void FxComponent::OnFixedStep() {
    if (Life > 0 && !isFinish) {
        _Dis += Time::Delta() * _Speed;
        if (_Dis > Life) {
            isFinish = true;
        }
    }
}

void FxComponent::OnDestroy() {
    if (listedWith_) {
        listedWith_->RemoveFx(this);
    }
}

void FxComponent::Init(const std::string& pName) {
    FxName = pName;
    _Dis = 0;
    isFinish = false;
    _FlagOnce = false;
    isRetired_ = false;
    if (Mode == EFxMode::UI) {
        AttachToForm();
    }
    _Speed = 1;
    // Listed once: listed twice, an effect would be retired twice when its life ends, and so
    // parked twice in the pool, which would hand the one object to two shows.
    CMgrFx& manager = CMgrFx::Instance();
    if (!manager._ListFx.Contains(this)) {
        manager.AddFx(this);
    }
    listedWith_ = manager;
}

void FxComponent::AttachToForm() {
    const Handle<SceneObject> form = UID.empty() ? nullptr : CMgrUI::Instance().GetUIForm(UID);
    const Handle<SceneObject> anchor = form ? form->Find(UIAttachPath) : nullptr;
    if (!anchor) {
        Tools::SetParentForKeepSelf(CMgrFx::Instance().Owner(), Owner());
        return;
    }
    Tools::SetParentForKeepSelf(anchor, Owner());
    if (const Handle<UIDepth> depth = anchor->GetComponent<UIDepth>()) {
        depth->SetDepth();
    }
}

void FxComponent::SetFxParent(Handle<SceneObject> pParent) {
    FXTarget = pParent ? pParent : Handle<SceneObject>(CMgrFx::Instance().Owner());
    Owner().SetParent(FXTarget, true);
}

void FxComponent::Dispose(bool force) {
    CMgrFx::Instance().RemoveFx(this);
    if (force && !isRetired_ && !isHeldByFlight_) {
        isRetired_ = true;
        CMgrPool::Instance().PushToDestory(Owner(), 0);
        return;
    }
    DisposeSelf();
}

void FxComponent::DisposeSelf() {
    // Retired once until the next Init, for the same reason: the manager and the scripts may both
    // retire an effect whose life has ended.
    if (isRetired_) {
        return;
    }
    isRetired_ = true;
    // A ball whose life ends in flight is only hidden: parked in the pool it would be handed to
    // another show while its flight still moves it, and destroyed under that show by the flight's
    // clean-up.
    if (isHeldByFlight_) {
        Owner().SetActive(false);
    } else if (NeedCache) {
        CMgrPool::Instance().PushToCache(Owner(), FxName, CMgrPool::POOL_CACHE_FX);
    } else {
        CMgrPool::Instance().PushToDestory(Owner(), 0);
    }
}

}  // namespace tactics
