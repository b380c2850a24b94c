#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/core/proxy_slot.h"

namespace tactics {

[[noreturn]] void ThrowNoCollection();
[[noreturn]] void ThrowBadIndex(int index, int count);
uint64_t NextRevision();

/// Memory for the stores of collections, which a battle makes and drops by the thousand: freed
/// ones are kept by size, up to a megabyte, on the thread that freed them, and reused before the
/// heap is asked. Either may be given any size; a block kept aside is poisoned for
/// AddressSanitizer.
void* TakeStore(size_t size);
void GiveStore(void* store, size_t size);

template <class T>
struct StoreAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    StoreAllocator() = default;
    template <class U>
    StoreAllocator(const StoreAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(TakeStore(count * sizeof(T))); }
    void deallocate(T* store, size_t count) { GiveStore(store, count * sizeof(T)); }
    friend bool operator==(StoreAllocator, StoreAllocator) { return true; }
};

template <class T>
concept IsSequence =
    requires(typename T::Store items, typename T::Element item) { items.push_back(item); };

/// What lists, queues and dictionaries have in common: copies share their items, as they do with
/// the scripts, and one may be none as well as empty. Using none throws.
///
/// An empty collection that nothing shares yet has no storage of its own: it points at one that
/// stays empty, and gets its own when it first changes, is copied or is asked who it is. A unit
/// holds some seventy lists and most stay empty for the whole battle.
///
/// Such a collection of collections may also borrow fixed items (see Borrow), which it reads in
/// place until it first changes, is copied, is asked who it is or hands out an item; then it gets
/// its own copy of them, with a new collection for each item. Most of a unit's effect chains are
/// the same one, and are never looked at.
template <class Storage>
class SharedCollection {
    struct Shared {
        Storage items;
        uint64_t revision = 0;  // given out on demand
        ProxySlot proxySlot;
    };

    static constexpr uint64_t kBorrowed = UINT64_MAX;  // the revision of fixed items
    static constexpr bool kHoldsCollections = IsSequence<typename Storage::value_type>;

public:
    using Store = Storage;

    /// Items that collections of collections can borrow. They must outlive every borrower.
    class Fixed {
    public:
        explicit Fixed(Storage items) : shared_{std::move(items), kBorrowed} {}

    private:
        friend SharedCollection;
        Shared shared_;
    };

    SharedCollection() : shared_(Unmade()) {}
    SharedCollection(std::nullptr_t) {}
    explicit SharedCollection(Storage items) : shared_(items.empty() ? Unmade() : Made()) {
        if (!items.empty()) {
            shared_->items = std::move(items);
        }
    }
    SharedCollection(const SharedCollection& other) : shared_(other.Share()) {}
    SharedCollection(SharedCollection&&) noexcept = default;
    SharedCollection& operator=(const SharedCollection& other) {
        shared_ = other.Share();
        return *this;
    }
    SharedCollection& operator=(SharedCollection&&) noexcept = default;
    ~SharedCollection() = default;

    explicit operator bool() const { return shared_ != nullptr; }
    int Count() const { return static_cast<int>(Existing().items.size()); }
    bool IsEmpty() const { return Existing().items.empty(); }
    bool IsNoneOrEmpty() const { return !shared_ || shared_->items.empty(); }
    void Clear() const {
        if (Existing().items.empty()) {
            return;
        }
        // Dying items may look at the collection, which must be whole by then. It gets its room
        // back if they leave it empty, since a cleared collection is usually filled again.
        Storage dying;
        dying.swap(Items());
        dying.clear();
        if (shared_ && View().empty()) {
            Items().swap(dying);
        }
    }

    // For algorithms. Keep no iterator or reference across a call that may reach a script.
    const Storage& View() const {
        if constexpr (kHoldsCollections) {
            if (IsBorrowing()) {
                Share();
            }
        }
        return Existing().items;
    }
    Storage& Items() const {
        Existing();
        Shared& shared = *Share();
        shared.revision = 0;
        return shared.items;
    }

    const void* Identity() const { return Share().get(); }
    /// The slot of the storage that copies share, made now if it is not yet; null for none.
    ProxySlot* GetProxySlot() const {
        const std::shared_ptr<Shared>& shared = Share();
        return shared ? &shared->proxySlot : nullptr;
    }
    /// Stays the same only while it is the same collection and nothing could have changed it.
    uint64_t Revision() const {
        Existing();
        uint64_t& revision = Share()->revision;
        return revision != 0 ? revision : revision = NextRevision();
    }

    /// Takes `fixed` for its items if it is empty and nothing shares it; returns whether it did.
    bool Borrow(const Fixed& fixed) const
        requires kHoldsCollections
    {
        if (shared_.get() != &UnmadeStorage()) {
            return false;
        }
        shared_ = {std::shared_ptr<Shared>(), const_cast<Shared*>(&fixed.shared_)};
        return true;
    }

