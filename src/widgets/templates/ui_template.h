#pragma once

#include <functional>
#include <string>

#include "frame/tools/list_template.h"
#include "frame/ui/ui_services.h"
#include "platform/core/list.h"
#include "platform/script/lua_value.h"
#include "platform/ui/canvas.h"

namespace tactics {

/// A list entry, card or slot drawn by a Lua module below "UI/Template/": it loads one instance
/// of the module for itself and hands it data. It also keeps the sorting orders of the canvases
/// and depth components inside it relative to the form that shows it.
class UITemplate : public Component, public ListTemplateMark {
public:
    /// Read and written only by the scripts.
    std::string LuaPath;
    /// Of the module, below "UI/Template/".
    std::string Name;
    /// Whether `BindSelect` has been handed on, which happens once.
    bool IsBindSelect = false;
    /// As last given to `SetData` or `SetDataForce`.
    LuaTable _Data;
    /// The module's instance, once made.
    LuaTable _LuaTemplate;
    /// The active canvases and depth components inside it when it woke, with their orders then.
    Array<Handle<Canvas>> _ChildCanvas;
    Array<Handle<UIDepth>> _ChildUIDepths;
    Array<int> _ChildCanvasOrders;
    Array<int> _ChildUIDepthsOrders;
    std::function<void()> OnClick;
    /// Read and written only by the scripts.
    bool isCreatePrefab = true;

    void OnWake() override;

    /// Made on first use from the module; none while the module gives no table.
    LuaTable LuaTemplate();
    /// Calls the instance's `Update` with the data and the template's object.
    void SetData(LuaTable pData);
    /// As SetData, with a fresh instance of the module.
    void SetDataForce(LuaTable pData);
    /// Calls `Update` with any value, which is not kept.
    void SetLoopData(LuaValue pData);
    /// Calls the instance's `UpdateIndex` with the list, the 0-based index and the object.
    void UpdateIndex(LuaTable pList, int pIndex);
    /// Hands the instance its selection function, the first time only.
    void BindSelect(LuaFunction pFun);
    void SetOnClick(std::function<void()> pOnClick) { OnClick = std::move(pOnClick); }
    void Click();
    /// Re-bases the recorded orders on the form that holds `obj`: 0 outside any form.
    void CheckSortingOrder(Handle<SceneObject> obj);

    /// The chunk that makes an instance of the module `name`.
    static std::string ModuleChunk(std::string_view name);

private:
    LuaFunction ModuleFunction(const char* name);
};

}  // namespace tactics
