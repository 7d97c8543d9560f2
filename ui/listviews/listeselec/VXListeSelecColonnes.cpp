// Placeholder bodies of the column operations, so that the library
// links while they are being written; replaced whole by their owner.

#include <stdexcept>

#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

[[noreturn]] void PasEncoreConstruit() {
    throw std::logic_error("pas encore construit");
}

}  // namespace

void TListeSelec::DefinirColonnes(const std::vector<std::int32_t>&,
                                  const std::vector<std::int32_t>&,
                                  const std::vector<std::int32_t>&, const std::vector<String>&) {
    PasEncoreConstruit();
}

void TListeSelec::SetColonnesEditables(const std::vector<std::int32_t>&,
                                       const std::vector<std::int32_t>&) {
    PasEncoreConstruit();
}

void TListeSelec::SetHauteursLignesTitre(const std::vector<double>&) {
    PasEncoreConstruit();
}

void TListeSelec::SetLargeurColonne(std::int32_t, std::int32_t, bool) {
    PasEncoreConstruit();
}

void TListeSelec::AjusterLargeursColonnes(std::int32_t, bool, std::int32_t) {
    PasEncoreConstruit();
}

std::int32_t TListeSelec::GetLargeurColonnes(bool) {
    PasEncoreConstruit();
}

std::int32_t TListeSelec::GetLargeurCourante(std::int32_t) const {
    PasEncoreConstruit();
}

std::int32_t TListeSelec::GetLargeurDeclaree(std::int32_t) const {
    PasEncoreConstruit();
}

std::int32_t TListeSelec::GetLargeurUtileColonne(std::int32_t) {
    PasEncoreConstruit();
}

String TListeSelec::GetNomColonne(std::int32_t) const {
    PasEncoreConstruit();
}

std::int32_t TListeSelec::GetNumeroColonneParNom(StringView) const {
    PasEncoreConstruit();
}

void TListeSelec::CreerColonnes() {
    PasEncoreConstruit();
}

void TListeSelec::AjouterColonneCoche() {
    PasEncoreConstruit();
}

void TListeSelec::DefinirColonnesTri(std::int32_t, std::int32_t) {
    PasEncoreConstruit();
}

void TListeSelec::AfficherColonnesTri() {
    PasEncoreConstruit();
}

void TListeSelec::SurChangementTriGrille(std::int32_t) {
    PasEncoreConstruit();
}

void TListeSelec::SetColonnesToujoursVisibles(const std::vector<std::int32_t>&) {
    PasEncoreConstruit();
}

void TListeSelec::SetPersistanceColonnes(RefPtr<IPersistanceColonnes>, bool, const String&, bool) {
    PasEncoreConstruit();
}

void TListeSelec::GetRectsColonnes(std::vector<TRect>&, const std::vector<std::int32_t>&,
                                   std::int32_t, std::int32_t, std::vector<std::int32_t>&) {
    PasEncoreConstruit();
}

std::int32_t TListeSelec::GetLargeurGroupeColonne(const std::vector<std::int32_t>&, std::int32_t&) {
    PasEncoreConstruit();
}

}  // namespace vx
