// The grid's geometry: draw information, cell rectangles, the cell under a
// point, scrolling a cell into view and the column border under the mouse.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TVelmontListe::CalcFixedInfo(TypeInfosDessin& /*AInfo*/, std::int32_t /*AClientWidth*/) {}

void TVelmontListe::CalcDrawInfo(TypeInfosDessin& AInfo) {
    CalcDrawInfo(AInfo, ClientWidth(), ClientHeight());
}

void TVelmontListe::CalcDrawInfo(TypeInfosDessin& /*AInfo*/, std::int32_t /*AWidth*/,
                                 std::int32_t /*AHeight*/) {}

TListCoord TVelmontListe::CalcCoordFromPoint(std::int32_t X, std::int32_t Y) {
    TypeInfosDessin info;
    CalcDrawInfo(info);
    return CalcCoordFromPoint(X, Y, info);
}

TListCoord TVelmontListe::CalcCoordFromPoint(std::int32_t /*X*/, std::int32_t /*Y*/,
                                             const TypeInfosDessin& /*AInfo*/) {
    return {-1, -1};
}

TRect TVelmontListe::BoxRect(std::int32_t /*ALeft*/, std::int32_t /*ATop*/, std::int32_t /*ARight*/,
                             std::int32_t /*ABottom*/, bool /*AIncludeLines*/, bool /*AClip*/) {
    return {};
}

TRect TVelmontListe::CellRect(std::int32_t /*ACol*/, std::int32_t /*ARow*/, bool /*AClip*/) {
    return {};
}

TRect TVelmontListe::CellRectEcran(std::int32_t /*ACol*/, std::int32_t /*ARow*/, bool /*AClip*/) {
    return {};
}

TListCoord TVelmontListe::CalcMaxTopLeft(const TListCoord& ACoord,
                                         const TypeInfosDessin& /*AInfo*/) {
    return ACoord;
}

void TVelmontListe::GetNombreVisibles(const TypeInfosDessin& /*AInfo*/, std::int32_t& AColonnes,
                                      std::int32_t& ALignes) {
    AColonnes = 1;
    ALignes = 1;
}

std::int32_t TVelmontListe::GetNombreColonnesVisibles() {
    return 0;
}

std::int32_t TVelmontListe::GetColWidths(std::int32_t /*ACol*/) {
    return FDefaultColWidth;
}

std::int32_t TVelmontListe::GetRowHeights(std::int32_t /*ARow*/) {
    return FDefaultRowHeight;
}

bool TVelmontListe::TitresAutomatiques() {
    return true;
}

void TVelmontListe::ClampInView(const TListCoord& /*ACoord*/) {}

void TVelmontListe::MoveTopLeft(std::int32_t /*ALeft*/, std::int32_t /*ATop*/) {}

void TVelmontListe::InitTopLeft() {}

void TVelmontListe::FocusCell(std::int32_t /*ACol*/, std::int32_t /*ARow*/, bool /*AMoveAnchor*/) {}

void TVelmontListe::LimiterCoord(TListCoord& /*ACoord*/, std::int32_t /*AMinX*/,
                                 std::int32_t /*AMinY*/, std::int32_t /*AMaxX*/,
                                 std::int32_t /*AMaxY*/) {}

std::int32_t TVelmontListe::XFinColonnes(const TypeInfosDessin& /*AInfo*/) {
    return 0;
}

TAbstractInfoColonne* TVelmontListe::GetColonneSousX(std::int32_t /*X*/) {
    return nullptr;
}

std::int32_t TVelmontListe::HauteurTitres(const TypeInfosDessin& /*AInfo*/) {
    return 0;
}

void TVelmontListe::CalcSizingState(std::int32_t /*X*/, std::int32_t /*Y*/, std::uint8_t& AState,
                                    std::int32_t& AIndex, std::int32_t& /*ASizingPos*/,
                                    std::int32_t& /*ASizingOfs*/, TypeInfosDessin& /*AInfo*/) {
    AState = kGridNormal;
    AIndex = -1;
}

std::int32_t TVelmontListe::LargeurElementsCellule(const TypeInfosCell& /*AInfosCell*/) {
    return 0;
}

void TVelmontListe::ReinitialiserPointSouris() {}

bool TVelmontListe::SansDeplacementSouris(std::int32_t /*X*/, std::int32_t /*Y*/) {
    return false;
}

std::int32_t TVelmontListe::PositionColonne(std::int32_t /*ACol*/, bool /*AClip*/,
                                            const TypeInfosDessin& /*AInfo*/) {
    return 0;
}

std::int32_t TVelmontListe::PositionLigne(std::int32_t /*ARow*/, bool /*AClip*/,
                                          const TypeInfosDessin& /*AInfo*/) {
    return 0;
}

void TVelmontListe::TopLeftMoved(const TListCoord& /*AOld*/) {}

}  // namespace vx
