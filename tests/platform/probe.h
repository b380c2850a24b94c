#pragma once

#include <functional>
#include <string>

#include "platform/core/curve.h"
#include "platform/core/json.h"
#include "support/game_test.h"

namespace tactics {

/// A described component that notes what happens to it.
struct Probe : Component {
    /// Notes "unwound" when it goes out of scope.
    struct Guard {
        ~Guard() { Note("unwound"); }
    };

    static inline std::string trace;

    List<Handle<SceneObject>> objects;
    Handle<Probe> other;
    Ref<Curve> curve;
    Ref<TextAsset> text;
    std::function<void()> onStep;
    std::function<void()> onDisable;
    int objectsAtWake = 0;

    static void Note(std::string_view word) { trace.append(word).append(" "); }

    void OnWake() override;
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnStep() override;
    void OnLateStep() override { Note("late"); }
    void OnDisable() override;
    void OnDestroy() override { Note("destroy"); }

    Routine NoteLater(std::string word, float seconds);
};

class ProbeTest : public GameTest {
protected:
    ProbeTest();

    /// What probes have noted since this was last asked.
    static std::string Trace() { return std::exchange(Probe::trace, ""); }
};

}  // namespace tactics
