#pragma once
// TypeInfosDessin: the grid's geometry for one client size: the widths of
// the lines, where the fixed and the scrolling parts begin and end, and the
// last columns and rows shown whole or in part. Every operation that
// paints, hit-tests or scrolls computes one (TVelmontListe::CalcDrawInfo)
// and works from it.

#include <cstdint>

namespace vx {

struct TypeInfosDessin {
    std::int32_t LargeurLigneCol = 0;  // lines between columns (0 when none is drawn)
    std::int32_t LargeurLigneLig = 0;  // lines between rows
    std::int32_t FixeX = 0;            // x where the scrolling columns begin
    std::int32_t FixeY = 0;            // y where the scrolling rows begin
    std::int32_t GrilleX = 0;          // x where the drawn columns end
    std::int32_t GrilleY = 0;          // y where the drawn rows end
    std::int32_t EtendueX = 0;         // client width + LargeurLigneCol
    std::int32_t FixeYBis = 0;         // a copy of FixeY
    std::int32_t HauteurClient = 0;
    std::int32_t LargeurClient = 0;
    std::int32_t DerniereColComplete = 0;   // last column shown whole
    std::int32_t DerniereLigComplete = 0;   // last row shown whole
    std::int32_t DerniereColVisible = 0;    // last column shown at least in part
    std::int32_t FinColonnesCompletes = 0;  // x where DerniereColComplete ends, 0 when none
    std::int32_t FinLignesCompletes = 0;    // y where DerniereLigComplete ends, 0 when none
};

}  // namespace vx
