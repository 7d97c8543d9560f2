#pragma once
// The one column of the profiles screen's list of rights categories: the
// category names of the kind of profile shown, 15 for administration and
// modification profiles, 10 for consultation ones. The kind shown is one
// for the whole program (the profiles screen sets it from the profile it
// shows) and goes back to modification with every new column.
//
//   auto* colonne = new TInfoColonneOVCategorieUtilisateur(180);
//   TInfoColonneOVCategorieUtilisateur::SetCategorie(TUC_Consult);
//   liste->SetRowCount(TInfoColonneOVCategorieUtilisateur::GetNbElement() + fixes);

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "ui/grid/panneau/InfoColonneOVCommun.h"

namespace vx {

// The category lists of the rights.
enum TypeUtilisateurCategorie : std::uint8_t { TUC_Admin, TUC_Modif, TUC_Consult };

VX_RESOURCESTRING(Chaines_OV_RS_Categorie, u"Catégorie");
VX_RESOURCESTRING(Chaines_OV_RS_Onglets, u"Groupes de travail");
VX_RESOURCESTRING(Chaines_OV_RS_Administration, u"Administration");
VX_RESOURCESTRING(Chaines_OV_RS_ImportExport, u"Import / Export");
VX_RESOURCESTRING(Chaines_OV_RS_Matieres2, u"Matières");
VX_RESOURCESTRING(Chaines_OV_RS_EnseignantsPersonnel, u"Enseignants / Personnels");
VX_RESOURCESTRING(InfoColonneOVCategorieUtilisateur_RS_Public, u"Promotions / TD / Options");
VX_RESOURCESTRING(InfoColonneOVCategorieUtilisateur_RS_EtudiantsParents, u"Étudiants / Parents");
VX_RESOURCESTRING(Chaines_OV_RS_Salles1, u"Salles");
VX_RESOURCESTRING(Chaines_OV_RS_CoursEtServices, u"Cours et services");
VX_RESOURCESTRING(Chaines_OV_RS_AutresDonnees, u"Autres données");
VX_RESOURCESTRING(Chaines_OV_RS_GestionHoraire, u"Gestion horaire");
VX_RESOURCESTRING(Chaines_OV_RS_NotationTitre, u"Notation");
VX_RESOURCESTRING(Chaines_OV_RS_CompetencesTitre, u"Compétences");
VX_RESOURCESTRING(Chaines_OV_RS_Assiduite, u"Assiduité");
VX_RESOURCESTRING(Chaines_OV_RS_Communication, u"Communication");
VX_RESOURCESTRING(Chaines_OV_RS_Enseignants1, u"Enseignants");
VX_RESOURCESTRING(Chaines_OV_RS_EtudiantsMaj, u"Étudiants");
VX_RESOURCESTRING(Chaines_OV_RS_Cours1, u"Cours");

class TInfoColonneOVCategorieUtilisateur : public TInfoColonneOVCommun {
public:
    // Named "0", not edited; the kind shown becomes modification.
    explicit TInfoColonneOVCategorieUtilisateur(std::int32_t ALargeur);

    static void SetCategorie(TypeUtilisateurCategorie ACategorie);
    static TypeUtilisateurCategorie GetCategorie();
    static std::int32_t GetNbElement();
    // Category ALigne of the kind shown; empty past the list.
    static String TexteCategorie(std::int32_t ALigne);

    String TexteCellule(std::int32_t ALigne) override { return TexteCategorie(ALigne); }
    String TexteTitre() override;
};

}  // namespace vx
