// The data source bound to the grid and the column layout written to and
// read back from a column store.

#include <algorithm>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces every definition below (and
// takes SetInterfaceur and SauverDispositionColonnes over from
// VelmontListe.cpp).

void TVelmontListe::DetacherInterfaceur() {
    SetInterfaceur(nullptr);
}

void TVelmontListe::SurNotificationInterfaceur(std::int32_t /*AGenre*/) {}

void TVelmontListe::SurDestructionInterfaceur() {
    if (FPersistanceColonnes) SauverDispositionColonnes();
    DetacherInterfaceur();
}

void TVelmontListe::EcrireColonnes(IPersistanceColonnes&, std::uint8_t) {}

void TVelmontListe::SauverColonnes(IPersistanceColonnes& AStore, std::uint8_t AFlags) {
    EcrireColonnes(AStore, AFlags);
}

std::vector<String> TVelmontListe::FusionnerNomsColonnes(const std::vector<String>& ACurrent,
                                                         const std::vector<String>&) {
    return ACurrent;
}

void TVelmontListe::AppliquerDispositionColonnes(
    const std::vector<std::pair<String, bool>>& AListe) {
    for (const auto& [nom, visible] : AListe) SetColonneVisibleParNom(nom, visible);
}

RefPtr<IDrawControlManager> TVelmontListe::GestionnaireControlesDessines() {
    return nullptr;
}

}  // namespace vx
