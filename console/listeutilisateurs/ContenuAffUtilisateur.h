#pragma once
// TContenuAffUtilisateur: what a selection list shows and does for the
// users of a server's users database, over one TTableAffUtilisateur. It
// answers the list's questions about titles, cells, glyphs, hints and the
// search by typing; it takes the in-place entry of a cell and the creation
// of a user on the creation row; it deletes the selection under the rules
// that protect the built-in supervisor, the connected user, users assigned
// to a profile and super-administrators.
//
// The content never writes the users tables: every change is a call of the
// server's services (IServiceUtilisateur, IServiceIdSourceIdentifiant),
// after which the row is read again from the local copy.
//
//   auto* table = new TTableAffUtilisateur(gestion, parametres, ColUtilisateurNom);
//   RefPtr<TContenuAffUtilisateur> contenu = Creer<TContenuAffUtilisateur>(
//       table, gestion, information, numeroServeurDonnees, [&] { ecran.Recharger(); });
//   liste->SetContenu(contenu.get(), options);
//
// Who may do what is read from the console's session of the base: its
// identity (super-administrator or not) and its IDroitGestionSecuriteUTI
// extension for passwords. A password column shows its text only for users
// whose security the session may manage; others read the mask.

#include <cstdint>
#include <functional>
#include <memory>

#include "application/identite/I_InformationApplication.h"
#include "console/listeutilisateurs/SupAffUtilisateurs.h"
#include "console/listeutilisateurs/TableAffOV_Utilisateurs.h"
#include "foundation/core/ChaineRessource.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "ui/selection/contenu/ContenuSelecAff.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/tables/TableUTI_IdSourceIdentifiant.h"

namespace vx {

class TBaseXiUTI;
class TVXPopupMenu;

VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_Familles, u"Familles");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ToutesLesFamilles, u"Toutes les familles");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_Nouveau, u"Nouveau");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ModificationImpossibleUtilisateur,
                  u"L'utilisateur n'a pas pu être modifié.");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_CetUtilisateurExisteDeja,
                  u"Il existe déjà un utilisateur avec ce nom et ce prénom.");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ErreurModifIdentifiantDejaUtilise,
                  u"L'identifiant est déjà affecté à un autre utilisateur.");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleModifierLogin,
                  u"Impossible de modifier l'identifiant de connexion");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleModifierNom,
                  u"Impossible de modifier le nom de l'utilisateur");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleModifierPrenom,
                  u"Impossible de modifier le prénom de l'utilisateur");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleModifierCivilite,
                  u"Impossible de modifier la civilité de l'utilisateur");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_LoginTropCourt,
                  u"Le login doit avoir 2 caractères minimum");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_IdentifiantDejaExistant, u"Identifiant déjà existant");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_NomDifferentMotDePasse,
                  u"Le nouveau nom doit être différent du mot de passe");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_NomObligatoire, u"La saisie du nom est obligatoire");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_SuperviseurToujoursSuperAdministrateur,
                  u"Le superviseur est toujours superadministrateur !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_SeulSuperAdministrateurStatut,
                  u"Seul un superadministrateur peut permettre à un utilisateur de devenir "
                  u"\"Administrateur de planning\".");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerPerteSuperAdministrateur,
                  u"Attention, vous avez demandé de vous supprimer les droits de "
                  u"superadministrateur. Seul un autre superadministrateur pourra vous restituer "
                  u"ces droits. Etes vous certain de vouloir modifier votre statut ?");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_DroitsInsuffisants, u"Vos droits sont insuffisants.");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_CreationImpossible, u"Création impossible !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ModificationImpossible, u"Modification impossible !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_SuppressionImpossible, u"Suppression impossible !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_HintStatutUtilisateur,
                  u"Utilisateur qui a des droits en consultation et/ou en modification en "
                  u"fonction des droits de son groupe");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_HintStatutSuperAdministrateur,
                  u"Utilisateur qui a des droits sur le contrôleur notamment celui d'administrer "
                  u"les utilisateurs et toutes les bases de données dont il est administrateur.");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_HintStatutAdminBase,
                  u"Utilisateur qui a des droits d'administration sur les bases de données pour "
                  u"lesquelles il appartient au groupe « Administration »");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_Superadministrateur, u"Superadministrateur");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_AdministrateurDeBase, u"Administrateur de base");

// Deletion.
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_LUtilisateurZIR, u"l'utilisateur Superviseur");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_LUtilisateurConnecte, u"l'utilisateur connecté");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleSupprimerUtilisateursAffectes,
                  u"les utilisateurs affectés à un profil d'utilisation pour au moins un planning");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleSupprimerDesSuperAdministrateurDroitsInsuff,
                  u"vos droits sont insuffisants pour supprimer les superadministrateurs");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleSupprimerZIR,
                  u"Il est impossible de supprimer l'utilisateur Superviseur !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleSupprimerUtilConnecte,
                  u"Il est impossible de supprimer l'utilisateur connecté !");
