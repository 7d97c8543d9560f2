// Placeholder bodies of the check-state operations, so that the library
// links while they are being written; replaced whole by their owner.

#include <stdexcept>

#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

[[noreturn]] void PasEncoreConstruit() {
    throw std::logic_error("pas encore construit");
}

}  // namespace

void TListeSelec::GetCoches(TLignesSelec&, TLignesSelec&) const {
    PasEncoreConstruit();
}

void TListeSelec::SetCoches(const TLignesSelec&, const TLignesSelec&) {
    PasEncoreConstruit();
}

void TListeSelec::SetEtatsCoches(const TLignesSelec&, const TLignesSelec&) {
    PasEncoreConstruit();
}

TypeEnsemble<std::int32_t> TListeSelec::GetEnsembleCoches() {
    PasEncoreConstruit();
}

TypeEnsemble<std::int32_t> TListeSelec::GetEnsembleDecoches() {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::GetLignesCochees() {
    PasEncoreConstruit();
}

bool TListeSelec::EstCochee(std::int32_t) {
    PasEncoreConstruit();
}

TypeEtatCoche TListeSelec::GetEtatCoche(std::int32_t) {
    PasEncoreConstruit();
}

void TListeSelec::ChangerEtatCoche(std::int32_t, std::int32_t, std::int32_t, bool) {
    PasEncoreConstruit();
}

void TListeSelec::InverserCoche(std::int32_t, std::int32_t) {
    PasEncoreConstruit();
}

void TListeSelec::DecocherIncompatibles(std::int32_t) {
    PasEncoreConstruit();
}

void TListeSelec::DecocherSiIncompatible(std::int32_t, std::int32_t) {
    PasEncoreConstruit();
}

void TListeSelec::MajAffichageCoches(bool) {
    PasEncoreConstruit();
}

void TListeSelec::SetLignesCochees(const TLignesSelec&) {
    PasEncoreConstruit();
}

void TListeSelec::ChoisirTout() {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::GetLignesChoisissables() {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::FiltrerLignesVisibles(const TLignesSelec&) {
    PasEncoreConstruit();
}

bool TListeSelec::AuMoinsUneCoche() {
    PasEncoreConstruit();
}

String TListeSelec::GetLibelleSelectionAvecCheck() {
    PasEncoreConstruit();
}

bool TListeSelec::EstSansModification() const {
    PasEncoreConstruit();
}

std::int32_t TListeSelec::GetNbChoix() {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::GetLignesAvecCoche() {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::GetLignesCochesEditables() {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::GetLignesCocheesNonEditables() {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::GetLignesDEtatCocheInitial(TypeEtatCoche) {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::GetLignesDEtatsCoches(const TypeEtatsCoches&) {
    PasEncoreConstruit();
}

TLignesSelec TListeSelec::GetLignesFiltrees(const TFiltreLigneSelec&) {
    PasEncoreConstruit();
}

void TListeSelec::DessinerCoche(const TRect&, TypeEtatCoche, bool, bool, bool) {
    PasEncoreConstruit();
}

bool TListeSelec::EstValidable() {
    PasEncoreConstruit();
}

void TListeSelec::DemanderValidation() {
    PasEncoreConstruit();
}

}  // namespace vx
