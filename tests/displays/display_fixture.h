/*
 * Builds a unit, its view and a head-up display wired to each other, for tests that choose their
 * base fixture through the template parameter. Displays made in one test share a canvas, while
 * unit and view refer to the latest one made.
 */
#pragma once

#include "battle/stand_ins.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/hud/buff_icons.h"
#include "battle_stage/hud/head_up_display.h"
#include "platform/scene/scene.h"
#include "support/drawn_test.h"
#include "support/stage_scene.h"

namespace tactics {

/// A unit with a view and the sample's head-up display, on a canvas.
template <class Base>
class DisplayTest : public Base {
protected:
    // Arguments go on to Base, so a base that needs a screen size, such as DrawnTest(400, 200),
    // works as well as one built from nothing.
    template <class... Args>
    explicit DisplayTest(Args... arguments) : Base(arguments...) {
        AddBattleScreenTemplates(*this);
    }

    Handle<CRoleUI> MakeDisplay(bool isLeft, int hp, int maxHp, Vector2 at = Vector2(0)) {
        if (!canvas) {
            canvas = this->Spawn(R"({"name": "Screen", "layer": "UI",
                "components": [{"type": "Canvas"}]})");
        }
        const Handle<SceneObject> holder = this->Spawn(R"({"name": "Unit",
            "children": [{"name": "RoleUI", "template": "Battle/UI/RoleUI.prefab"}]})");
        unit = holder->AddComponent<Unit>();
        view = holder->AddComponent<NotedView>();
        view->roleData = unit;
        unit->MyAni = view;
        // Looked up before the move below: once under the canvas it is no longer a child of
        // holder.
        const Handle<SceneObject> shown = holder->Find("RoleUI");
        shown->SetParent(canvas, false);
        shown->GetComponent<RectTransform>()->SetAnchoredPosition(at);
        const Handle<CRoleUI> display = shown->GetComponent<CRoleUI>();
        // The view is in place before init runs; the shown values are written after it, so they
        // hold whatever init does.
        display->MyAni = view;
        display->init(hp, maxHp, isLeft);
        display->Uidata_Hp = hp;
        display->Uidata_HpMax = maxHp;
        return display;
    }

    /// The texts of the numbers on screen, oldest first.
    static std::vector<Handle<Text>> NumberTexts(const CRoleUI& display) {
        std::vector<Handle<Text>> texts;
        for (const Ref<HpMove>& number : display.List_Hp_Up) {
            texts.push_back(number->MyGo->Find(CRoleUI::kNumberTextPath)->GetComponent<Text>());
        }
        return texts;
    }

    Handle<SceneObject> canvas;
    Handle<Unit> unit;
    Handle<NotedView> view;
};

}  // namespace tactics
