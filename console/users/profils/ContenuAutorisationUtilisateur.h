#pragma once
// The rights tree of the profiles screen: for one category of the catalogue
// (CatalogueDroitsProfils.h), one line per value of its enumeration with a
// box whose tick is computed over every selected profile (ticked, unticked,
// mixed when they differ). Each tick the user changes is written at once
// into the functional rights of all of those profiles on the server, and
// the tree is rebuilt from what the server stored: it keeps no copy.
//
//   auto* contenu = new TContenuAutorisationUtilisateur(identite, superAdmin);
//   contenu->DefinirImages(infos, attention, espaceWeb);
//   contenu->DefinirProfils(base, droits, {3, 5}, superAdmin);
//   contenu->AfficherCategorieModification(7);  // Salles
//   liste->Actualiser(false);
//
// Lines a profile may not have changed are locked (cSelectionImposee): all
// lines of an administration profile (but the users' passwords, for a
// super-administrator), the lines of a profile users are assigned to (for
// an ordinary administrator), and the consultation lines about teachers
// while consulting teachers is not granted.

#include <cstdint>
#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "console/users/profils/CatalogueDroitsProfils.h"
#include "ui/selection/balaise/ContenuSelecBalaise.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/droits/GestionDroitsFonctionnelsAdmin.h"

namespace vx {

class TGraphic;

VX_RESOURCESTRING(ContenuAutorisationUtilisateur_RS_ConsulterEnseignantsRequis,
                  u"Vous ne pouvez autoriser ce droit sans autoriser la consultation des "
                  u"enseignants dans la catégorie Enseignants");
VX_RESOURCESTRING(ContenuAutorisationUtilisateur_RS_EspaceSecretariat,
                  u"Cette autorisation est aussi valable pour une connexion à l'Espace "
                  u"Secrétariat");
VX_RESOURCESTRING(ContenuAutorisationUtilisateur_RS_CreerCoursGrille,
                  u"Pour créer les cours placés à partir de la grille, il faut les droits de "
                  u"créer et de modifier les cours");
VX_RESOURCESTRING(ContenuAutorisationUtilisateur_RS_SalleAccesLimite,
                  u"Un utilisateur ayant accès à une salle pourra toujours l'affecter à un cours "
                  u"dont l'accès n'est pas limité");
VX_RESOURCESTRING(ContenuAutorisationUtilisateur_RS_DroitsNonEnregistres,
                  u"Les autorisations du profil \"%s\" n'ont pas pu être enregistrées.");

class TContenuAutorisationUtilisateur : public TContenuSelecBalaise {
public:
    TContenuAutorisationUtilisateur(RefPtr<IInformationApplication> AInformationApplication,
                                    bool ASuperAdministrateur);

    // Not owned.
    void DefinirImages(TGraphic* AImageInfos, TGraphic* AImageAttention, TGraphic* AImageEspaceWeb);
    void DefinirProfils(RefPtr<IGestionBaseUtilisateurs> ABase,
                        RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
                        const std::vector<std::uint32_t>& AProfils, bool ASuperAdministrateur);
    // The profiles last given, as given.
    const std::vector<std::uint32_t>& Profils() const { return FProfils; }
    void AfficherCategorieAdministration(std::uint8_t APosition);
    void AfficherCategorieModification(std::uint8_t APosition);
    void AfficherCategorieConsultation(std::uint8_t APosition);

    // The item's state over the selected profiles still in the table:
    // unticked when none.
    TypeEtatCoche EtatItem(std::uint32_t AOrdinal);
    // The same of one field of the rights record (-1: none, unticked).
    TypeEtatCoche EtatChamp(std::int32_t AChamp);
    // The category shown; nil before one was chosen.
    const TypeCategorieCatalogueDroits* CategorieAffichee() const;
    TypeUtilisateurCategorie GenreAffiche() const { return FGenre; }

    // --- Answers to the list ---------------------------------------------------------
    // The user's ticks written to the profiles, then the tree rebuilt.
    bool CorrigerChoix(TListeSelec* AListe, TLignesSelec& ACoches,
                       TLignesSelec& ADecoches) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    String GetHintCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                 const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                 std::int32_t ALigne, bool& AForcer) override;
    TGraphic* GetImageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                     const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                     std::int32_t ALigne,
                                     TypeOptionsAffichageImageCellule& AOptionsImage) override;
    bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                           const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                           std::int32_t ALigne,
                                           TypeOptionsAffichageCellule& AOptions) override;
    void DessinerCellulePersonnaliseArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                            const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                            std::int32_t ALigne,
                                            const TypeOptionsAffichageCellule& AOptions,
                                            TCanvas* ACanvas, const TRect& ARect) override;
    void RemplirLignes() override;
    String GetTexteChamp(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                         std::int32_t ACol) override;

protected:
    ~TContenuAutorisationUtilisateur() override = default;

private:
    std::uint8_t PositionAffichee() const;
    const TypeItemCatalogueDroits* Item(std::uint32_t AOrdinal) const;
    // The profiles of the selection the table still holds, in order.
    std::vector<std::uint32_t> ProfilsExistants();
    TypeCliquabiliteLigne Verrouillage(std::uint32_t AOrdinal);
    bool EstLigneEnseignantConsultation(std::uint32_t AOrdinal) const;
    // Consulting teachers is not granted everywhere: their lines are locked.
    bool EnseignantsNonConsultes();
    TGraphic* ImageDe(const TypeContenuLigne& AContenu) const;
    // One value of one item into one profile's record; AEtats: the
    // category's states over the selection before the change.
    void ReglerItem(std::uint32_t AOrdinal, bool AValeur, const std::vector<TypeEtatCoche>& AEtats,
                    TypeDroitsFonctionnelsAdmin& ADroits);
    // A tick or untick of one line, written to every selected profile;
    // the profiles refused are named in ARefus.
    void Appliquer(std::int32_t ALigne, bool AValeur, std::vector<String>& ARefus);

    RefPtr<IInformationApplication> FInformationApplication;
    bool FSuperAdministrateur;
    TypeUtilisateurCategorie FGenre = TUC_Modif;
    std::uint8_t FPositionComplete = 0;
    std::uint8_t FPositionConsultation = 0;
    bool FCategorieChoisie = false;
    RefPtr<IGestionBaseUtilisateurs> FBase;
    RefPtr<IGestionDroitsFonctionnelsAdmin> FDroits;
    std::vector<std::uint32_t> FProfils;
    TGraphic* FImageInfos = nullptr;
    TGraphic* FImageAttention = nullptr;
    TGraphic* FImageEspaceWeb = nullptr;
};

}  // namespace vx
