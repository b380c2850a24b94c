/*
 * Sends balls of UI effects out to a random first point, lets them pause, then brings them in to
 * the target. ShowBallFx bends the last leg through a second point and reports through callbacks,
 * while ShowFlyBallFx keeps it straight. Both prepare the balls first and leave the rest to tween
 * sequences, whose completion runs Land and hands balls to the pool. Every duration is divided by
 * timeRate, and the outward one by join as well, so neither may be zero.
 */
#include <cmath>

#include "frame/effects/fx_manager.h"
#include "frame/pools/pool_manager.h"
#include "frame/tools/tools.h"
#include "frame/ui/ui_manager.h"
#include "frame/ui/ui_services.h"
#include "platform/core/number.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

constexpr float kFlightDepth = 100;  // the z of every ball
constexpr int kBallOrder = 4000;
constexpr float kEffectLife = 3;

// A count of 1 or less gives no ball, 1.5 and 2 give one, and 3 gives two.
int BallCount(float count) {
    return count > 1 ? CeilToInt(count) - 1 : 0;
}

Vector3 AtFlightDepth(Vector3 point) {
    return {point.x, point.y, kFlightDepth};
}

/// Seconds that the ball waits, after its trail has faded, before it is destroyed.
float TrailTime(const SceneObject& ball) {
    const Handle<TrailRenderer> trail = ball.GetComponentInChildren<TrailRenderer>();
    return trail ? trail->time : 0.5f;
}

/// The end effect where a ball lands. The flight may outlive the manager's object, so it asks for
/// the manager afresh.
void Land(const std::string& endFxName, Handle<SceneObject> parent, Vector3 targetPos) {
    CMgrFx::Instance().ShowUIFx(endFxName, parent, targetPos)->Life = kEffectLife;
}

}  // namespace

// A missing effect throws in this ShowUIFx overload instead of coming back null, so both flights
// use the result unchecked.
Handle<FxComponent> CMgrFx::MakeBall(const std::string& effName, Vector3 beforePos) {
    const Handle<FxComponent> fx = ShowUIFx(effName, nullptr, beforePos);
    fx->Life = kEffectLife;
    fx->isHeldByFlight_ = true;
    return fx;
}

// With strW at 2 and a distance of 12, each offset lies between -6 and 4, so a ball may first move
// away from the target. Swapping the two draws would change the flights that a given random
// sequence produces.
Vector3 CMgrFx::FirstPoint(Vector3 start, Vector3 target) const {
    const float d = glm::distance(start, target);
    RandomSource& random = LooksRandom();
    const float yOffset = random.Range(-d / ParseFloat(strW), d / 3);
    const float xOffset = random.Range(-d / ParseFloat(strW), d / 3);
    return start + Vector3(xOffset, yOffset, 0);
}

