/*
 * Supplies the names and the number of rights categories for the kind held in GCategorie, which
 * all columns share. Building a column resets that kind, so SetCategorie must come after the
 * constructor, and a row count taken before a change of kind no longer holds. GetNbElement and
 * TexteCategorie choose the list by the same test, which keeps the bound and the array in step.
 */
#include "console/users/InfoColonneOVCategorieUtilisateur.h"

#include <array>

namespace vx {

namespace {

TypeUtilisateurCategorie GCategorie = TUC_Modif;

// The position is the row number. The stated size must match the entries: a shorter list would end
// in null pointers, which TexteCategorie would dereference.
const std::array<const ChaineRessource*, 15> kCategoriesCompletes = {
    &Chaines_OV_RS_Onglets,
    &Chaines_OV_RS_Administration,
    &Chaines_OV_RS_ImportExport,
    &Chaines_OV_RS_Matieres2,
    &Chaines_OV_RS_EnseignantsPersonnel,
    &InfoColonneOVCategorieUtilisateur_RS_Public,
    &InfoColonneOVCategorieUtilisateur_RS_EtudiantsParents,
    &Chaines_OV_RS_Salles1,
    &Chaines_OV_RS_CoursEtServices,
    &Chaines_OV_RS_AutresDonnees,
    &Chaines_OV_RS_GestionHoraire,
    &Chaines_OV_RS_NotationTitre,
    &Chaines_OV_RS_CompetencesTitre,
    &Chaines_OV_RS_Assiduite,
    &Chaines_OV_RS_Communication};

// Not a prefix of the full list: row 1 is Import / Export here but Administration there, so a row
// number means nothing without its kind.
const std::array<const ChaineRessource*, 10> kCategoriesConsultation = {
    &Chaines_OV_RS_Onglets,        &Chaines_OV_RS_ImportExport,  &Chaines_OV_RS_Enseignants1,
    &Chaines_OV_RS_EtudiantsMaj,   &Chaines_OV_RS_Salles1,       &Chaines_OV_RS_Cours1,
    &Chaines_OV_RS_GestionHoraire, &Chaines_OV_RS_NotationTitre, &Chaines_OV_RS_CompetencesTitre,
    &Chaines_OV_RS_Communication};

}  // namespace

TInfoColonneOVCategorieUtilisateur::TInfoColonneOVCategorieUtilisateur(std::int32_t ALargeur)
    : TInfoColonneOVCommun(u"0", ALargeur, false) {
    GCategorie = TUC_Modif;
}

void TInfoColonneOVCategorieUtilisateur::SetCategorie(TypeUtilisateurCategorie ACategorie) {
    GCategorie = ACategorie;
}

TypeUtilisateurCategorie TInfoColonneOVCategorieUtilisateur::GetCategorie() {
    return GCategorie;
}

std::int32_t TInfoColonneOVCategorieUtilisateur::GetNbElement() {
    return GCategorie == TUC_Consult ? static_cast<std::int32_t>(kCategoriesConsultation.size())
                                     : static_cast<std::int32_t>(kCategoriesCompletes.size());
}

String TInfoColonneOVCategorieUtilisateur::TexteCategorie(std::int32_t ALigne) {
    // Row 10 is empty for consultation, whose last row is 9, but gives Gestion horaire in the full
    // list.
    if (ALigne < 0 || ALigne >= GetNbElement()) return {};
    const auto i = static_cast<std::size_t>(ALigne);
    return ChargerChaineRessource(GCategorie == TUC_Consult ? *kCategoriesConsultation[i]
                                                            : *kCategoriesCompletes[i]);
}

String TInfoColonneOVCategorieUtilisateur::TexteTitre() {
    return ChargerChaineRessource(Chaines_OV_RS_Categorie);
}

}  // namespace vx
