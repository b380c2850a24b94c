/*
 * Tells the registry about the Lua template component, the settings, entry views and adapters of
 * lists and grids, and the two holders that scripts drive. Types derived from Component are
 * registered as components, and the rest as records that name their base type. The entries follow
 * the path of the data in reverse, from the template that receives a list up to the holder that
 * takes it in.
 */
#include "widgets/bindings.h"
#include "widgets/templates/list_adapters.h"

namespace tactics {

void DescribeTemplates(Registry& registry) {
    // _LuaTemplate and LuaTemplate are not the same: the first is the stored instance and may be
    // empty, while the second is a member function registered as a property, so reading it can run
    // the module's chunk and create the instance.
    registry.Component<UITemplate>("UITemplate")
        .Field("LuaPath", &UITemplate::LuaPath)
        .Field("Name", &UITemplate::Name)
        .Field("isCreatePrefab", &UITemplate::isCreatePrefab)
        .Property("IsBindSelect", &UITemplate::IsBindSelect)
        .Property("_Data", &UITemplate::_Data)
        .Property("_LuaTemplate", &UITemplate::_LuaTemplate)
        .Property("_ChildCanvas", &UITemplate::_ChildCanvas)
        .Property("_ChildUIDepths", &UITemplate::_ChildUIDepths)
        .Property("_ChildCanvasOrders", &UITemplate::_ChildCanvasOrders)
        .Property("_ChildUIDepthsOrders", &UITemplate::_ChildUIDepthsOrders)
        .Property("OnClick", &UITemplate::OnClick)
        .Property("LuaTemplate", &UITemplate::LuaTemplate)
        .StaticMethod("ModuleChunk", &UITemplate::ModuleChunk)
        .Method("SetData", &UITemplate::SetData)
        .Method("SetDataForce", &UITemplate::SetDataForce)
        .Method("SetLoopData", &UITemplate::SetLoopData)
        .Method("UpdateIndex", &UITemplate::UpdateIndex)
        .Method("BindSelect", &UITemplate::BindSelect)
        .Method("SetOnClick", &UITemplate::SetOnClick)
        .Method("Click", &UITemplate::Click)
        .Method("CheckSortingOrder", &UITemplate::CheckSortingOrder);

    registry.Record<TemplateParams, ListViewSettings>("TemplateParams")
        .Field("Template", &TemplateParams::Template)
        .Field("DataList", &TemplateParams::DataList)
        .Field("OnSelectBind", &TemplateParams::OnSelectBind);
    // The cell template isn't listed, because cellTemplate is no member of GridTemplateParams
    // itself but comes from GridViewSettings.
    registry.Record<GridTemplateParams, GridViewSettings>("GridTemplateParams")
        .Field("DataList", &GridTemplateParams::DataList)
        .Field("OnSelectBind", &GridTemplateParams::OnSelectBind);
    registry.Record<TemplateView, ViewHolder>("TemplateView")
        .Property("Tmplate", &TemplateView::Tmplate)
        .Method("UpdateData", &TemplateView::UpdateData);
    registry.Record<GridTemplateViews, ViewHolder>("GridTemplateViews")
        .Property("Tmplate", &GridTemplateViews::Tmplate)
        .Property("views", &GridTemplateViews::views)
        .Method("UpdateData", &GridTemplateViews::UpdateData);
    // ChangeItemCountTo forwards to the virtual ChangeItemsCount, so a count set under this name
    // still goes through the override that keeps the sizes in step.
    registry.Record<TemplateScrollAdapter, ListAdapter>("TemplateScrollAdapter")
        .Property("sizes", &TemplateScrollAdapter::sizes)
        .Method("SetItemSize", &TemplateScrollAdapter::SetItemSize)
        .Method("ChangeItemCountTo", &TemplateScrollAdapter::ChangeItemCountTo)
        .Method("ChangeItemSize", &TemplateScrollAdapter::ChangeItemSize);
    // Adds no members, but gives a name and a base to the type that the grid holder's GridAdapter
    // property hands out.
    registry.Record<GridScrollAdapter, GridAdapter>("GridScrollAdapter");
    // Params has to be filled before the first call of any method listed here, since each of them
    // makes the adapter from it when there is none.
    registry.Component<ScrollAdapterHolder>("ScrollAdapterHolder")
        .Field("Params", &ScrollAdapterHolder::Params)
        .Property("Adapter", &ScrollAdapterHolder::Adapter)
        .Method("SetLuaTable", &ScrollAdapterHolder::SetLuaTable)
        .Method("BindItemFun", &ScrollAdapterHolder::BindItemFun)
        .Method("ScrollTo", &ScrollAdapterHolder::ScrollTo)
        .Method("Clear", &ScrollAdapterHolder::Clear)
        .Method("SetItemSizes", &ScrollAdapterHolder::SetItemSizes)
        .Method("ChangeSize", &ScrollAdapterHolder::ChangeSize);
    // Clear, SetItemSizes and ChangeSize have no counterpart in the grid holder, so code meant for
    // both holders can count on SetLuaTable, BindItemFun and ScrollTo alone.
    registry.Component<ScrollAdapterGridHolder>("ScrollAdapterGridHolder")
        .Field("GridParams", &ScrollAdapterGridHolder::GridParams)
        .Property("GridAdapter", &ScrollAdapterGridHolder::GridAdapter)
        .Method("SetLuaTable", &ScrollAdapterGridHolder::SetLuaTable)
        .Method("BindItemFun", &ScrollAdapterGridHolder::BindItemFun)
        .Method("ScrollTo", &ScrollAdapterGridHolder::ScrollTo);
}

}  // namespace tactics
