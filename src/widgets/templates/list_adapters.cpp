/*
 * Feeds Lua lists into list and grid views. A holder makes its adapter on first use, stores the
 * Lua table and select function in the settings it gave the adapter, then sets the item count from
 * the table's length. The adapter reads both back through Params() when it updates an entry, and
 * the entry hands the whole table and its own index to its UITemplate. The table must be stored
 * before the count changes, or entries updated by that change would read the previous one.
 */
#include "widgets/templates/list_adapters.h"

namespace tactics {

// Has to have run by the time Init returns, because CreateViewsHolder reads Tmplate straight after
// it. An entry without a UITemplate keeps an empty handle, and later updates pass it by.
void TemplateView::CollectViews() {
    Tmplate = root->Owner().GetComponent<UITemplate>();
}

void TemplateView::UpdateData(LuaTable pList) {
    if (const Handle<UITemplate> entry = Tmplate) {
        // The index is asked for at each update and not kept, since a recycled entry comes to
        // stand for another item.
        entry->UpdateIndex(std::move(pList), ItemIndex());
    }
}

void GridTemplateViews::CollectViews() {
    const Handle<SceneObject> found = root->Owner().Find("Views");
    views = found ? found->GetComponent<RectTransform>() : nullptr;
    Tmplate = root->Owner().GetComponent<UITemplate>();
    // The component on the cell's root wins; the one on "Views" is looked for only when the root
    // has none.
    if (!Tmplate && found) {
        Tmplate = found->GetComponent<UITemplate>();
    }
}

void GridTemplateViews::UpdateData(LuaTable pList) {
    if (const Handle<UITemplate> cell = Tmplate) {
        cell->UpdateIndex(std::move(pList), ItemIndex());
    }
}

// Returns the settings object itself and not a copy, so what a holder stores there is seen at the
// next call.
TemplateParams& TemplateScrollAdapter::Params() const {
    const Ref<TemplateParams> params = BaseSettings().As<TemplateParams>();
    if (!params) {
        throw Error("the list adapter has not been set up");
    }
    return *params;
}

// Measured afresh at each call: a template 300 wide and 80 high gives 80 in a vertical list and
// 300 in a horizontal one. Without a scroll view or a template it is 0.
float TemplateScrollAdapter::TemplateSize() const {
    const RecyclingScroll* scroll = ScrollView();
    const Handle<RectTransform>& entry = Params().Template;
    return scroll && entry ? entry->Size()[scroll->Axis()] : 0;
}

void TemplateScrollAdapter::SetItemSize(Array<float> pSize) {
    sizes = std::move(pSize);
    // Calls the base version on purpose: the override below would replace an array whose length
    // differs from the count. With 5 items and 3 sizes installed, the three stay, and items 3 and
    // 4 get the template's size from GetItemSize.
    ListAdapter::ChangeItemsCount(GetItemsCount());
}

// Compares the count with the array's length, not with the former count, so 4 sizes installed
// beforehand survive a change to 4 items. Going from 3 items to 4 otherwise drops all three sizes
// for four template sizes. The array is settled before the base call, so that sizes asked for
// during it fit the new count.
void TemplateScrollAdapter::ChangeItemsCount(int count) {
    count = std::max(0, count);
    if (!sizes || sizes.Length() != count) {
        std::vector<float> fresh(count, TemplateSize());
        sizes = Array<float>(List<float>(std::move(fresh)));
    }
    ListAdapter::ChangeItemsCount(count);
}

// Stricter than GetItemSize: an index without a stored size is an error here, not a fallback to
// the template. The new value is written into the shared array, so whoever installed it sees it
// too.
void TemplateScrollAdapter::ChangeItemSize(int index, float newSize) {
    if (!sizes || index < 0 || index >= sizes.Length()) {
        throw Error("item {} is outside the list of {} sizes", index, sizes ? sizes.Length() : 0);
    }
    sizes[index] = newSize;
    // The index also counts among the shown entries, from the first shown: the entry at that
    // place takes the size, whichever item it shows.
    if (const Ref<ViewHolder> holder = GetItemViewsHolder(index)) {
        RequestChangeItemSizeAndUpdateLayout(*holder, newSize);
    }
}

float TemplateScrollAdapter::GetItemSize(int index) {
    // An item beyond the installed array is as long as the template.
    return sizes && index >= 0 && index < sizes.Length() ? sizes.At(index) : TemplateSize();
}

// The array can be changed by its other owners without a call to this class, so its revision is
// passed on as the sign of a change; 0 stands for no array.
uint64_t TemplateScrollAdapter::SizesRevision() const {
    return sizes ? sizes.Revision() : 0;
}

Ref<ViewHolder> TemplateScrollAdapter::CreateViewsHolder(int itemIndex) {
    TemplateParams& params = Params();
    RectTransform* content = Content();
    if (!params.Template || !content) {
        throw Error("a template list needs its entry template and a content");
    }
    const Ref<TemplateView> view = New<TemplateView>();
    view->Init(*params.Template, *content, itemIndex);
    if (const Handle<UITemplate> entry = view->Tmplate) {
        entry->BindSelect(params.OnSelectBind);
    }
    return view;
}

void TemplateScrollAdapter::UpdateViewsHolder(ViewHolder& holder) {
    // The cast is unchecked and relies on CreateViewsHolder making TemplateView objects and
    // nothing else.
    auto& view = static_cast<TemplateView&>(holder);
    const TemplateParams& params = Params();
    if (const Handle<UITemplate> entry = view.Tmplate) {
        // Cheap to repeat, as UITemplate returns at once after its first successful bind. It comes
        // before UpdateData so that the module has the function when the list arrives.
        entry->BindSelect(params.OnSelectBind);
    }
    view.UpdateData(params.DataList);
}

GridTemplateParams& GridScrollAdapter::Params() const {
    const Ref<GridTemplateParams> params = BaseSettings().As<GridTemplateParams>();
    if (!params) {
        throw Error("the grid adapter has not been set up");
    }
    return *params;
}

// Binds no select function, unlike the list's version; UpdateViewsHolder does that before it hands
// the cell its list.
Ref<ViewHolder> GridScrollAdapter::CreateViewsHolder(int itemIndex) {
    GridTemplateParams& params = Params();
    RectTransform* content = Content();
    if (!params.cellTemplate || !content) {
        throw Error("a template grid needs its cell template and a content");
    }
    const Ref<GridTemplateViews> views = New<GridTemplateViews>();
    views->Init(*params.cellTemplate, *content, itemIndex);
    return views;
}

void GridScrollAdapter::UpdateViewsHolder(ViewHolder& holder) {
    auto& views = static_cast<GridTemplateViews&>(holder);
    const GridTemplateParams& params = Params();
    if (const Handle<UITemplate> cell = views.Tmplate) {
        cell->BindSelect(params.OnSelectBind);
    }
    views.UpdateData(params.DataList);
}

void ScrollAdapterHolder::MakeAdapter() {
    if (!Params) {
        throw Error("the list holder on \"{}\" has no settings", Owner().Name());
    }
    const Ref<TemplateScrollAdapter> adapter = New<TemplateScrollAdapter>();
    adapter->Init(Params);
    // Stored only once Init has returned, so an Init that throws leaves no half-made adapter
    // behind and the next use tries again.
    Adapter = adapter;
}

TemplateScrollAdapter& ScrollAdapterHolder::EnsureAdapter() {
    if (!Adapter) {
        MakeAdapter();
        if (Params->Template) {
            Params->Template->Owner().SetActive(false);
        }
        // The adapter is already stored by now, so a call that came back into EnsureAdapter from
        // here would find it and not make a second one.
        Adapter->ChangeItemCountTo(0);
    }
    return *Adapter;
}

void ScrollAdapterHolder::OnDestroy() {
    // Kept, not dropped: a script may destroy the list from inside one of its entries' updates.
    if (Adapter) {
        Adapter->Dispose();
    }
}

void ScrollAdapterHolder::SetLuaTable(LuaTable pList) {
    if (!pList) {
        return;
    }
    TemplateScrollAdapter& adapter = EnsureAdapter();
    // Copied, not moved, because the length is still read from pList below.
    Params->DataList = pList;
    adapter.ChangeItemCountTo(pList.Length());
}

void ScrollAdapterHolder::BindItemFun(LuaFunction pFun) {
    if (pFun) {
        // Comes first so that missing settings end in the error from MakeAdapter, not in a null
        // access on the line below.
        EnsureAdapter();
        Params->OnSelectBind = std::move(pFun);
    }
}

void ScrollAdapterHolder::ScrollTo(int index, float time, float viewoffset, float selfoffset) {
    EnsureAdapter().SmoothScrollTo(index, time, viewoffset, selfoffset);
}

// Removes no items: neither DataList nor the count is touched here.
void ScrollAdapterHolder::Clear() {
    EnsureAdapter().Refresh();
}

void ScrollAdapterHolder::SetItemSizes(Array<float> pSize) {
    // Made here, the adapter is already there when the holder starts: the template stays shown
    // and the count unset until the first list.
    if (!Adapter) {
        MakeAdapter();
    }
    Adapter->SetItemSize(std::move(pSize));
}

void ScrollAdapterHolder::ChangeSize(int index, float width) {
    EnsureAdapter().ChangeItemSize(index, width);
}

// Does in one place what the list holder splits in two, so a grid adapter isn't made without also
// hiding the cell template and setting the count to 0.
GridScrollAdapter& ScrollAdapterGridHolder::EnsureAdapter() {
    if (!GridAdapter) {
        if (!GridParams) {
            throw Error("the grid holder on \"{}\" has no settings", Owner().Name());
        }
        const Ref<GridScrollAdapter> adapter = New<GridScrollAdapter>();
        adapter->Init(GridParams);
        GridAdapter = adapter;
        if (GridParams->cellTemplate) {
            GridParams->cellTemplate->Owner().SetActive(false);
        }
        adapter->ChangeItemsCount(0);
    }
    return *GridAdapter;
}

void ScrollAdapterGridHolder::OnDestroy() {
    if (GridAdapter) {
        GridAdapter->Dispose();
    }
}

// An empty table and no table differ: the first sets the count to 0, the second returns before
// anything is made or changed.
void ScrollAdapterGridHolder::SetLuaTable(LuaTable pList) {
    if (!pList) {
        return;
    }
    GridScrollAdapter& adapter = EnsureAdapter();
    GridParams->DataList = pList;
    adapter.ChangeItemsCount(pList.Length());
}

void ScrollAdapterGridHolder::BindItemFun(LuaFunction pFun) {
    if (pFun) {
        EnsureAdapter();
        GridParams->OnSelectBind = std::move(pFun);
    }
}

void ScrollAdapterGridHolder::ScrollTo(int index, float time, float viewoffset, float selfoffset) {
    EnsureAdapter().SmoothScrollTo(index, time, viewoffset, selfoffset);
}

}  // namespace tactics
