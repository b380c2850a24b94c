#include <cmath>
#include <limits>

#include "frame/tools/tools.h"
#include "platform/core/number.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {

namespace {

/// The whole number that the digits of a label make, every other character dropped: 0 without
/// digits, and `tooLong` when there are more than 32 bits hold.
double LabelNumber(const std::string& label, double tooLong) {
    int64_t value = 0;
    for (const char character : label) {
        if (character >= '0' && character <= '9') {
            value = value * 10 + (character - '0');
            if (value > std::numeric_limits<int32_t>::max()) {
                return tooLong;
            }
        }
    }
    return static_cast<double>(value);
}

/// The nearest whole number, halves away from zero; nothing for zero.
std::string WholeOrNothing(float value) {
    const double rounded = std::round(static_cast<double>(value));
    return rounded == 0 ? std::string() : fmt::format("{:.0f}", rounded);
}

/// Runs a label from the number it shows to `end`, written by `write`.
void TweenLabel(Text& label, float end, float seconds, std::string (*write)(float)) {
    const auto start = static_cast<float>(LabelNumber(label.text, end));
    TweenNumber(label, start, end, seconds,
                [&label, write](float value) { label.text = write(value); });
}

}  // namespace

void Tools::SetImgFillRate(Handle<SceneObject> Img, float Rate, float Time,
                           Handle<SceneObject> Percent, bool _IsFullReset, bool _IsAddMode,
                           Handle<SceneObject> BossHp, float BossHpNumber) {
    if (!Img) {
        return;
    }
    Image& image = *Img->GetComponent<Image>();
    const float rate = Clamp01(Rate);
    if (_IsFullReset) {
        if (const List<Tween>* running = Dic_ImgFillRateLerp.Find(Img)) {
            for (const Tween& tween : running->Copy()) {
                tween.Kill();
            }
            Dic_ImgFillRateLerp.Remove(Img);
        }
    }
    const List<Tween> made;

    // Each fill tween leaves the list of its image when it completes.
    const auto fillTo = [&image, Img, Time](float end) {
        const Tween tween = TweenValue(
            image, [&image] { return image.fillAmount; },
            [&image](float fill) { image.SetFillAmount(fill); }, end, Time);
        return tween.OnComplete([tween, Img] {
            if (const List<Tween>* running = Dic_ImgFillRateLerp.Find(Img)) {
                running->Remove(tween);
            }
        });
    };
    // Fills to the far end, jumps to the near one, and fills from there to `rate`.
    const auto wrapRound = [&](float farEnd) {
        const Tween first = fillTo(farEnd);
        made.Add(first);
        const auto finishFirst = std::function<void()>([first, Img] {
            if (const List<Tween>* running = Dic_ImgFillRateLerp.Find(Img)) {
                running->Remove(first);
            }
        });
        first.OnComplete([&image, finishFirst, fillTo, made, farEnd, rate] {
            finishFirst();
            image.SetFillAmount(1 - farEnd);
            made.Add(fillTo(rate));
        });
    };

    const float fill = image.fillAmount;
    if (fill == rate) {
        image.SetFillAmount(rate);
    } else {
        if (!_IsFullReset) {
            fillTo(rate);
        } else if (_IsAddMode) {
            fill < rate ? made.Add(fillTo(rate)) : wrapRound(1);
        } else {
            fill > rate ? made.Add(fillTo(rate)) : wrapRound(0);
        }
        if (Percent) {
            TweenLabel(*Percent->GetComponent<Text>(), std::floor(rate * 100), Time,
                       [](float value) { return fmt::format("{}%", FloorToInt(value)); });
        }
        if (BossHp) {
            TweenLabel(*BossHp->GetComponent<Text>(), BossHpNumber, Time, &WholeOrNothing);
        }
    }
    if (_IsFullReset && !Dic_ImgFillRateLerp.ContainsKey(Img)) {
        Dic_ImgFillRateLerp.Add(Img, made);
    }
}

}  // namespace tactics
