/*
 * Gathers device facts into a record and gives objects three small helper components. The record
 * is filled once, in its constructor, and is not refreshed after that. The components work from
 * handles that are set on them or looked up on wake, and they share no state with each other.
 */
#include "frame/portraits/device_helpers.h"

#include "platform/device/device_facts.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace tactics {

PhoneInfo::PhoneInfo() {
    const DeviceFacts device = DeviceFacts::Read();
    CPU = device.model;
    CPUMemorySize = device.memoryMegabytes;
    Name = device.name;
    Platform = device.platform;
    PlatformDetail = device.system;
    UID = device.uniqueId;
    const Gpu* gpu = Service<Graphics>().GetGpu();
    // Without a GPU the record takes placeholder names and a memory size of 0.
    const GpuFacts facts = gpu ? gpu->Facts() : GpuFacts{"Null Device", "Null", "", 0};
    GPU = facts.name;
    GPUType = facts.api;
    GPUVer = facts.version;
    GPUMemorySize = facts.memoryMegabytes;
}

void ScreenUnit::OnWake() {
    _Camera = Owner().GetComponent<Camera>();
    if (!_Camera) {
        throw Error("\"{}\" has no camera for its screen unit", Owner().Name());
    }
    FieldOfView = _Camera->fieldOfView;
}

void ScreenUnit::OnStart() {
    const Screen& screen = Service<Screen>();
    RateUnit = static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
}

float ScreenUnit::RateBase() {
    // -1 marks a ratio not yet computed. The default size gives 720 / 1280 = 0.5625, and later
    // changes to Width or Height do not alter the kept value.
    if (_RateBase == -1) {
        _RateBase = Height / Width;
    }
    return _RateBase;
}

void LookAt::OnStep() {
    if (mub) {
        Owner().LookAt(mub->Position(), kUp);
    }
}

void GetAnimatorController::Play(int name) {
    // The index is tested before the animator, so a bad index returns quietly even where a missing
    // animator would throw.
    if (!Controllers || name < 0 || name >= Controllers.Count()) {
        return;
    }
    if (!m_Animator) {
        throw Error("\"{}\" has no animator to give a controller", Owner().Name());
    }
    m_Animator->runtimeAnimatorController = Controllers.At(name);
    m_Animator->Rebind();
}

}  // namespace tactics
