#pragma once
// TContenuListePlanningsClients: the rows of the plannings list of the
// controller client. Each planning (data server of the users database) in
// service that the user administers is a row; under it, one row for each of
// its publications (secondary servers) of the console's genre. The rows are
// built again from the base at each refill; every change goes to the base
// (IServiceServeurSecondaire) and shows once the base holds it.
//
//   RefPtr<TContenuListePlanningsClients> contenu =
//       Creer<TContenuListePlanningsClients>(collaborateurs);
//   contenu->NumeroUtilisateur = utilisateur;
//   liste->SetContenu(contenu.get(), {cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome});
//
// UI thread only.

#include <cstdint>
#include <unordered_map>

#include "console/controleur/plannings/OperationsPublication.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/selection/balaise/ContenuSelecBalaise.h"

namespace vx {

class IGestionServeursAdministres;

VX_RESOURCESTRING(ContenuListePlanningsClients_RS_Nom, u"Nom");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_Administrateur, u"Administrateur");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_Localisation, u"Localisation");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_HintAdministrateur,
                  u"Nom des administrateurs de ce serveur");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_RenommageImpossible,
                  u"Le nom de la publication n'a pas pu être modifié.");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_ModificationImpossible,
                  u"Modification impossible !");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_RenommerPublication, u"Renommer la publication");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_SuppressionOuverte,
                  u"Il est impossible de supprimer une publication ouverte !");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_ConfirmerAvecServiceHttp,
                  u"Confirmez-vous la suppression de cette publication, de son ORVANNE.Net et du "
                  u"service windows associé ?");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_ConfirmerAvecServiceWeb,
                  u"Confirmez-vous la suppression de cette publication, de son service web et du "
                  u"service windows associé ?");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_ConfirmerAvecServeurHttp,
                  u"Confirmez-vous la suppression de cette publication et de son ORVANNE.Net?");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_ConfirmerAvecServeurWeb,
                  u"Confirmez-vous la suppression de cette publication et de son service web ?");
VX_RESOURCESTRING(ContenuListePlanningsClients_RS_Confirmer,
                  u"Confirmez-vous la suppression de cette publication  ?");

// The rows' kinds and the columns' identifiers.
inline constexpr TypeGenreLigne kLignePlanning = 1;
inline constexpr TypeGenreLigne kLignePublication = 2;
inline constexpr std::int32_t kColonneNomPlanning = 1;
inline constexpr std::int32_t kColonneAdministrateurs = 2;
inline constexpr std::int32_t kColonneLocalisation = 3;
// The longest name the in-place entry takes.
inline constexpr int kLongueurSaisieNomPublication = 255;

// The pictures of column 1.
inline constexpr char16_t kImagePlanning[] = u"IdentificationApplicationServeurOV";
inline constexpr char16_t kImageEtatArrete[] = u"DiodeGris";
inline constexpr char16_t kImageEtatLance[] = u"DiodeRouge";
inline constexpr char16_t kImageEtatEnService[] = u"DiodeVerte";

// Where a publication's Windows service stands.
struct TypeEtatServicePublication {
    bool Installe = false;
    bool Arrete = false;
};

class TContenuListePlanningsClients : public TContenuSelecBalaise {
public:
    // The registry of administered servers is the one of the extensions'
    // dictionary, when there is one.
    explicit TContenuListePlanningsClients(TypeCollaborateursPublication ACollaborateurs);

    // Set before each fill: the user whose plannings are listed, and one
    // planning to list alone (0: all).
    std::uint32_t NumeroUtilisateur = 0;
    std::uint32_t FiltrePlanning = 0;

    TOperationsPublication& Operations() { return FOperations; }
    void SetRegistre(RefPtr<IGestionServeursAdministres> ARegistre);

    // The row's record; False for no row.
    bool LireLigne(std::int32_t ALigne, TypeContenuLigne& AContenu);
    bool LirePublication(const TypeContenuLigne& AContenu, TypeServeurSecondaire& AArticle);
    bool PlanningExiste(const TypeContenuLigne& AContenu);
    TypeEtatServicePublication EtatService(const TypeServeurSecondaire& APublication);
    // The name of column 1's picture; empty for none.
    String NomImage(const TypeContenuLigne& AContenu);
    // The question asked before deleting the publication.
    String TexteConfirmationSuppression(const TypeServeurSecondaire& APublication);

    // A planning row: a publication made, the list refreshed; a
    // publication row: that one. Then, when the launch checks agree, its
    // service installed.
    void Installer(TListeSelec* AListe, const TypeContenuLigne& AContenu);
    // The modal prompt over the single selected publication.
    void Renommer(TListeSelec* AListe, std::int32_t ALigne);

    // --- The content's slots ----------------------------------------------------------
    void RemplirLignes() override;
    String GetTexteChamp(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                         std::int32_t ACol) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    String GetHintTitre(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ATitre) override;
    TGraphic* GetImageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                     const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                     std::int32_t ALigne,
                                     TypeOptionsAffichageImageCellule& AOptions) override;
    bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                           const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                           std::int32_t ALigne,
                                           TypeOptionsAffichageCellule& AOptions) override;
    // The name in place (a stopped publication's column 1), else Install.
    // Always False: the list is refreshed from the base.
    bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                       std::int32_t& ALigne, TypeContenuLigne& AContenu) override;
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }

protected:
    ~TContenuListePlanningsClients() override = default;
    // The in-place entry over the cell; True once validated.
    virtual bool SaisirNomSurCellule(TListeSelec* AListe, std::int32_t AColonne,
                                     std::int32_t ALigne, String& ATexte);

private:
    TBaseXiUTI* Base() const;
    void EnvoyerNom(std::uint32_t APublication, const String& ANom);

    TOperationsPublication FOperations;
    RefPtr<IGestionServeursAdministres> FRegistre;
    TypeGenrePublication FGenre;
    bool FAvecPublications = false;
    // The other administrators' logins of each listed planning.
    std::unordered_map<std::uint32_t, String> FAdministrateurs;
};

}  // namespace vx