bool CMgrFx::ShowBallFx(const std::string& effName, const std::string& endFxName, Vector3 beforePos,
                        Vector3 targetPos, float count, const Callback& callBackEach,
                        const Callback& callback, float timeRate, Handle<SceneObject> pParent,
                        LuaValue userData) {
    const Handle<SceneObject> parent =
        pParent ? pParent : Handle<SceneObject>(CMgrUI::Instance().GetUIRoot());
    const Handle<UIDepth> parentDepth = pParent ? pParent->GetComponent<UIDepth>() : nullptr;
    // Balls share the order of a parent that has a UIDepth; otherwise they use kBallOrder.
    const int order = parentDepth ? parentDepth->SortingOrder : kBallOrder;
    const float join = ParseFloat(this->join);
    const Vector3 start = AtFlightDepth(beforePos);
    const Vector3 target = AtFlightDepth(targetPos);

    struct Flight {
        Handle<SceneObject> ball;
        Vector3 first, second;
        float length;  // of the path, as a share of the straight way from the first point
    };
    std::vector<Flight> flights;
    for (int i = 0; i < BallCount(count); ++i) {
        const Handle<SceneObject> ball = MakeBall(effName, beforePos)->Owner();
        const Handle<UIDepth> depth = Tools::GetOrCreateCompment<UIDepth>(ball);
        depth->SortingOrder = order;
        depth->SetDepth();
        // The parent comes first, because the local scale set below is relative to it. MakeBall
        // left the ball at the caller's z, so the position is set again too.
        ball->SetParent(parent, true);
        ball->SetPosition(start);
        ball->SetLocalScale(Vector3(1));

        const float d = glm::distance(start, target);
        float arm = d > 3 ? LooksRandom().Range(1.0f, 3.0f) : 1;
        // Keeps the bend small on short flights. At d = 4 a draw of 2.5 exceeds 2 and becomes
        // 1.33; at d = 10 any draw from 1 to 3 stands.
        if (arm > d / 2) {
            arm = d / 3;
        }
        const Vector3 first = FirstPoint(start, target);
        const bool toTheLeft = first.x - start.x <= 0;
        // The axis is the position vector of the first point. Its z is 100, so while x and y are
        // small beside that, the bend stays almost in the plane of flight.
        const Quaternion turn =
            glm::length(first) > 0 ? AngleAxis(toTheLeft ? 150.0f : -110.0f, first) : Quaternion();
        const Vector3 second = first + turn * Vector3(arm, arm, 0);
        const float straight = glm::distance(first, target);
        // This ratio also serves as the seconds of the curved leg at timeRate 1: 3 to the second
        // point, 9 onward and 10 straight give 1.2. A first point on the target would divide by
        // zero, so it gets 1.
        const float length =
            straight > 0 ? (glm::distance(first, second) + glm::distance(second, target)) / straight
                         : 1;
        flights.push_back({ball, first, second, length});
    }
    // Without a ball no sequence completes, so neither callback runs and goMaxLength keeps its
    // former value.
    if (flights.empty()) {
        return true;
    }
    size_t longest = 0;
    for (size_t i = 1; i < flights.size(); ++i) {
        if (flights[i].length > flights[longest].length) {
            longest = i;
        }
    }
    goMaxLength = flights[longest].ball;
    std::vector<Handle<SceneObject>> balls;
    balls.reserve(flights.size());
    for (const Flight& flight : flights) {
        balls.push_back(flight.ball);
    }
    for (size_t i = 0; i < flights.size(); ++i) {
        const Flight& flight = flights[i];
        SceneObject& ball = *flight.ball;
        const float outward = glm::distance(start, flight.first) / join;
        TweenSequence sequence;
        sequence.Append(TweenMove(ball, flight.first, outward / timeRate).SetEase(Ease::OutQuart))
            .AppendInterval(1 / timeRate)
            .Append(TweenPath(ball, {flight.second, target}, flight.length / timeRate,
                              PathShape::CatmullRom)
                        .SetEase(Ease::InQuart));
        const bool isLongest = i == longest;
        // Everything is captured by value, since the sequence completes after this call has
        // returned.
        sequence.Start(ball).OnComplete([=] {
            Land(endFxName, parent, targetPos);
            if (callBackEach) {
                callBackEach(userData);
            }
            // One ball alone does the closing work, so callback runs once, after that ball's own
            // callBackEach.
            if (!isLongest) {
                return;
            }
            for (const Handle<SceneObject>& each : balls) {
                if (each) {
                    CMgrPool::Instance().PushToDestory(each, TrailTime(*each));
                }
            }
            if (callback) {
                callback(userData);
            }
        });
    }
    return true;
}

void CMgrFx::ShowFlyBallFx(const std::string& effName, const std::string& endFxName,
                           Vector3 beforePos, Vector3 targetPos, float count, float timeRate) {
    const Handle<SceneObject> root = CMgrUI::Instance().GetUIRoot();
    const float join = ParseFloat(this->join);
    const Vector3 start = AtFlightDepth(beforePos);
    const Vector3 target = AtFlightDepth(targetPos);
    for (int i = 0; i < BallCount(count); ++i) {
        const Handle<SceneObject> ball = MakeBall(effName, beforePos)->Owner();
        const Handle<UIDepth> depth = Tools::GetOrCreateCompment<UIDepth>(ball);
        depth->SortingOrder = kBallOrder;
        depth->SetDepth();
        ball->SetParent(root, true);
        ball->SetPosition(start);
        ball->SetLocalScale(Vector3(1));

        const Vector3 first = FirstPoint(start, target);
        const float outward = glm::distance(start, first);
        const float inward = glm::distance(first, target);
        // The divisor grows with the outward leg, so a ball that went far out returns faster. With
        // join 3, 6 out and 12 in, the legs take 2 and 1.33 seconds at timeRate 1.
        const float flight = inward / (join + outward) / timeRate;
        const float rest = (outward / join + 1) / timeRate;
        TweenSequence sequence;
        sequence.Append(TweenMove(*ball, first, outward / join / timeRate).SetEase(Ease::OutQuart))
            .AppendInterval(1 / timeRate)
            .Append(TweenMove(*ball, target, flight).SetEase(Ease::InQuart));
        sequence.Start(*ball).OnComplete([=] {
            Land(endFxName, root, targetPos);
            if (ball) {
                // Each ball is handed over at its own landing. The delay is the whole flight time
                // again plus 2 seconds that timeRate does not shorten: 1.33 + 2 + 3 = 6.33 for the
                // numbers above.
                CMgrPool::Instance().PushToDestory(ball, flight + 2 + rest);
            }
        });
    }
}

}  // namespace tactics
