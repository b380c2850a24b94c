/*
 * Fills two small widgets from plain values: the attack-order badge and the unit card. A widget
 * that is not set is skipped, and the others are still filled. Calling again on the same card
 * replaces its stars rather than adding to them.
 */
#include "battle_stage/turn_strip/turn_strip.h"
#include "platform/assets/package.h"
#include "platform/core/number.h"
#include "platform/render/sprite.h"
#include "platform/scene/instantiate.h"

namespace tactics {
namespace {

constexpr float kOutlineAlpha = 128 / 255.0f;

/// Occupations 1 to 4.
constexpr std::string_view kOccupationIcons[] = {"pic/OccIcon/qiangji", "pic/OccIcon/huwei",
                                                 "pic/OccIcon/hongzha", "pic/OccIcon/zhiyuan"};

}  // namespace

void CUIAtkOrder::SetOrder(int _order, bool _isLeft, bool _isBig) {
    // Blue is the default, so an order of 0 is blue too and reads "0".
    Ref<Sprite> background = Sprite_blue;
    Color color = kBlue;
    std::string text = std::to_string(_order);
    if (_order < 0) {
        background = Sprite_yellow;
        color = kYellow;
        text = "?";
    } else if (_order == 1) {
        background = Sprite_orange;
        color = kRed;
    }
    // The palette colours are opaque; the outline takes about half of that, 128 / 255 or roughly
    // 0.5.
    color.a = kOutlineAlpha;
    if (BgImg) {
        BgImg->sprite = background;
    }
    if (outline) {
        outline->effectColor = color;
    }
    if (AtkOrderText) {
        AtkOrderText->text = text;
    }
    // The big badge is centred, so _isLeft matters only to the small one, which sits 10 towards
    // its own side.
    if (_isBig) {
        Owner().SetLocalPosition({0, 15, 0});
        Owner().SetLocalScale({0.6f, 0.6f, 1});
    } else {
        Owner().SetLocalPosition({_isLeft ? -10.0f : 10.0f, 60, 0});
        Owner().SetLocalScale({0.35f, 0.35f, 1});
    }
}

void CUIStart::SetAbt(const std::string& _Iconname, int _lv, int _skilllv, int _start, int _occ,
                      const std::string& _name) {
    // Comes first, so the count is checked before the card changes.
    CheckCount(_start, kMaxMadeAtOnce, "stars");
    if (Name) {
        Name->text = _name;
    }
    if (HeadIcon) {
        HeadIcon->sprite = LoadResource<Sprite>("UI/PlayerIcon/Icon/" + _Iconname);
    }
    if (StartRoot) {
        for (const Handle<SceneObject>& star : StartRoot->Children()) {
            star->Destroy();
        }
        if (PreStart) {
            for (int i = 0; i < _start; ++i) {
                Instantiate(*PreStart, StartRoot)->SetActive(true);
            }
        }
    }
    if (LvText) {
        LvText->text = std::to_string(_lv);
    }
    if (SkillLvText) {
        SkillLvText->text = "+" + std::to_string(_skilllv);
    }
    // An occupation outside 1 to 4 leaves the icon as it was; 3 reads entry 2 of the array.
    if (OccIcon && _occ >= 1 && _occ <= 4) {
        OccIcon->sprite = LoadResource<Sprite>(kOccupationIcons[_occ - 1]);
    }
}

}  // namespace tactics
