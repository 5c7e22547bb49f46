// The numbering of the table's card boxes: Display(index) is place k of slot s's hand
// window at index 10 * s + k, so that a slot's boxes share their tens and the gaps
// between them are never a box.
#pragma once

#include "geometry/hand_window.h"

namespace bsz {

// The places round the table, 0 bottom centre, that the seats are given.
inline constexpr int kSlotCount = 8;
inline constexpr int kLastSlot = kSlotCount - 1;

inline constexpr int kDisplaysPerSlot = 10;
static_assert(kPlacesShown <= kDisplaysPerSlot, "a slot's boxes fit in its tens");

constexpr int DisplayIndex(int slot, int place) { return kDisplaysPerSlot * slot + place; }
constexpr int SlotOfDisplay(int index) { return index / kDisplaysPerSlot; }
constexpr int PlaceOfDisplay(int index) { return index % kDisplaysPerSlot; }

inline constexpr int kLastDisplay = DisplayIndex(kLastSlot, kPlacesShown - 1);

}  // namespace bsz
