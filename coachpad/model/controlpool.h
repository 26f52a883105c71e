#pragma once
// The bookkeeping of one pooled control array: which slots are lent out. The lowest free
// slot is always lent first, so each page numbers its controls from 1 again once every
// slot has been given back.

#include <QList>

#include <memory>

#include <cstdint>

namespace coachpad {

// Kinds of pooled controls, numbered as the page window's control arrays.
enum CtrlKind : int16_t { CtrlImage = 1, CtrlLabel = 2, CtrlLine = 3, CtrlShape = 4, CtrlTimer = 5 };

class clsControl {
public:
    // Marks the lowest free slot in use and returns its number (growing by one slot when
    // all are in use).
    int16_t GetFreeCtrl();
    // Marks the slot free; returns whether it was in use. Freeing the last slot lowers
    // the count to the highest slot still in use (it stays when none is).
    bool FreeCtrl(int16_t index);
    int16_t CtrlMax() const { return Count; }
    bool IsInUse(int16_t index) const;
    // Slots of bookkeeping held: it grows with the busiest page and never shrinks.
    int Capacity() const { return static_cast<int>(InUse.size()); }

private:
    int16_t Count = 0;
    QList<bool> InUse;  // slot i at InUse[i - 1]
};

}  // namespace coachpad

class QObject;

namespace coachpad {

// What the pool lends from: the page window's control arrays, element 0 of each being
// the template that a loaded element copies.
class PoolHost {
public:
    virtual ~PoolHost() = default;
    // Loads element index of the kind's array; the element starts as a copy of its
    // template (hidden and disabled). Returns it.
    virtual QObject* LoadElement(int16_t kind, int16_t index) = 0;
    virtual void UnloadElement(int16_t kind, int16_t index) = 0;
};

// The pools of the page window, one per kind 1..5, each made on first use.
class clsControls {
public:
    explicit clsControls(PoolHost* host) : host_(host) {}
    // A slot of the kind and its loaded element; for a kind outside 1..5 nothing is
    // loaded and the element is null. index, when given, receives the slot number.
    QObject* GetFreeCtrl(int16_t kind, int16_t* index = nullptr);
    void FreeCtrl(int16_t kind, int16_t index);
    // Gives back every slot of every kind, highest first.
    void FreeAll();
    // The kind's bookkeeping (made when first asked for); nullptr outside 1..5.
    clsControl* pool(int16_t kind);

private:
    PoolHost* host_;
    std::unique_ptr<clsControl> pools_[5];
    clsControl outside_;  // kinds outside 1..5 take slots here, loading nothing
};

}  // namespace coachpad
