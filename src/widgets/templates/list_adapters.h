#pragma once

#include "platform/ui/controls/list_view.h"
#include "widgets/templates/ui_template.h"

namespace tactics {

/// A single-column list of template entries: the list view's settings, the entry template and
/// what the scripts hand in.
struct TemplateParams : ListViewSettings {
    Handle<RectTransform> Template;
    /// The Lua list shown.
    LuaTable DataList;
    /// Handed to each entry's module once.
    LuaFunction OnSelectBind;
};

/// A grid of template cells.
struct GridTemplateParams : GridViewSettings {
    LuaTable DataList;
    LuaFunction OnSelectBind;
};

/// The views of one entry.
class TemplateView : public ViewHolder {
public:
    Handle<UITemplate> Tmplate;

    /// Hands the entry's module the list and the entry's index.
    void UpdateData(LuaTable pList);

protected:
    void CollectViews() override;
};

/// The views of one grid cell, whose views sit below its child "Views".
class GridTemplateViews : public ViewHolder {
public:
    Handle<UITemplate> Tmplate;
    Handle<RectTransform> views;

    void UpdateData(LuaTable pList);

protected:
    void CollectViews() override;
};

/// Fills a list of template entries, each as long as its entry of `sizes` along the scroll axis.
class TemplateScrollAdapter : public ListAdapter {
public:
    /// By item; shared with whoever installed it.
    Array<float> sizes;

    TemplateParams& Params() const;

    /// Installs the array itself, whatever its length.
    void SetItemSize(Array<float> pSize);
    /// A new count makes every size the template's; the same count keeps them.
    void ChangeItemCountTo(int itemsCount) { ChangeItemsCount(itemsCount); }
    void ChangeItemsCount(int count) override;
    /// Sets the size of item `index`, and of the entry shown at place `index`, if any.
    void ChangeItemSize(int index, float newSize);

protected:
    float GetItemSize(int index) override;
    Ref<ViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(ViewHolder& holder) override;
    uint64_t SizesRevision() const override;

private:
    float TemplateSize() const;
};

/// Fills a grid of template cells.
class GridScrollAdapter : public GridAdapter {
public:
    GridTemplateParams& Params() const;

protected:
    Ref<ViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(ViewHolder& holder) override;
};

/// Connects a list of template entries to the scripts.
class ScrollAdapterHolder : public Component {
public:
    Ref<TemplateParams> Params;
    /// Made on first use.
    Ref<TemplateScrollAdapter> Adapter;

    void OnStart() override { EnsureAdapter(); }
    void OnDestroy() override;

    /// Shows the Lua list; none is ignored.
    void SetLuaTable(LuaTable pList);
    /// For the entries bound from now on; none keeps the last.
    void BindItemFun(LuaFunction pFun);
    void ScrollTo(int index, float time, float viewoffset, float selfoffset);
    /// Updates every shown entry again.
    void Clear();
    void SetItemSizes(Array<float> pSize);
    void ChangeSize(int index, float width);

private:
    /// Also hides the template and sets the count to 0.
    TemplateScrollAdapter& EnsureAdapter();
    void MakeAdapter();
};

/// Connects a grid of template cells to the scripts.
class ScrollAdapterGridHolder : public Component {
public:
    Ref<GridTemplateParams> GridParams;
    Ref<GridScrollAdapter> GridAdapter;

    void OnStart() override { EnsureAdapter(); }
    void OnDestroy() override;

    void SetLuaTable(LuaTable pList);
    void BindItemFun(LuaFunction pFun);
    void ScrollTo(int index, float time, float viewoffset, float selfoffset);

private:
    GridScrollAdapter& EnsureAdapter();
};

}  // namespace tactics
