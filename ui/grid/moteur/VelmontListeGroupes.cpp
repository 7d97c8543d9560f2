// Column groups: the titles that span adjacent member columns, and the
// display order and visibility loaded from a stored layout.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

std::int32_t TVelmontListe::DefinirGroupeColonnes(const String& /*ANomColonne*/,
                                                  std::int32_t /*AID*/, std::int32_t /*ARow*/,
                                                  const String& /*ATitre*/) {
    return -1;
}

void TVelmontListe::DefinirTitreGroupe(std::int32_t /*AID*/, const String& /*ATitre*/,
                                       std::int32_t /*ARow*/) {}

bool TVelmontListe::TrouverGroupeParNom(StringView /*ANomColonne*/, TGroupeColonne& /*AGroupe*/,
                                        std::int32_t /*ARow*/) {
    return false;
}

bool TVelmontListe::TrouverGroupeParId(std::int32_t /*AID*/, TGroupeColonne& /*AGroupe*/,
                                       std::int32_t /*ARow*/) {
    return false;
}

void TVelmontListe::MajGroupe(const TGroupeColonne& /*AGroupe*/) {}

std::int32_t TVelmontListe::CalculerRectTitre(const String& /*ANomColonne*/, std::int32_t /*ACol1*/,
                                              TRect& /*ARect*/, std::int32_t /*ARow*/,
                                              bool /*AEtendreVerticalement*/,
                                              bool /*AClientSeul*/) {
    return 0;
}

void TVelmontListe::AppliquerOrdreColonnes(const std::vector<std::int32_t>& /*ANumeros*/,
                                           const std::vector<bool>& /*AVisibles*/) {}

std::vector<String> TVelmontListe::NomsColonnesVisibles() {
    return {};
}

}  // namespace vx