    /// Whether the two are the same collection, not whether they hold equal items.
    friend bool operator==(const SharedCollection& a, const SharedCollection& b) {
        return a.shared_ == b.shared_ &&
               ((a.shared_.get() != &UnmadeStorage() && !a.IsBorrowing()) || &a == &b);
    }

private:
    /// Never written, as every change makes storage first; never destroyed, so that collections
    /// still read as empty while the program ends.
    static Shared& UnmadeStorage() {
        static Shared* const storage = new Shared();
        return *storage;
    }
    // Points at the empty storage without owning it, so copying it counts no references.
    static std::shared_ptr<Shared> Unmade() {
        return {std::shared_ptr<Shared>(), &UnmadeStorage()};
    }
    static std::shared_ptr<Shared> Made() {
        return std::allocate_shared<Shared>(StoreAllocator<Shared>());
    }

    const Shared& Existing() const {
        if (!shared_) {
            ThrowNoCollection();
        }
        return *shared_;
    }
    bool IsBorrowing() const {
        if constexpr (kHoldsCollections) {
            return shared_ && shared_->revision == kBorrowed;
        }
        return false;
    }
    /// The storage that copies share, made now if it is not yet; null for none.
    const std::shared_ptr<Shared>& Share() const {
        if (shared_.get() == &UnmadeStorage()) {
            shared_ = Made();
        } else if constexpr (kHoldsCollections) {
            if (IsBorrowing()) {
                std::shared_ptr<Shared> own = Made();
                for (const auto& item : shared_->items) {
                    own->items.push_back(CopiedItem(item));
                }
                shared_ = std::move(own);
            }
        }
        return shared_;
    }
    /// A new collection of the same items, and so on down.
    template <class Item>
    static Item CopiedItem(const Item& item) {
        if constexpr (IsSequence<Item>) {
            if (!item) {
                return item;
            }
            typename Item::Store items;
            for (const auto& each : item.View()) {
                items.push_back(CopiedItem(each));
            }
            return Item(std::move(items));
        } else {
            return item;
        }
    }

    mutable std::shared_ptr<Shared> shared_;
};

/// Walks by index and hands out copies, so the loop's body may change the collection.
template <class Collection>
struct IndexWalk {
    Collection collection;
    int index = 0;

    auto operator*() const { return collection.At(index); }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= collection.Count(); }
};

/// Items in order, with every index checked.
template <class T, class Storage>
class Sequence : public SharedCollection<Storage> {
public:
    using Element = T;
    using SharedCollection<Storage>::SharedCollection;
    using SharedCollection<Storage>::Count;
    using SharedCollection<Storage>::Items;
    using SharedCollection<Storage>::View;

    typename Storage::reference operator[](int index) const {
        CheckIndex(index, Count());
        return Items()[index];
    }
    T At(int index) const {
        CheckIndex(index, Count());
        return View()[index];
    }
    T Last() const { return At(Count() - 1); }

    /// -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(View().begin(), View().end(), item);
        return found == View().end() ? -1 : static_cast<int>(found - View().begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) const { Items().push_back(std::move(item)); }
    void Insert(int index, T item) const {
        if (index != Count()) {
            CheckIndex(index, Count());
        }
        Items().insert(Items().begin() + index, std::move(item));
    }
    void RemoveAt(int index) const {
        [[maybe_unused]] const T dying = std::move((*this)[index]);
        Items().erase(Items().begin() + index);
    }
    /// Removes the first occurrence; returns whether there was one.
    bool Remove(const T& item) const {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    /// An empty one is walked through a blank copy, so that the walk makes it no storage to share:
    /// the loop's body cannot run, so there is no change to see.
    IndexWalk<Sequence> begin() const { return {this->IsEmpty() ? Sequence() : *this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    static void CheckIndex(int index, int count) {
        if (index < 0 || index >= count) {
            ThrowBadIndex(index, count);
        }
    }
};

/// The items of a list, in memory from the stores' pool: a battle's lists are mostly small.
template <class T>
using ListStore = std::vector<T, StoreAllocator<T>>;

/// Starts empty.
template <class T>
class List : public Sequence<T, ListStore<T>> {
public:
    using Sequence<T, ListStore<T>>::Sequence;
    List() = default;
    List(std::initializer_list<T> items) : List(ListStore<T>(items)) {}
    /// Copies or moves in items that were gathered elsewhere.
    explicit List(const std::vector<T>& items) : List(ListStore<T>(items.begin(), items.end())) {}
    explicit List(std::vector<T>&& items)
        : List(ListStore<T>(std::make_move_iterator(items.begin()),
                            std::make_move_iterator(items.end()))) {}

    /// A new list of the same items.
    List Copy() const { return List(this->View()); }
    /// The list itself, or a new empty one in place of none.
    List OrEmpty() const { return *this ? *this : List(); }
};

/// A list that starts as none.
template <class T>
class Array : public List<T> {
public:
    using List<T>::List;
    Array() : List<T>(nullptr) {}
    Array(List<T> list) : List<T>(std::move(list)) {}

    static Array OfLength(int length) {
        if (length < 0) {
            ThrowBadIndex(length, 0);
        }
        return Array(ListStore<T>(length));
    }
    int Length() const { return this->Count(); }
};

/// First in, first out. Starts empty.
template <class T>
class Queue : public Sequence<T, std::deque<T>> {
public:
    using Sequence<T, std::deque<T>>::Sequence;

    void Enqueue(T item) const { this->Add(std::move(item)); }
    T Peek() const { return this->At(0); }
    T Dequeue() const {
        T item = Peek();
        this->RemoveAt(0);
        return item;
    }
};

}  // namespace tactics
