#pragma once

#include <array>

namespace orlenta::core {

// The book's eleven divisions, in reading order. The first section of each division
// carries the same text in its roman field; the division list finds it by that text
// between single quotes, so none may hold an apostrophe.
inline constexpr std::array<const char*, 11> kDivisionTitles = {
    "THE OPENING OF THE WAY",   "ON THE NATURE OF LIGHT",   "THE GARDEN OF PATIENCE",
    "LETTERS TO THE TRAVELLER", "THE BOOK OF THE RIVER",    "ON FELLOWSHIP AND SERVICE",
    "THE LAMP AND THE WINDOW",  "SONGS OF THE NIGHT WATCH", "ON JUSTICE AND MERCY",
    "THE HOUSE OF MANY DOORS",  "THE CLOSING PRAYERS",
};

}  // namespace orlenta::core