VX_RESOURCESTRING(
    TableAffOV_Utilisateurs_RS_ImpossibleSupprimerUnUtilisateurAffecte,
    u"L'utilisateur est affecté à un profil d'utilisation pour au moins un planning !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleSupprimerUnSuperAdministrateurDroitsInsuff,
                  u"Vos droits sont insuffisants pour supprimer un superadministrateur !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_SuppressionUtilisateursImpossible,
                  u"Ces utilisateurs sélectionnés ne peuvent pas être supprimés :");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerSuppression,
                  u"Voulez-vous vraiment supprimer la sélection ?");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerSuppressionPartielle,
                  u"Certains utilisateurs ne peuvent pas être supprimés :");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_SuppressionPartielle, u"Suppression partielle !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_UtilisateursNonSupprimes,
                  u"%d/%d utilisateurs n'ont pas pu être supprimés.");

// Commands on the selection.
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ModificationUtilisateursImpossible_DD,
                  u"%d/%d utilisateurs n'ont pas pu être modifiés");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ModificationUtilisateursImpossible,
                  u"Certains utilisateurs n'ont pas pu pas être modifiés.");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ModificationPartielle, u"Modification partielle !");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ImpossibleModifierStatutSelection,
                  u"Impossible de modifier le statut des utilisateurs sélectionnés");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerModificationStatut,
                  u"Voulez vous vraiment modifier le statut de la sélection ?");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerEffacerIdentifiantsCAS,
                  u"Voulez-vous vraiment effacer les identifiants CAS de la sélection ?");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerEffacerIdentifiantsSaml,
                  u"Voulez-vous vraiment effacer les identifiants Saml de la sélection ?");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerEffacerIdentifiantsWsFed,
                  u"Voulez-vous vraiment effacer les identifiants Ws-Federation de la sélection ?");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerGenererMotsDePasse,
                  u"Confirmez-vous la génération de nouveaux mots de passe pour les éléments "
                  u"sélectionnés (%d)?");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_PubliposterMotsDePasse,
                  u"Il vous est possible de Publiposter les mots de passe.");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_ConfirmerForcerChangementDeMotDePasse,
                  u"Voulez vous vraiment forcer le changement du mot de passe de la sélection ?");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_PINMultiselection,
                  u"La génération d'un nouveau code PIN n'est pas disponible en multisélection.");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_Affecter, u"Affecter...");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_CodePostal, u"Code postal");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_IndicatifFixe, u"Indicatif de téléphone fixe");
VX_RESOURCESTRING(TableAffOV_Utilisateurs_RS_IndicatifPortable, u"Indicatif de téléphone portable");

// The glyph of the deactivation column and its title.
inline constexpr TypeCodeChar kGlypheConnexionUtilisateur = 0xE9DE;
// The picture of a password cell whose personalised password is to be
// changed (drawn by tools/ressources/icone_mdp_personnalise.py).
inline constexpr Char kImageMdpPersonnalise[] = u"IconeMdpPersonnalise";

class TContenuAffUtilisateur : public TContenuSelecAff<TypeAffUtilisateur> {
public:
    // The table is owned; ASurActualisation reloads the host screen's list.
    TContenuAffUtilisateur(TTableAffUtilisateur* ATable,
                           RefPtr<IGestionBaseUtilisateurs> AGestionBaseUtilisateurs,
                           RefPtr<IInformationApplication> AInformationApplication,
                           std::uint32_t ANumeroServeurDonnees,
                           std::function<void()> ASurActualisation);

    TTableAffUtilisateur* GetTableAffUtilisateur() const {
        return static_cast<TTableAffUtilisateur*>(GetTableAff());
    }
    // The console's session may manage that user's security from our data
    // server; false without a session or without the right's extension.
    bool PeutGererSecuriteUtilisateur(std::uint32_t ANumeroUtilisateur);
    // "39" in Italy, "44" in England, "33" otherwise.
    String GetIndicatifParDefaut();
    // The connected identity is a super-administrator.
    bool EstSuperAdministrateurConnecte();
    // May the cell be changed in place (who is connected, which row).
    bool EstCelluleModifiable(const TypeAffUtilisateur& AContenu, std::int32_t AColonne);
    // Heading rows, and the password of a user the session may not manage.
    bool EstCelluleGrisee(const TypeAffUtilisateur& AContenu, std::int32_t AColonne);
    // A cell's edit is under way: the host screen skips its own refresh.
    bool EditionEnCours() const { return FEditionEnCours; }
    // The family the Familles column shows from now on, kept in the
    // display settings; the host's list reloaded.
    void ChoisirFamilleCourante(std::uint32_t ANumeroFamille);

