#pragma once
// TFicheListeUtilisateurs: the "Liste des utilisateurs" page of a server's
// users: every user of the users base in a selection list over
// TContenuAffUtilisateur, one column per standard users column and one per
// users family, optionally grouped under the headings of a chosen family
// ("ordonnés par"), a context menu of commands on the selected users and a
// column chooser whose layout lives in the display settings. Import
// buttons and the panel recovering users from an earlier version show only
// when the host gives an import service or a recovery object.
//
//   auto* liste = CreerCadre<TFicheListeUtilisateurs>(owner, gestion, parametres, 0, nullptr,
//                                                     nullptr, colonnes, 0);
//   liste->SetParent(page);
//   liste->Actualiser();
//
// The screen follows the base at each refresh (Reconfigurer): a users
// family added or removed adds or removes its column, the other columns
// keeping their layout, and the selected users stay selected. UI thread
// only.

#include <cstdint>
#include <functional>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/identite/I_InformationApplication.h"
#include "console/listeutilisateurs/ContenuAffUtilisateur.h"
#include "console/parametresaffichage/I_GestionParamsAffListeUtilisateurs.h"
#include "console/users/TraitementImportUtilisateurs.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/listviews/selection/I_ListeSelec.h"

namespace vx {

class IPersistanceColonnes;
class TAction;
class TVXButton;
class TVXComboBox;
class TVXFlatBoutonImage;
class TVXLabel;
class TVXPanelTitre;
class TVXPopupMenu;
class TVXSkinPanel;

VX_RESOURCESTRING(EcrListeUtilisateurs_RS_Utilisateurs, u"Utilisateurs");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_DuReseau, u"Utilisateurs ORVANNE");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_TitreOrdonneesPar, u"Utilisateurs ORVANNE ordonnés par");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_ImportUtilisateur, u"Import LDAP");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_ImportAsciiUtilisateur, u"Import texte");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_ImportAscii, u"Import ASCII");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_ImportClipBoard, u"Import depuis Clip board");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_RecupererVersionPrecedente,
                  u"Récupérer les utilisateurs d'une version précédente");
VX_RESOURCESTRING(Chaines_OV_RS_RecupererUtilisateurs,
                  u"Récupérer la configuration (utilisateurs, profils et planning) d'une version "
                  u"précédente");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_PersonnaliserLesColonnesDeLaListe,
                  u"Personnaliser les colonnes de la liste");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_Modifier, u"Modifier");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_Familles, u"Familles");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_ToutesLesFamilles, u"Toutes les familles...");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_CodePostal, u"Code postal");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_Ville, u"Ville");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_Region, u"Etat/Province/Région");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_Pays, u"Pays");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_IndicatifTelephonique, u"Indicatif téléphonique");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_IndicatifTelFix, u"Fixe...");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_IndicatifTelPor, u"Portable...");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_StatutUtilisateur, u"Statut de l'utilisateur");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_MotDePasseAutomatique, u"Réinitialiser le mot de passe");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_MotDePasse, u"Mot de passe");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_ForcerChangementDeMotDePasse,
                  u"Forcer le changement de mot de passe");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_GenererCodePIN, u"Générer un nouveau code PIN");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_EffacerIdentifiantsCAS, u"Effacer les identifiants CAS");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_EffacerIdentifiantsWsFed,
                  u"Effacer les identifiants Ws-Federation");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_EffacerIdentifiantsSaml,
                  u"Effacer les identifiants SAML");
VX_RESOURCESTRING(EcrListeUtilisateurs_RS_SupprimerSelection, u"Supprimer la sélection");

// Family columns follow the 25 standard ones.
inline constexpr std::int32_t kPremiereColonneFamille = kNombreColonnesUtilisateurs;
inline constexpr std::int32_t kLargeurColonneFamille = 200;

// The host's import of users: from a directory, or from a text (the
// clipboard's when APressePapiers); each refreshes AEcran when done.
class IImportUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5C0E9B71-2D4A-4E63-9B18-7F3A6C2D8E41}");
    virtual void ImporterAnnuaire(IActualisable* AEcran) = 0;
    virtual void ImporterTexte(IActualisable* AEcran, bool APressePapiers) = 0;

protected:
    ~IImportUtilisateurs() = default;
};

