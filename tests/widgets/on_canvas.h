#pragma once

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/raycast.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/masks.h"
#include "support/game_test.h"
#include "support/ui_boxes.h"

namespace tactics {

/// An overlay canvas over the whole screen, on which a unit is a pixel, with an event system, and
/// the Lua template module "UI/Template/Entry", which notes what it is given in `Shown`.
class OnCanvas : public GameTest {
protected:
    OnCanvas() {
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        SceneObject::Create("Events")->AddComponent<EventSystem>();
        Lua(R"(Loads, Shown, Binds = 0, {}, {}
            package.preload["UI/Template/Entry"] = function()
                Loads = Loads + 1
                local Entry = {}
                Entry.__index = Entry
                function Entry.New() return setmetatable({}, Entry) end
                function Entry:Update(data, go) self.data = data; self.go = go end
                function Entry:UpdateIndex(list, index, go)
                    go.name = "Entry" .. index
                    Shown[index] = list[index + 1]
                    if OnIndex then OnIndex(index, go) end
                end
                function Entry:BindSelect(select) Binds[#Binds + 1] = select end
                return Entry
            end)");
    }

    static Handle<RectTransform> Box(const Handle<SceneObject>& parent, const char* name,
                                     Rect area) {
        return tactics::Box(*parent, name, area);
    }
    static Handle<Image> Paint(const Handle<RectTransform>& box) {
        return box->Owner().AddComponent<Image>();
    }

    void Drag(Vector2 from, Vector2 to, int steps = 4) { DragMouse(*this, input, from, to, steps); }

    /// A masked view of `area` with a content, and scroll view T on it, scrolling one way.
    template <class T>
    Handle<T> ScrollView(Rect area, bool vertical) {
        const Handle<RectTransform> view = Box(canvas, "List", area);
        Paint(view);
        view->Owner().AddComponent<RectMask>();
        const Handle<T> scroll = view->Owner().template AddComponent<T>();
        scroll->vertical = vertical;
        scroll->horizontal = !vertical;
        scroll->content = Box(view->Owner(), "Content", {0, 0, area.width, area.height});
        return scroll;
    }

    /// The names of the content's active children, in order.
    static std::string Shown(const RectTransform& content) {
        std::string names;
        for (const Handle<SceneObject>& child : content.Owner().Children()) {
            if (child->IsActiveSelf()) {
                names += (names.empty() ? "" : " ") + child->Name();
            }
        }
        return names;
    }

    Handle<SceneObject> canvas;
    Input& input = Service<Input>();
};

}  // namespace tactics