    // --- Titles -------------------------------------------------------------------------
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    String GetTitreCourtColonne(TListeSelec* AListe, std::int32_t AColonne,
                                std::int32_t ATitre) override;
    String GetHintTitre(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ATitre) override;
    TypeInfoChar GetInfoCharTitre(TListeSelec* AListe, std::int32_t AColonne,
                                  std::int32_t ATitre) override;
    bool GetOptionsAffichageTitre(TListeSelec* AListe, std::int32_t ATitre, std::int32_t AColonne,
                                  TypeOptionsAffichageTitre& AOptions) override;

    // --- Cells --------------------------------------------------------------------------
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
    String GetHintCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                 const TypeAffUtilisateur& AContenu, std::int32_t AColonne,
                                 std::int32_t ALigne, bool& AForcer) override;
    TypeInfoChar GetInfoCharCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                           const TypeAffUtilisateur& AContenu,
                                           std::int32_t AColonne, std::int32_t ALigne,
                                           TypeOptionsAffichageImageCellule& AOptions) override;
    // The password cell of a user whose personalised password is to be
    // changed shows kImageMdpPersonnalise, from the image cache at the
    // screen's DPI (none without a cache).
    TGraphic* GetImageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                     const TypeAffUtilisateur& AContenu, std::int32_t AColonne,
                                     std::int32_t ALigne,
                                     TypeOptionsAffichageImageCellule& AOptions) override;
    bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                           const TypeAffUtilisateur& AContenu,
                                           std::int32_t AColonne, std::int32_t ALigne,
                                           TypeOptionsAffichageCellule& AOptions) override;
    TypeAffUtilisateur GetContenuDeTexte(TListeSelec* AListe, const String& ATexte,
                                         std::int32_t AColonne) override;

    // --- Entry and creation ---------------------------------------------------------------
    void InitialiserNouvelArticle(TypeAffUtilisateur& AContenu) override;
    bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                       std::int32_t& ALigne, TypeAffUtilisateur& AContenu) override;
    void ApresEditionArticle(std::uint32_t ANumero, const TypeAffUtilisateur& AContenu,
                             std::int32_t AColonne) override;
    void AjouterArticle(const TypeAffUtilisateur& AContenu, std::uint32_t& ANumero) override;
    bool GererException(std::int32_t AContexte, const std::exception& AException) override;

    // --- Commands on the selection (the list's chosen rows) --------------------------------
    // Postal code, town, region, country for every eligible user; the
    // users the server refused are counted with the ineligible ones.
    // The headings chooser for the eligible users, family AFamille (0: all).
    void AffecterFamilles(TListeSelec* AListe, std::uint32_t AFamille);
    // Grouped without check boxes: the headings of the chosen rows expanded.
    void DeployerRubriquesDesLignesChoisies(TListeSelec* AListe);
    void AffecterCodePostal(TListeSelec* AListe);
    void AffecterVille(TListeSelec* AListe);
    void AffecterRegion(TListeSelec* AListe);
    void AffecterPays(TListeSelec* AListe);
    void AffecterIndicatifTelephoneFixe(TListeSelec* AListe);
    void AffecterIndicatifTelephonePortable(TListeSelec* AListe);
    // True when confirmed.
    bool ModifierStatut(TListeSelec* AListe, const TLignesSelec& ALignes);
    bool EffacerIdentifiantsCAS(TListeSelec* AListe, const TLignesSelec& ALignes);
    bool EffacerIdentifiantsSaml(TListeSelec* AListe, const TLignesSelec& ALignes);
    bool EffacerIdentifiantsWsFed(TListeSelec* AListe, const TLignesSelec& ALignes);
    // Always false.
    bool GenererMotsDePasse(TListeSelec* AListe, const TLignesSelec& ALignes);
    // Always false.
    bool AffecterMotDePasse(TListeSelec* AListe, const TLignesSelec& ALignes);
    bool PeutForcerChangementMotDePasse(TListeSelec* AListe, const TLignesSelec& ALignes);
    // True when a row was refreshed.
    bool ForcerChangementMotDePasse(TListeSelec* AListe, const TLignesSelec& ALignes);
    // True when the row was refreshed.
    bool GenererNouveauCodePIN(TListeSelec* AListe, const TLignesSelec& ALignes);
    // The dialogs of the PIN renewal (the real ones by default).
    void SetDialoguesCodePIN(TypeDialoguesCodePIN ADialogues) {
        FDialoguesCodePIN = std::move(ADialogues);
    }

    // --- Deletion ---------------------------------------------------------------------------
    bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                              String& AMessage) override;
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;

