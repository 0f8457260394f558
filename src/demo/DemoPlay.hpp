#pragma once
// What a kind's placeholders show so that its page can be played from the screen alone,
// drawn from the item's own settings (answers, ids, colours) and the words its table
// gives the demo book ({"words": [...]}):
//  - picture drag-and-drop: each source shows its word (else its number); the targets
//    share one see-through picture, and the page picture carries, under each target,
//    the word of the source it takes;
//  - colouring: every region starts white, so the colour it is given shows true; a
//    strict region shows a dot of each colour it takes (none when it takes any).
//  - matching: the art is shared, so the page picture carries each end's word beside it
//    and, beside each start, the words of the ends it joins.
//  - follow-the-order: each area shows its place in the order (and its word);
//  - circling: each area shows the item it stands for; the marks are rings. A table that
//    gives {"differences": true} has two pictures side by side that differ only in the
//    areas to find.
//  - word drag-and-drop without gap frames or sentences: a line in each gap.
//  - tap-to-show (the posters, the picture dictionary): each tap area outlined, with
//    the colour or the figures its word names.
#include <cstddef>

#include "declarations/AssetDeclarations.hpp"
#include "unitTypes/records/PageRecord.hpp"

namespace ebook {

class ExerciseBase;

// Restyles what the item declared (its pictures from `first` on, and its page picture).
void showPlay(const ItemRecord& item, const ExerciseBase& exercise, std::size_t first, AssetDeclarations& out);

}  // namespace ebook
