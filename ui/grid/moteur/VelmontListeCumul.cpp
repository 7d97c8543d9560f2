// Grouping rows, their deployment, and merged cells: a first form in which
// no row is a grouping row and no cell is merged; the full operations
// replace it.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

bool TVelmontListe::GetCleLigne(std::int32_t, std::uint32_t& ACle, bool) {
    ACle = 0;
    return false;
}

bool TVelmontListe::GetInfosCellule(std::int32_t, std::int32_t, const TRect&,
                                    TypeInfosCell& AInfos) {
    AInfos = TypeInfosCell();
    return false;
}

bool TVelmontListe::GetInfosCumulLigne(std::int32_t, TypeInfoCumul& AInfosCumul) {
    AInfosCumul = TypeInfoCumul();
    return false;
}

bool TVelmontListe::GetInfosCumulCellule(std::int32_t, std::int32_t, TypeInfoCumul& AInfosCumul,
                                         TypeInfosCell& AInfos) {
    AInfosCumul = TypeInfoCumul();
    AInfos = TypeInfosCell();
    return false;
}

bool TVelmontListe::ALigneDesFils(std::uint32_t) {
    return true;
}

std::int32_t TVelmontListe::GetLargeurIndentation(const TypeInfoCumul&, bool) {
    return 0;
}

std::int32_t TVelmontListe::GetLargeurCumul(const TypeInfoCumul&) {
    return 0;
}

std::int32_t TVelmontListe::GetTailleCarreDeploiement(bool ADeploye) const {
    return FHauteurCaractere * 2 / 3 - (ADeploye ? 1 : 0);
}

bool TVelmontListe::EstSurZoneDeploiement(const TypeInfoCumul&, std::int32_t) {
    return false;
}

std::int32_t TVelmontListe::GetLargeurBoutonCumul() {
    return 0;
}

std::int32_t TVelmontListe::GetPositionBoutonCumul(const TypeInfoCumul&, TypeBoutonCumul) {
    return 0;
}

std::int32_t TVelmontListe::GetBoutonCumulSous(const TypeInfoCumul&, std::int32_t,
                                               TypeBoutonCumul&) {
    return -1;
}

std::int32_t TVelmontListe::GetFinBoutonsCumul(const TypeInfoCumul&) {
    return 0;
}

void TVelmontListe::DessinerBoutonCumul(TCanvas&, const TRect&, const TypeInfoCumul&,
                                        const TListKlxDrawState&, TypeBoutonCumul, bool) {}

TRect TVelmontListe::DessinerBoutonsCumul(const TRect& ARect, const TypeInfoCumul&,
                                          const TListKlxDrawState&) {
    return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
}

TRect TVelmontListe::DessinerTriangleDeploiement(TCanvas&, std::uint32_t, const TRect& ARect,
                                                 const TypeInfoCumul&, const TListKlxDrawState&,
                                                 bool) {
    return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
}

bool TVelmontListe::DeployerLigne(const TypeInfoCumul&, bool) {
    return false;
}

void TVelmontListe::ToutDeployer(bool) {}

bool TVelmontListe::DeployerJusquAuNiveau(std::int32_t) {
    return false;
}

std::int32_t TVelmontListe::GetNombreColonnesFusion(const TListCoord&) {
    return 0;
}

bool TVelmontListe::GetFusionCellule(const TListCoord& ACellule, TypeFusionCellule& AFusion,
                                     bool) {
    AFusion = TypeFusionCellule{ACellule.X, ACellule.X, {}, 1, false};
    return false;
}

TListCoord TVelmontListe::GetCelluleOrigineFusion(const TListCoord& ACellule) {
    return ACellule;
}

String TVelmontListe::GetTexteCellule(const TListCoord&, std::int32_t& ALargeur) {
    ALargeur = 0;
    return {};
}

}  // namespace vx