protected:
    ~TContenuAffUtilisateur() override;

    TBaseXiUTI& Base() const;
    // The in-place entry over the cell; true once validated with ATexte
    // holding what was typed (the seam the tests type through).
    virtual bool SaisirTexte(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                             int ALongueurMax, String& ATexte);
    // The user-status picker; AStatut rewritten when validated.
    virtual bool SaisirStatut(TypeFonctionUtilisateur& AStatut);
    // Town, region or country chooser for that column; ANumero in and out.
    virtual bool SaisirLieu(std::int32_t AColonne, std::uint32_t& ANumero);
    // The headings chooser over these users; it writes the relations itself.
    virtual bool SaisirRubriques(const std::vector<std::uint32_t>& AUtilisateurs,
                                 std::uint32_t AFamille, bool AToutesFamilles);
    // The password form, the strings it refuses given; true on OK.
    virtual bool SaisirMotDePasse(const std::vector<String>& AChainesInterdites,
                                  String& AMotDePasse);
    // The text prompt of a command ("Affecter..."); ATexte in and out.
    virtual bool SaisirValeur(const String& ALibelle, int ALongueurMax, String& ATexte);

private:
    // The chosen users, eligible (the supervisor only for a
    // super-administrator) and not; their rows.
    struct TypeSelection {
        std::vector<std::uint32_t> Utilisateurs;
        std::vector<std::uint32_t> Articles;
        std::size_t Refuses = 0;
        std::size_t Total = 0;
    };
    TypeSelection SelectionEligible();
    std::vector<std::uint32_t> UtilisateursSecuriteGerable();
    // "%d/%d utilisateurs n'ont pas pu être modifiés" when AEchecs > 0.
    static void SignalerEchecs(std::size_t AEchecs, std::size_t ATotal);
    // The users a batch's answer names as failed.
    static std::size_t EchecsDe(IResultat* AResultat, std::size_t ATentes);
    void AffecterLieu(TListeSelec* AListe, std::int32_t AColonne);
    void AffecterIndicatif(TListeSelec* AListe, bool APortable);
    bool EffacerIdentifiants(TListeSelec* AListe, TypeSrcIdentifiant ASource,
                             const ChaineRessource& AQuestion);
    // Every row of these users read again from the copy.
    void RafraichirUtilisateurs(const std::vector<std::uint32_t>& AUtilisateurs);

    bool EditerTexte(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                     TypeAffUtilisateur& AContenu);
    bool EditerLogin(TListeSelec* AListe, std::int32_t ALigne, TypeAffUtilisateur& AContenu);
    bool EditerStatut(TypeAffUtilisateur& AContenu);
    bool EditerMotDePasse(TListeSelec* AListe, std::int32_t ALigne, TypeAffUtilisateur& AContenu);
    bool EditerLieu(std::int32_t AColonne, TypeAffUtilisateur& AContenu);
    void EnvoyerEdition(const TypeAffUtilisateur& AContenu, std::int32_t AColonne);
    void EnvoyerIdentifiant(const TypeAffUtilisateur& AContenu, std::int32_t AColonne);
    void EnvoyerPortable(const TypeAffUtilisateur& AContenu, bool ANumero);
    // The refusal of an entry, titled.
    static void Refuser(const ChaineRessource& AMessage, const String& ATitre = {});
    // The connected user's number in the base, 0 when the identity is not
    // one of its users.
    std::uint32_t NumeroUtilisateurConnecte();
    // "<texte> \"<nom>\" !" for the supervisor's protected cells.
    String MessageSuperviseur(const ChaineRessource& ATexte, const TypeAffUtilisateur& AContenu);
    void OuvrirReglesMotsDePasse(TListeSelec* AListe);
    void EditerLesFamilles();
    void ChoisirDansPopUpFamille(TListeSelec* AListe, const TPoint& APoint);

    RefPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
    RefPtr<IInformationApplication> FInformationApplication;
    std::uint32_t FNumeroServeurDonnees;
    bool FEditionEnCours = false;
    RefPtr<TVXPopupMenu> FMenuFamilles;
    std::function<void()> FSurActualisation;
    RefPtr<TVXPopupMenu> FMenuBoutonFamilles;
    // The password typed in a cell, enciphered, kept only from its entry to
    // its sending.
    TypeMotDePasseChiffre FMotDePasseSaisi;
    // The town, region or country chosen in a cell, until it is sent.
    std::uint32_t FLieuSaisi = 0;
    TypeDialoguesCodePIN FDialoguesCodePIN;
};

}  // namespace vx
