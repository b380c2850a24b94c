#pragma once

#include <algorithm>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/list.h"
#include "platform/core/log.h"
#include "platform/core/record.h"
#include "platform/core/text.h"

// The vocabulary that all of the rules share.

namespace tactics {

class Atk_Show;
class BuffTab;
class CBattleRoleData;
class CKQSkill;
class UnitView;

using Unit = CBattleRoleData;
using Units = List<Handle<Unit>>;
using Views = List<Handle<UnitView>>;
using Skills = List<Ref<CKQSkill>>;
using Buffs = List<Ref<BuffTab>>;

/// One side's game ids by [row][column], or 0. Rows and columns count from 1; the last column
/// faces the enemy.
using Board = List<List<int>>;
constexpr int kBoardRows = 3;
constexpr int kBoardColumns = 6;

/// Entries of an effect id and a delay in frames. A chain that begins with id 0 shows nothing.
using EffectChainList = List<List<int>>;
using EffectChains = List<EffectChainList>;

/// Delays that the data gives in frames count this many to the second.
constexpr float kFramesPerSecond = 30;

/// Why a buff starts or ends.
enum class TriggerTime {
    OnAdd,
    OnEveryRound,
    OnRemove,
    OnTimeOut,
    OnDead,
    OnDying,
    OnShiedlConsume
};

/// The phase of a turn that an application belongs to.
enum class AddShowType { BefAtk, NorAtk, AftAtk, BefEx, AftEx, DeadEx, TurnEnd, GameStart, OnSup };

/// Whether an effect may still be bounced back or shared.
enum class DmgTransfer { OriginalDmg, NotBack, NotShare, NotBackAndShare };

/// When a staged show plays.
enum class AtkShowType { BefAtk, Immediately, AftAtk, Synchronization, OnDead };

enum class AtkNumberType { NorAtk = -1, Skill, AddHp, Shield, EX };

/// A series of camera shakes, one element of each array a shake.
struct ShakeSeries {
    Array<float> Shake_Dlay;  // seconds since the shake before
    Array<float> Shake_Dur;
    Array<int> Shake_Stg;
    Array<int> Shake_Random;
    Array<float> Shake_X, Shake_Y, Shake_Z;

    /// The steps that every array has; logs one warning when their lengths differ.
    int CommonSteps() const {
        if (!Shake_Dlay) {
            return 0;
        }
        const int wanted = Shake_Dlay.Length();
        int steps = wanted;
        const auto length = [](const auto& array) { return array ? array.Length() : 0; };
        for (const int count : {length(Shake_Dur), length(Shake_Stg), length(Shake_Random),
                                length(Shake_X), length(Shake_Y), length(Shake_Z)}) {
            steps = std::min(steps, count);
        }
        if (steps != wanted) {
            LogWarning("camera shakes of unequal lengths: {} of {} steps run", steps, wanted);
        }
        return steps;
    }

    /// Fresh arrays of zeros.
    void ResizeShakes(int count) {
        for (Array<float>* floats : {&Shake_Dlay, &Shake_Dur, &Shake_X, &Shake_Y, &Shake_Z}) {
            *floats = Array<float>::OfLength(count);
        }
        Shake_Stg = Array<int>::OfLength(count);
        Shake_Random = Array<int>::OfLength(count);
    }
};

}  // namespace tactics
