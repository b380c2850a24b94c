/*
 * Ties a scene object to an instance of a Lua module and forwards data, list indices and a select
 * function to it. Each forward goes through ModuleFunction, which has LuaTemplate create the
 * instance on first use, and then passes that instance as the first argument, Lua's self.
 * Independently of Lua, the sorting orders of child canvases and depths are recorded on waking and
 * later reapplied on top of a form's order.
 */
#include "widgets/templates/ui_template.h"

#include "frame/host/lua_host.h"
#include "frame/tools/tools.h"
#include "frame/ui/form.h"
#include "platform/core/number.h"

namespace tactics {

std::string UITemplate::ModuleChunk(std::string_view name) {
    // The name goes in as the text of a quoted string, whatever it holds: a quote in it would
    // otherwise end the string and run the rest of the name as code.
    std::string escaped;
    for (const char c : name) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters in the test below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'' || c == '"') {
            escaped += '\\';
            escaped += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Lua reads up to three decimal digits here, so all three are written: a newline
            // followed by the digit 1 becomes \0101, read as \010 and then 1. A shorter \101 would
            // be the letter e.
            escaped += fmt::format("\\{:03d}", byte);
        } else {
            escaped += c;
        }
    }
    return "return require('UI/Template/" + escaped + "').New()";
}

void UITemplate::OnWake() {
    _ChildCanvas = Array<Handle<Canvas>>(Owner().GetComponentsInChildren<Canvas>());
    _ChildUIDepths = Array<Handle<UIDepth>>(Owner().GetComponentsInChildren<UIDepth>());
    // Runs parallel to _ChildCanvas: the same index means the same child. CheckSortingOrder relies
    // on this pairing.
    _ChildCanvasOrders = Array<int>::OfLength(_ChildCanvas.Length());
    for (int i = 0; i < _ChildCanvas.Length(); ++i) {
        _ChildCanvasOrders[i] = _ChildCanvas.At(i)->sortingOrder;
    }
    _ChildUIDepthsOrders = Array<int>::OfLength(_ChildUIDepths.Length());
    for (int i = 0; i < _ChildUIDepths.Length(); ++i) {
        _ChildUIDepthsOrders[i] = _ChildUIDepths.At(i)->SortingOrder;
    }
}

// The chunk ends in New(), so each component holds an instance of its own even though require
// loads the module just once.
LuaTable UITemplate::LuaTemplate() {
    if (_LuaTemplate) {
        return _LuaTemplate;
    }
    const Ref<LuaState> lua = CMgrLua::Instance().luaEvn;
    if (!lua) {
        throw Error("the template \"{}\" needs the Lua host", Name);
    }
    const std::vector<LuaValue> results = lua->DoString(ModuleChunk(Name), "chunk");
    if (!results.empty() && results[0]) {
        try {
            _LuaTemplate = results[0].As<LuaTable>();
        } catch (const Error&) {
            // Not a table: nothing is kept, and the next use runs the chunk again.
        }
    }
    return _LuaTemplate;
}

// Callers pass _LuaTemplate right after this returns and rely on it having been filled here;
// fetching the function any other way could hand Lua an empty self.
LuaFunction UITemplate::ModuleFunction(const char* name) {
    const LuaTable instance = LuaTemplate();
    if (!instance) {
        throw Error("the template module \"{}\" gave no instance", Name);
    }
    const LuaValue function = instance.Get(name);
    if (!function) {
        throw Error("the template module \"{}\" has no function {}", Name, name);
    }
    return function.As<LuaFunction>();
}

void UITemplate::SetData(LuaTable pData) {
    _Data = std::move(pData);
    const LuaFunction update = ModuleFunction("Update");
    update(_LuaTemplate, _Data, Handle<SceneObject>(Owner()));
}

void UITemplate::SetDataForce(LuaTable pData) {
    // With the cache empty, SetData runs the chunk again, so nothing the old instance stored in
    // itself carries over.
    _LuaTemplate = nullptr;
    SetData(std::move(pData));
}

// Takes any Lua value, not just a table, and leaves _Data as it was.
void UITemplate::SetLoopData(LuaValue pData) {
    const LuaFunction update = ModuleFunction("Update");
    update(_LuaTemplate, pData, Handle<SceneObject>(Owner()));
}

void UITemplate::UpdateIndex(LuaTable pList, int pIndex) {
    const LuaFunction update = ModuleFunction("UpdateIndex");
    update(_LuaTemplate, pList, pIndex, Handle<SceneObject>(Owner()));
}

void UITemplate::BindSelect(LuaFunction pFun) {
    if (IsBindSelect) {
        return;
    }
    const LuaFunction bind = ModuleFunction("BindSelect");
    bind(_LuaTemplate, pFun);
    // Set only after the Lua call has returned, so a bind that throws is tried again next time.
    IsBindSelect = true;
}

void UITemplate::Click() {
    if (OnClick) {
        // A copy is called because the handler may replace or clear OnClick, which would destroy
        // the function while it runs.
        const std::function<void()> onClick = OnClick;
        onClick();
    }
}

void UITemplate::CheckSortingOrder(Handle<SceneObject> obj) {
    const Handle<UIForm> form = Tools::GetObjParentAndReturnT<UIForm>(obj);
    const int base = form && form->FormCanvas ? form->FormCanvas->sortingOrder : 0;
    const Array<Handle<UIDepth>> depths = _ChildUIDepths;
    for (int i = 0; i < depths.Length() && i < _ChildUIDepthsOrders.Length(); ++i) {
        if (const Handle<UIDepth> depth = depths.At(i)) {
            // Adds to the order recorded on waking, not to the current one, so repeated calls
            // don't pile up: a recorded 3 under a form at 100 gives 103 each time. Without a form
            // or its canvas the base is 0, which restores the recorded order.
            depth->SortingOrder = WrapAdd(base, _ChildUIDepthsOrders.At(i));
            depth->SetDepth();
        }
    }
    const Array<Handle<Canvas>> canvases = _ChildCanvas;
    for (int i = 0; i < canvases.Length() && i < _ChildCanvasOrders.Length(); ++i) {
        if (const Handle<Canvas> canvas = canvases.At(i)) {
            canvas->sortingOrder = WrapAdd(base, _ChildCanvasOrders.At(i));
        }
    }
}

}  // namespace tactics
