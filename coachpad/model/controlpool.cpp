/*
 * Lends numbered slots and has the host load or unload the matching element. clsControls picks the
 * pool of a kind, the pool marks the slot, and the host, if there is one, is called last with that
 * slot number. Slots count from 1, while InUse is indexed from 0.
 */
#include "controlpool.h"

namespace coachpad {

int16_t clsControl::GetFreeCtrl()
{
    for (int16_t i = 1; i <= Count; ++i) {
        if (!InUse[i - 1]) {
            InUse[i - 1] = true;
            return i;
        }
    }
    ++Count;
    if (InUse.size() < Count) InUse.resize(Count);
    InUse[Count - 1] = true;
    return Count;
}

bool clsControl::FreeCtrl(int16_t index)
{
    if (index < 1 || index > InUse.size()) return false;
    const bool wasUsed = InUse[index - 1];
    InUse[index - 1] = false;
    if (index == Count) {
        // With slots 1 and 4 in use, freeing 4 walks down past 3 and 2 and sets Count to 1.
        for (int16_t i = static_cast<int16_t>(index - 1); i >= 1; --i) {
            if (InUse[i - 1]) {
                Count = i;
                break;
            }
        }
    }
    return wasUsed;
}

bool clsControl::IsInUse(int16_t index) const { return index >= 1 && index <= InUse.size() && InUse[index - 1]; }

}  // namespace coachpad

namespace coachpad {

clsControl* clsControls::pool(int16_t kind)
{
    if (kind < 1 || kind > 5) return nullptr;
    auto& p = pools_[kind - 1];
    if (!p) p = std::make_unique<clsControl>();
    return p.get();
}

QObject* clsControls::GetFreeCtrl(int16_t kind, int16_t* index)
{
    clsControl* p = pool(kind);
    const int16_t slot = p ? p->GetFreeCtrl() : outside_.GetFreeCtrl();
    if (index) *index = slot;
    if (!p || !host_) return nullptr;
    return host_->LoadElement(kind, slot);
}

void clsControls::FreeCtrl(int16_t kind, int16_t index)
{
    clsControl* p = pool(kind);
    if (!p) return;
    // A slot that was already free is not unloaded a second time.
    if (p->FreeCtrl(index) && host_) host_->UnloadElement(kind, index);
}

void clsControls::FreeAll()
{
    for (int16_t kind = 1; kind <= 5; ++kind) {
        // Read once before the loop, because freeing the top slot lowers Count.
        const int16_t n = pool(kind)->CtrlMax();
        for (int16_t i = n; i >= 1; --i) FreeCtrl(kind, i);
    }
}

}  // namespace coachpad
