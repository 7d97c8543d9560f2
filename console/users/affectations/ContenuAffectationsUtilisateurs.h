#pragma once
// TContenuOV_AffectationsUtilisateurs: the assignments list of one data
// server: every profile as a grouping row, the users assigned to it there
// under it (never the base's initial user). The connected user changes
// them when he is a super administrator or may assign on that data server
// (the rights flag, computed at each fill):
//   - a click on a profile row, right of its unfolding arrow, opens the
//     users chooser of that profile (an administration profile only when
//     his server-management right allows assignments to it there);
//   - users dragged onto a row (a profile or one of its users) move to that
//     profile; each refused user gets his own box "Affectation impossible
//     !", whose text gathers the refusals of that drop one a line;
//   - deleting (the list's or "Retirer du profil") takes the chosen users
//     out of their profile in one call, the connected user always left in.
// The server's failures are shown with their own message; a refusal of the
// removal reads "Vos droits sont insuffisants.". Each change is one call
// of IServiceAffectationUtilisateur; the rows are read again from the copy.
//
//   contenu->SetServeurDonnees(planning);
//   liste->SetContenu(contenu.get(), {cSelecAvecMultiSelection, cSelecSupprAvecInfoFantome,
//                                     cSelecDropAvecInfoFantome});
//
// UI thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "ui/selection/balaise/ContenuSelecBalaise.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TBaseXiUTI;
class TQuiUTI;

VX_RESOURCESTRING(SupContenuAffectationsUtilisateurs_RS_IdentifiantConnexion,
                  u"Identifiant de connexion");
VX_RESOURCESTRING(SupContenuAffectationsUtilisateurs_RS_Nom, u"Nom");
VX_RESOURCESTRING(SupContenuAffectationsUtilisateurs_RS_AffectationImpossible,
                  u"Affectation impossible !");
VX_RESOURCESTRING(SupContenuAffectationsUtilisateurs_RS_PourAdminAffectationQuePourSonGroupe,
                  u"Un administrateur ne peut affecter d'autres administrateurs que dans son "
                  u"propre profil d'utilisation.");
VX_RESOURCESTRING(SupContenuAffectationsUtilisateurs_RS_ConfirmationDesaffectation,
                  u"Confirmez-vous le retrait des utilisateurs de leur profil ?");
VX_RESOURCESTRING(SupContenuAffectationsUtilisateurs_RS_AffectationsNonSupprimees,
                  u"affectations n'ont pas pu être supprimées");
VX_RESOURCESTRING(SupContenuAffectationsUtilisateurs_RS_ChangerProfil, u"Changer de profil");
VX_RESOURCESTRING(SupContenuAffectationsUtilisateurs_RS_SeulAdminPotentielDansAdministration,
                  u"Un utilisateur doit être désigné comme administrateur (cf liste des "
                  u"utilisateurs) pour appartenir au profil d'utilisation \"Administration\"");

inline constexpr TypeGenreLigne kLigneProfilAffectation = 1;
inline constexpr TypeGenreLigne kLigneUtilisateurAffecte = 2;
// The picture of a profile row (an add sign): a click there adds users.
inline constexpr Char kImageAjoutItem[] = u"+AjoutItem";

class TContenuOV_AffectationsUtilisateurs : public TContenuSelecBalaise {
public:
    explicit TContenuOV_AffectationsUtilisateurs(RefPtr<IGestionBaseUtilisateurs> AGestion);

    // Given before each attachment; 0 until then (no rows).
    void SetServeurDonnees(std::uint32_t AServeur);
    std::uint32_t GetServeurDonnees() const { return FServeurDonnees; }
    // May the connected user change this data server's assignments (as of
    // the last fill).
    bool AvecDroits() const { return FDroits; }

    // The users chooser of a profile; replaced in tests. True when validated.
    std::function<bool(std::uint32_t AServeur, std::uint32_t AProfil)> FChoisirUtilisateurs;

    // --- The list's hooks ---------------------------------------------------------------
    // The chosen users of ALignes out of their profile (above).
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;
    // Always; with the rights flag AMessage names the chosen users, one a line.
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    bool AutoriserGlisser(TListeSelec* AListe, TDragControlVelmont* ADrag,
                          const TypeCoordListeSelec& ADebut) override;
    void SurInfosGlisser(TListeSelec* AListe, TDragControlVelmont* ADrag, TDragState AEtat,
                         const TypeCoordListeSelec& AOrigine,
                         const TypeCoordListeSelec& ADestination) override;
    // Whether the dragged row may be dropped on ADestination's row.
    bool AutoriserDeplacement(TListeSelec* AListe, const TypeCoordListeSelec& AOrigine,
                              const TypeCoordListeSelec& ADestination, bool AParGlisser) override;
    void SurDepot(TListeSelec* AListe, TDragControlVelmont* ADrag, TDropTargetInfo ACible,
                  const TypeCoordListeSelec& AOrigine,
                  const TypeCoordListeSelec& ADestination) override;
    // Column 1 orders the users by name, any other by login.
    void SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                        std::int32_t AColonne2) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    TGraphic* GetImageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                     const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                     std::int32_t ALigne,
                                     TypeOptionsAffichageImageCellule& AOptions) override;
    bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                           const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                           std::int32_t ALigne,
                                           TypeOptionsAffichageCellule& AOptions) override;
    bool SurClicCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                               TypeContenuLigne& AContenu, std::int32_t ALigne,
                               std::int32_t AColonne, TShiftState AShift,
                               const TPoint& APoint) override;
    // Only user rows.
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    void RemplirLignes() override;
    String GetTexteChamp(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                         std::int32_t ACol) override;

    // A click on profile AProfil's row (the part right of its arrow).
    void ClicProfil(TListeSelec* AListe, std::uint32_t AProfil);

private:
    TBaseXiUTI* Base() const;
    // The connected user as a users-database user, nil otherwise.
    TQuiUTI* Qui() const;
    std::uint32_t UtilisateurConnecte() const;
    bool EstAdministration(std::uint32_t AProfil) const;
    // May the connected user assign to AProfil here (his server-management
    // right); False without that right.
    bool PeutAffecterDans(std::uint32_t AProfil) const;
    // The profile a drop on ALigne puts users into, 0 when none can be read.
    std::uint32_t ProfilCible(std::int32_t ALigne);
    void Signaler(const String& AMessage) const;

    RefPtr<IGestionBaseUtilisateurs> FGestion;
    std::uint32_t FServeurDonnees = 0;
    bool FDroits = false;
    std::int32_t FColonneTri = 0;
};

}  // namespace vx