class TFicheListeUtilisateurs : public TVXSkinFrame,
                                public IContainerListeSelec,
                                public IActualisable {
public:
    // AParametres, ARecuperation, AImport and
    // AColonnes may be nil.
    TFicheListeUtilisateurs(TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs> AGestion,
                            RefPtr<IGestionParamsAffListeUtilisateurs> AParametres,
                            std::uint32_t ANumeroServeurDonnees,
                            RefPtr<TTraitementImportUtilisateurs> ARecuperation,
                            RefPtr<IImportUtilisateurs> AImport,
                            RefPtr<IPersistanceColonnes> AColonnes, std::intptr_t ADonnees);
    ~TFicheListeUtilisateurs() override;

    // IActualisable: Reconfigurer, unless a cell of the list is being
    // edited; the recovery's controls follow whether it can run.
    void Actualiser() override;
    // Reloads after a change of the base or of its families: columns of
    // the families, grouping, title, selection and expanded headings.
    void Reconfigurer();

    // The handlers of the screen's controls.
    void CBOrdonnerRubriquesChange();
    void BtnValiderClick();
    void BtnImporterClick();
    void BtnImportAsciiClick();
    void ActionImportClipBoardExecute();
    void ActionImportClipBoardUpdate();
    // The grouping button pressed (AAffichageParCumul) or released.
    void SurGroupement(bool AAffichageParCumul);
    // The list's context menu for these rows.
    void SurMenuPopupListe(TVXPopupMenu* AMenu, TListeSelec* AListe, const TLignesSelec& ALignes);

    TListeSelec* Liste() const { return FListe; }
    TContenuAffUtilisateur* Contenu() const { return FContenu.get(); }
    TTableAffUtilisateur* Table() const {
        return FContenu ? FContenu->GetTableAffUtilisateur() : nullptr;
    }
    // The users families the columns from 25 up show, in that order.
    const std::vector<std::uint32_t>& FamillesColonnes() const { return FFamillesColonnes; }
    std::intptr_t Donnees() const { return FDonnees; }

    // IContainerListeSelec: nothing to do.
    void SurChangementSelection(IListeSelec*) override {}
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) override {}
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    TVXPanelTitre* PanelTitre = nullptr;
    TVXComboBox* CBOrdonnerRubriques = nullptr;
    TVXSkinPanel* PanelListe = nullptr;
    TVXSkinPanel* PanelBottom = nullptr;
    TVXButton* BtnImportAscii = nullptr;
    TVXButton* BtnImporter = nullptr;
    TVXSkinPanel* PanelRecupererUtilisateurs = nullptr;
    TVXLabel* LabelRecupererUtilisateurs = nullptr;
    TVXFlatBoutonImage* BtnValider = nullptr;
    TVXComboBox* CBVersions = nullptr;
    RefPtr<TAction> ActionImportClipBoard;

protected:
    // The content over the table; a test's own content types through its
    // seams.
    virtual RefPtr<TContenuAffUtilisateur> CreerContenu(TTableAffUtilisateur* ATable,
                                                        std::function<void()> ASurActualisation);
    // Builds the list once the object is whole (CreerCadre calls it), so
    // that a descendant's CreerContenu is the one called.
    void InitialiserApresCreation() override;

private:
    void CreerListeUtilisateurs();
    void DefinirColonnes();
    void RemplirComboRubriques();
    void MajTitre();
    std::vector<std::uint32_t> FamillesDeLaBase() const;
    TBaseXiUTI* Base() const;
    // The grid scrolled to the first selected row unless one is shown.
    void MontrerSelection();

    RefPtr<IGestionBaseUtilisateurs> FGestion;
    RefPtr<IGestionParamsAffListeUtilisateurs> FParametres;
    std::uint32_t FNumeroServeurDonnees;
    RefPtr<TTraitementImportUtilisateurs> FRecuperation;
    RefPtr<IImportUtilisateurs> FImport;
    RefPtr<IPersistanceColonnes> FColonnes;
    std::intptr_t FDonnees;
    RefPtr<IInformationApplication> FInformation;
    RefPtr<TContenuAffUtilisateur> FContenu;
    TListeSelec* FListe = nullptr;
    std::vector<std::uint32_t> FFamillesColonnes;
};

}  // namespace vx
