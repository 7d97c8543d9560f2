#pragma once
// TFicheProfilsUtilisateurs: the "Profils d'utilisation" tab of a server's
// users: the profiles list (name and kind, a creation line), the rights
// of the selected profiles category by category in the rights tree, and
// their automatic disconnection. The changes are those of
// TReglesProfilsUtilisateurs; after each the screen reads the table again.
//
// Given a refresh service, the screen joins its every-pass list while it
// lives (the service must outlive it, as an entity's does its screens):
// each pass reads the table again, but none while an in-place entry is
// open, and profiles removed meanwhile leave the selection.
//
//   auto* fiche = new TFicheProfilsUtilisateurs(owner, base, gestion, droits, identite, false,
//                                               entite->Actualisation());
//
// UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/identite/I_InformationApplication.h"
#include "console/users/profils/ContenuAutorisationUtilisateur.h"
#include "console/users/profils/ReglesProfilsUtilisateurs.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TInterfaceurListe;
class TPopupMenu;
class TVXPopupMenu;
class TListeSelec;
class TVXCheckBox;
class TVXGroupBox;
class TVXLabel;
class TVXPanelEdit;
class TVXPanelTitre;
class TVXSkinListe;
class TVXSkinPanel;

VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Titre, u"Profils d'utilisation");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Nouveau, u"Nouveau");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_CreerProfil, u"Créer un profil");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_AutorisationsDuProfil, u"Autorisations du profil");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_ProfilsSelectionnes,
                  u"profils d'utilisation sélectionnés");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Type, u"Type");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Administrateur, u"Administrateur");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Modifiant, u"Modifiant");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Consultant, u"Consultant");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_SansSelection,
                  u"Autorisations de profil de modification");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Deconnexion, u"Déconnexion automatique");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_PhraseDeconnexion,
                  u"Déconnecter les utilisateurs de ce profil en cas d'inactivité supérieure à "
                  u"%d mn.");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Nom, u"Nom");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_ToutSelectionner, u"Tout sélectionner");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Dupliquer, u"Dupliquer");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Transformer, u"Transformer ...");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_SupprimerSelection, u"Supprimer la sélection");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Adm, u"Adm.");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Mod, u"Mod.");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Cons, u"Cons.");

class TFicheProfilsUtilisateurs : public TVXSkinFrame, public IActualisable {
public:
    TFicheProfilsUtilisateurs(TComponent* AOwner, TBaseXiUTI& ABase,
                              RefPtr<IGestionBaseUtilisateurs> AGestion,
                              RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
                              RefPtr<IInformationApplication> AInformationApplication,
                              bool ASuperAdministrateur,
                              TServiceVelmontActualisation* AActualisation = nullptr);
    ~TFicheProfilsUtilisateurs() override;

    // IActualisable: the table read again, the rows selected kept on their
    // profiles (those removed meanwhile dropped); nothing while an in-place
    // entry is open.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The rows selected in the profiles list taken as the selection.
    void SelectionProfils();
    // The category of the selected row of the category list shown.
    void SelectionCategorie();
    // A cell of the profiles list entered (ARangee: the grid's row).
    void EditerCellule(std::int32_t AColonne, std::int32_t ARangee);
    void SupprimerSelection();
    void CBDeconnexionAutomatiqueClick();
    // The end of the sentence clicked: the check box toggled.
    void LabelFinDeconnexionAutomatiqueClick();
    // The delay clicked: its in-place entry, 0 to 9999 minutes.
    void EditDelaiDeconnexionClick();
    // The profiles list's context menu, rebuilt as it opens: empty while
    // an entry was open (it is closed), otherwise its commands.
    void RemplirMenuContextuel(TPopupMenu& AMenu);
    void ToutSelectionner();
    void DupliquerSelection();
    // AGenre: the kind chosen, none to open the kind chooser.
    void TransformerSelection(const TypeGenreAutorisation* AGenre = nullptr);
    // A delay in minutes validated in the delay's entry.
    void ValiderDelai(int AMinutes);

    const std::vector<std::uint32_t>& Selection() const { return FSelection; }
    TypeCategorie CategorieCourante() const { return FCategorie; }
    // The profile of data row ALigne (1 first), 0 past the rows.
    std::uint32_t ProfilDeLigne(std::int32_t ALigne) const;
    TContenuAutorisationUtilisateur* Contenu() const { return FContenu.get(); }

    TVXSkinPanel* PanelPrincipal = nullptr;
    TVXSkinPanel* PanelGauche = nullptr;
    TVXPanelTitre* TitreListeProfils = nullptr;
    TVXSkinListe* ListeProfilsUtilisateurs = nullptr;
    TVXSkinPanel* PanelDroit = nullptr;
    TVXPanelTitre* PanelTitreAutorisations = nullptr;
    TVXSkinPanel* PanelDetailsAutorisations = nullptr;
    TVXSkinListe* ListeCategorie = nullptr;
    TVXSkinPanel* PanelAutorisation = nullptr;
    TVXGroupBox* GBDeconnexionAutomatique = nullptr;
    TVXCheckBox* CBDeconnexionAutomatique = nullptr;
    TVXPanelEdit* EditDelaiDeconnexion = nullptr;
    TVXLabel* LabelFinDeconnexionAutomatique = nullptr;
    TListeSelec* FFrame = nullptr;

private:
    // The table read again (what every change of the screen ends with).
    void Reafficher();
    void RemplirDeconnexion();
    std::vector<std::uint32_t> ProfilsSelectionnes() const;
    void SelectionnerProfils(const std::vector<std::uint32_t>& AProfils);
    void ReprendrePremiereCategorie();
    const TypeGroupeUtilisateurs* Profil(std::uint32_t ANumero) const;
    const TypeCategorie* ListeDuGenre(TypeGenreAutorisation AGenre, std::size_t& ANombre) const;

    TBaseXiUTI& FBase;
    RefPtr<IGestionBaseUtilisateurs> FGestion;
    RefPtr<IGestionDroitsFonctionnelsAdmin> FDroits;
    bool FSuperAdministrateur;
    TServiceVelmontActualisation* FActualisation;
    TReglesProfilsUtilisateurs FRegles;
    std::vector<std::uint32_t> FLignes;
    std::vector<std::uint32_t> FSelection;
    TypeCategorie FCategorie = GroupeTravail;
    RefPtr<TContenuAutorisationUtilisateur> FContenu;
    RefPtr<TInterfaceurListe> FSourceProfils;
    RefPtr<TInterfaceurListe> FSourceCategories;
    RefPtr<TVXPopupMenu> FMenu;
    bool FRemplissage = false;
};

}  // namespace vx
