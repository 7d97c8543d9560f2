// The in-place entry of a user's cell and the creation of a user: what is
// checked before anything is sent, and which service call each column
// makes.

#include "console/lieux/SelecLieuxBU.h"
#include "console/listeutilisateurs/ContenuAffUtilisateur.h"
#include "console/users/ChoixUtilisateurs.h"
#include "console/users/SelecRubriquesFamilles.h"
#include "console/users/UtilitaireMotDePasseFrame.h"
#include "database/clientserveur/ExceptionsXiCS.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"
#include "foundation/values/Type_Telephone.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/saisies/SaisiesListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/securite/ServiceGestionDoubleAuthentification.h"
#include "users/services/ServiceIdSourceIdentifiant.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx {

namespace {

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

template <class I>
RefPtr<I> Service(TBaseXiUTI& ABase) {
    RefPtr<I> service = ABase.GetService<I>();
    if (!service) throw Exception(u"Le serveur de la base des utilisateurs est injoignable.");
    return service;
}

// The refusal of a duplicate by the server, which the fixed texts describe;
// anything else (a lost server, a right refused) says what it is.
bool EstRefusDoublon(const std::exception& AException) {
    return dynamic_cast<const EOperationImpossibleCS*>(&AException) ||
           dynamic_cast<const EResultatAnnulation*>(&AException);
}

String Message(const std::exception& AException) {
    return Utf8VersUtf16(AException.what());
}

TypeSrcIdentifiant SourceDeColonne(std::int32_t AColonne) {
    return AColonne == ColUtilisateurIdentCAS     ? SI_Cas
           : AColonne == ColUtilisateurIdentWsFed ? SI_WsFed
                                                  : SI_Saml;
}

const String& IdentifiantDeColonne(const TypeAffUtilisateur& AContenu, std::int32_t AColonne) {
    return AColonne == ColUtilisateurIdentCAS     ? AContenu.IdentifiantCas
           : AColonne == ColUtilisateurIdentWsFed ? AContenu.IdentifiantWsFed
                                                  : AContenu.IdentifiantSaml;
}

String& IdentifiantDeColonne(TypeAffUtilisateur& AContenu, std::int32_t AColonne) {
    return const_cast<String&>(
        IdentifiantDeColonne(static_cast<const TypeAffUtilisateur&>(AContenu), AColonne));
}

}  // namespace

void TContenuAffUtilisateur::Refuser(const ChaineRessource& AMessage, const String& ATitre) {
    I_MessageSimple::AfficherInformation(R(AMessage), ATitre);
}

String TContenuAffUtilisateur::MessageSuperviseur(const ChaineRessource& ATexte,
                                                  const TypeAffUtilisateur& AContenu) {
    return R(ATexte) + u" \"" + Base().Utilisateur->GetNomAffiche(AContenu.NumeroUtilisateur, 4) +
           u"\" !";
}

bool TContenuAffUtilisateur::SaisirTexte(TListeSelec* AListe, std::int32_t AColonne,
                                         std::int32_t ALigne, int ALongueurMax, String& ATexte) {
    TVelmontListe* grille = AListe ? AListe->GetMoteurListe() : nullptr;
    if (!grille) return false;
    TypeToucheDeValidation touche = tvAucune;
    return SaisiesListe::SaisirTexteDansCellule(*grille, AListe->GetColonneGrille(AColonne),
                                                AListe->GetLigneGrille(ALigne), ALongueurMax, true,
                                                false, nullptr, touche, ATexte, nullptr);
}

bool TContenuAffUtilisateur::SaisirStatut(TypeFonctionUtilisateur& AStatut) {
    return SaisirStatutUtilisateur(AStatut);
}

bool TContenuAffUtilisateur::SaisirLieu(std::int32_t AColonne, std::uint32_t& ANumero) {
    if (AColonne == ColUtilisateurVille) return SaisirVille(Base(), ANumero);
    if (AColonne == ColUtilisateurRegion) return SaisirRegion(Base(), ANumero);
    return SaisirPays(Base(), ANumero);
}

void TContenuAffUtilisateur::InitialiserNouvelArticle(TypeAffUtilisateur& AContenu) {
    TContenuSelecAff::InitialiserNouvelArticle(AContenu);
    AContenu.FNiveauAff = NA_Utilisateur;
}

// --- Entry --------------------------------------------------------------------------------

bool TContenuAffUtilisateur::EditerArticle(TListeSelec* AListe, TypeModeEditionSelec,
                                           std::int32_t AColonne, std::int32_t& ALigne,
                                           TypeAffUtilisateur& AContenu) {
    if (AContenu.FNiveauAff != NA_Utilisateur) return false;
    FEditionEnCours = true;
    // Cleared on every way out but a change, which AppliquerEdition or the
    // creation clears once sent.
    TGardeSortie fin([this] { FEditionEnCours = false; });
    const bool s = EstSuperAdministrateurConnecte();
    const bool protege =
        (AColonne >= ColUtilisateurEmail && AColonne <= ColUtilisateurTelPortable) ||
        (AColonne >= ColUtilisateurIdentCAS && AColonne <= ColUtilisateurIdentSaml) ||
        AColonne >= ColUtilisateurAdresse1;
    if (AContenu.EstSuperviseur && !s && protege && AColonne < kNombreColonnesUtilisateurs)
        return false;
    bool change = false;
    switch (AColonne) {
        case ColUtilisateurDesactive:
            AContenu.EstDesactive = !AContenu.EstDesactive;
            change = true;
            break;
        case ColUtilisateurIdentifiantConnexion:
            change = EditerLogin(AListe, ALigne, AContenu);
            break;
        case ColUtilisateurStatut:
            change = EditerStatut(AContenu);
            break;
        case ColUtilisateurMotDePasse:
            change = EditerMotDePasse(AListe, ALigne, AContenu);
            break;
        case ColUtilisateurIdentLDAP:
            break;
        case ColUtilisateurVille:
        case ColUtilisateurRegion:
        case ColUtilisateurPays:
            change = EditerLieu(AColonne, AContenu);
            break;
        case ColUtilisateurIdentCAS:
        case ColUtilisateurIdentWsFed:
        case ColUtilisateurIdentSaml:
            change = EditerTexte(AListe, AColonne, ALigne, AContenu);
            // The entry goes on down the column.
            if (change) ++ALigne;
            break;
        default:
            if (AColonne == ColUtilisateurFamille || AColonne >= kNombreColonnesUtilisateurs) {
                TTableAffUtilisateur* table = GetTableAffUtilisateur();
                const std::uint32_t famille =
                    AColonne == ColUtilisateurFamille
                        ? table->FNumFamilleCourante
                        : table->FNumeroFamilleColonne[static_cast<std::uint32_t>(AColonne)];
                const std::uint32_t utilisateurs[] = {AContenu.NumeroUtilisateur};
                // The chooser writes the relations itself: the list is read
                // again, nothing is left to send.
                SaisirRubriquesFamilles(FGestionBaseUtilisateurs, utilisateurs, GFBU_Utilisateur,
                                        famille, true);
                table->SetEnEdition(false);
                if (FSurActualisation) FSurActualisation();
                break;
            }
            change = EditerTexte(AListe, AColonne, ALigne, AContenu);
            break;
    }
    if (change) fin.Desarmer();
    return change;
}

bool TContenuAffUtilisateur::EditerLogin(TListeSelec* AListe, std::int32_t ALigne,
                                         TypeAffUtilisateur& AContenu) {
    const bool creation = AContenu.NumeroUtilisateur == 0;
    String texte = creation ? String() : AContenu.LoginUtilisateur;
    const String avant = texte;
    if (!SaisirTexte(AListe, ColUtilisateurIdentifiantConnexion, ALigne, 128, texte)) return false;
    texte = Trim(texte);
    if (texte.empty() || texte == avant) return false;
    const String titre = R(creation ? TableAffOV_Utilisateurs_RS_CreationImpossible
                                    : TableAffOV_Utilisateurs_RS_ModificationImpossible);
    if (AContenu.EstSuperviseur) {
        I_MessageSimple::AfficherInformation(
            MessageSuperviseur(TableAffOV_Utilisateurs_RS_ImpossibleModifierLogin, AContenu), {});
        return false;
    }
    // The length first, so that a short login reads the same on the
    // creation row and on an existing user.
    if (static_cast<int>(texte.size()) < kLongueurMinimaleLogin) {
        Refuser(TableAffOV_Utilisateurs_RS_LoginTropCourt,
                R(TableAffOV_Utilisateurs_RS_CreationImpossible));
        return false;
    }
    const TypeLoginChiffre login = TypeLoginChiffre::Create(texte);
    if (!creation) {
        String message;
        const TypeUtilisateur* u = Base().Utilisateur->Contenu(AContenu.NumeroUtilisateur);
        if (u && !u->SecretAuthentification.ControlerNouveauLogin(login, message, false)) {
            I_MessageSimple::AfficherInformation(message, titre);
            return false;
        }
    }
    const std::uint32_t proprietaire = Base().Utilisateur->GetNumeroDeLoginEnClair(texte);
    if (proprietaire != 0 && proprietaire != AContenu.NumeroUtilisateur) {
        Refuser(TableAffOV_Utilisateurs_RS_IdentifiantDejaExistant, titre);
        return false;
    }
    AContenu.LoginUtilisateur = texte;
    return true;
}

bool TContenuAffUtilisateur::EditerStatut(TypeAffUtilisateur& AContenu) {
    if (AContenu.EstSuperviseur) {
        Refuser(TableAffOV_Utilisateurs_RS_SuperviseurToujoursSuperAdministrateur);
        return false;
    }
    if (!EstSuperAdministrateurConnecte()) {
        Refuser(TableAffOV_Utilisateurs_RS_SeulSuperAdministrateurStatut);
        return false;
    }
    TypeFonctionUtilisateur statut = AContenu.EstSuperAdministrateur  ? FU_SuperAdministrateur
                                     : AContenu.EstAdminBasePotentiel ? FU_AdminBasePotentiel
                                                                      : FU_UtilisateurBase;
    const TypeFonctionUtilisateur avant = statut;
    if (!SaisirStatut(statut) || statut == avant) return false;
    if (AContenu.NumeroUtilisateur == NumeroUtilisateurConnecte() &&
        statut != FU_SuperAdministrateur &&
        I_MessageSimple::DemanderConfirmation(
            R(TableAffOV_Utilisateurs_RS_ConfirmerPerteSuperAdministrateur), {}) != kResultatOui)
        return false;
    AContenu.EstSuperAdministrateur = statut == FU_SuperAdministrateur;
    AContenu.EstAdminBasePotentiel = statut != FU_UtilisateurBase;
    AContenu.OrdreFctUtilisateur = 0;
    return true;
}

bool TContenuAffUtilisateur::EditerMotDePasse(TListeSelec* AListe, std::int32_t ALigne,
                                              TypeAffUtilisateur& AContenu) {
    if (AContenu.NumeroUtilisateur == 0) return false;
    if (!PeutGererSecuriteUtilisateur(AContenu.NumeroUtilisateur)) {
        Refuser(TableAffOV_Utilisateurs_RS_DroitsInsuffisants);
        return false;
    }
    const TypeUtilisateur* u = Base().Utilisateur->Contenu(AContenu.NumeroUtilisateur);
    if (!u) return false;
    String texte = u->SecretAuthentification.StrMotDePasseEdition(false);
    const String avant = texte;
    if (!SaisirTexte(AListe, ColUtilisateurMotDePasse, ALigne, 32, texte)) return false;
    if (texte == avant || texte == kMotDePassePersonnalise) return false;
    TParametresSaisieMotsDePasse* regles = Base().ParametresSaisieMotsDePasse;
    const std::vector<String> interdites{AContenu.Nom, AContenu.LoginUtilisateur};
    if (!TUtilitaireMotDePasseFrame::VerifContraintesMessageVX(
            regles ? regles->GetTailleMinMotDePasse() : 0,
            regles ? regles->GetOptionsGenerationMotDePasse() : TypeOptionsGenerationMotDePasse{},
            texte, interdites, false, false))
        return false;
    FMotDePasseSaisi = TypeMotDePasseChiffre::Create(texte);
    AContenu.StrMotDePasseVisu.clear();
    return true;
}

bool TContenuAffUtilisateur::EditerLieu(std::int32_t AColonne, TypeAffUtilisateur& AContenu) {
    const TypeUtilisateur* u = Base().Utilisateur->Contenu(AContenu.NumeroUtilisateur);
    if (!u) return false;
    const std::uint32_t avant = AColonne == ColUtilisateurVille    ? u->NumeroVille
                                : AColonne == ColUtilisateurRegion ? u->NumeroRegion
                                                                   : u->NumeroPays;
    std::uint32_t numero = avant;
    if (!SaisirLieu(AColonne, numero) || numero == avant) return false;
    FLieuSaisi = numero;
    AContenu.StrVille.clear();
    AContenu.StrRegion.clear();
    AContenu.StrPays.clear();
    return true;
}

bool TContenuAffUtilisateur::EditerTexte(TListeSelec* AListe, std::int32_t AColonne,
                                         std::int32_t ALigne, TypeAffUtilisateur& AContenu) {
    String* champ = nullptr;
    int longueur = 60;
    switch (AColonne) {
        case ColUtilisateurNom:
            champ = &AContenu.Nom;
            longueur = 100;
            break;
        case ColUtilisateurPrenom:
            champ = &AContenu.Prenom;
            longueur = 100;
            break;
        case ColUtilisateurCivilite:
            champ = &AContenu.Civilite;
            longueur = 30;
            break;
        case ColUtilisateurEmail:
            champ = &AContenu.Email;
            longueur = 100;
            break;
        case ColUtilisateurIndicatifTelFixe:
            champ = &AContenu.IndicatifTelFixe;
            longueur = 4;
            break;
        case ColUtilisateurTelFixe:
            champ = &AContenu.TelFixe;
            longueur = 20;
            break;
        case ColUtilisateurIndicatifTelPortable:
            champ = &AContenu.IndicatifTelPortable;
            longueur = 4;
            break;
        case ColUtilisateurTelPortable:
            champ = &AContenu.TelPortable;
            longueur = 20;
            break;
        case ColUtilisateurIdentCAS:
        case ColUtilisateurIdentWsFed:
        case ColUtilisateurIdentSaml:
            champ = &IdentifiantDeColonne(AContenu, AColonne);
            longueur = 80;
            break;
        case ColUtilisateurAdresse1:
            champ = &AContenu.Adresse1;
            break;
        case ColUtilisateurAdresse2:
            champ = &AContenu.Adresse2;
            break;
        case ColUtilisateurAdresse3:
            champ = &AContenu.Adresse3;
            break;
        case ColUtilisateurAdresse4:
            champ = &AContenu.Adresse4;
            break;
        case ColUtilisateurCodePostal:
            champ = &AContenu.CodePostal;
            break;
        default:
            return false;
    }
    String texte = *champ;
    if (!SaisirTexte(AListe, AColonne, ALigne, longueur, texte)) return false;
    texte = Trim(texte);
    if (texte == *champ) return false;
    const bool nom = AColonne == ColUtilisateurNom || AColonne == ColUtilisateurPrenom ||
                     AColonne == ColUtilisateurCivilite;
    if (nom && AContenu.EstSuperviseur) {
        const ChaineRessource& message =
            AColonne == ColUtilisateurNom ? TableAffOV_Utilisateurs_RS_ImpossibleModifierNom
            : AColonne == ColUtilisateurPrenom
                ? TableAffOV_Utilisateurs_RS_ImpossibleModifierPrenom
                : TableAffOV_Utilisateurs_RS_ImpossibleModifierCivilite;
        I_MessageSimple::AfficherInformation(MessageSuperviseur(message, AContenu), {});
        return false;
    }
    if (AColonne == ColUtilisateurNom) {
        if (texte.empty()) {
            Refuser(TableAffOV_Utilisateurs_RS_NomObligatoire);
            return false;
        }
        const TypeUtilisateur* u = Base().Utilisateur->Contenu(AContenu.NumeroUtilisateur);
        if (u && u->SecretAuthentification.EstUnMotDePasseInitial() &&
            u->SecretAuthentification.VerifierMotDePasse(TypeMotDePasseChiffre::Create(texte))) {
            Refuser(TableAffOV_Utilisateurs_RS_NomDifferentMotDePasse);
            return false;
        }
    }
    *champ = texte;
    if (nom) AContenu.StrNomPrenom.clear();
    return true;
}

// --- Sending ------------------------------------------------------------------------------

void TContenuAffUtilisateur::ApresEditionArticle(std::uint32_t, const TypeAffUtilisateur& AContenu,
                                                 std::int32_t AColonne) {
    // Cleared whatever the call's outcome: the edit is over either way.
    TGardeSortie fin([this] {
        FEditionEnCours = false;
        FMotDePasseSaisi = TypeMotDePasseChiffre::Create(u"");
    });
    EnvoyerEdition(AContenu, AColonne);
}

void TContenuAffUtilisateur::EnvoyerEdition(const TypeAffUtilisateur& AContenu,
                                            std::int32_t AColonne) {
    TBaseXiUTI& base = Base();
    const std::uint32_t n = AContenu.NumeroUtilisateur;
    RefPtr<IServiceUtilisateur> service = Service<IServiceUtilisateur>(base);
    switch (AColonne) {
        case ColUtilisateurDesactive:
            service->GererDesactivation(n, AContenu.EstDesactive);
            break;
        case ColUtilisateurIdentifiantConnexion:
            service->ModifierLogin(
                n, LoginEnEchange(TypeLoginChiffre::Create(AContenu.LoginUtilisateur)));
            break;
        case ColUtilisateurNom:
        case ColUtilisateurPrenom:
            try {
                if (AColonne == ColUtilisateurNom)
                    service->ModifierNom(n, AContenu.Nom);
                else
                    service->ModifierPrenom(n, AContenu.Prenom);
            } catch (const std::exception& e) {
                if (!EstRefusDoublon(e)) throw Exception(Message(e));
                throw Exception(R(TableAffOV_Utilisateurs_RS_CetUtilisateurExisteDeja));
            }
            break;
        case ColUtilisateurCivilite:
            service->ModifierCivilite(n, AContenu.Civilite);
            break;
        case ColUtilisateurStatut: {
            TypeFonctionsUtilisateur fonctions;
            if (const TypeUtilisateur* u = base.Utilisateur->Contenu(n))
                fonctions = u->FonctionsUtilisateur;
            fonctions.Exclure(FU_SuperAdministrateur);
            fonctions.Exclure(FU_AdminBasePotentiel);
            if (AContenu.EstSuperAdministrateur) fonctions.Inclure(FU_SuperAdministrateur);
            if (AContenu.EstAdminBasePotentiel) fonctions.Inclure(FU_AdminBasePotentiel);
            service->ModifierFonctions(n, fonctions);
            break;
        }
        case ColUtilisateurMotDePasse:
            if (n == NumeroUtilisateurConnecte())
                service->AffecterMotDePassePersonnalise(n, MotDePasseEnEchange(FMotDePasseSaisi),
                                                        FNumeroServeurDonnees);
            else
                service->AffecterMotDePasseInitial(n, MotDePasseEnEchange(FMotDePasseSaisi),
                                                   FNumeroServeurDonnees);
            break;
        case ColUtilisateurEmail:
            service->ModifierEmail(n,
                                   ChaineChiffreeSensibleEnEchange(
                                       base.Utilisateur->ChiffrerChaineSensible(AContenu.Email)));
            break;
        case ColUtilisateurIndicatifTelFixe:
            service->ModifierIndicatifTelephoneFixe(n, AContenu.IndicatifTelFixe);
            break;
        case ColUtilisateurTelFixe:
            service->ModifierNumeroTelephoneFixe(n, AContenu.TelFixe);
            break;
        case ColUtilisateurIndicatifTelPortable:
        case ColUtilisateurTelPortable:
            EnvoyerPortable(AContenu, AColonne == ColUtilisateurTelPortable);
            break;
        case ColUtilisateurIdentCAS:
        case ColUtilisateurIdentWsFed:
        case ColUtilisateurIdentSaml:
            EnvoyerIdentifiant(AContenu, AColonne);
            break;
        case ColUtilisateurAdresse1:
            service->ModifierAdresse1(
                n, ChaineChiffreeEnEchange(base.Utilisateur->ChiffrerChaine(AContenu.Adresse1)));
            break;
        case ColUtilisateurAdresse2:
            service->ModifierAdresse2(
                n, ChaineChiffreeEnEchange(base.Utilisateur->ChiffrerChaine(AContenu.Adresse2)));
            break;
        case ColUtilisateurAdresse3:
            service->ModifierAdresse3(
                n, ChaineChiffreeEnEchange(base.Utilisateur->ChiffrerChaine(AContenu.Adresse3)));
            break;
        case ColUtilisateurAdresse4:
            service->ModifierAdresse4(
                n, ChaineChiffreeEnEchange(base.Utilisateur->ChiffrerChaine(AContenu.Adresse4)));
            break;
        case ColUtilisateurCodePostal:
            service->ModifierTableauCodePostal(
                {n}, ChaineChiffreeEnEchange(base.Utilisateur->ChiffrerChaine(AContenu.CodePostal)),
                OOT_ContinuerSiErreur);
            break;
        case ColUtilisateurVille:
            service->ModifierTableauVille({n}, FLieuSaisi, OOT_ContinuerSiErreur);
            break;
        case ColUtilisateurRegion:
            service->ModifierTableauRegion({n}, FLieuSaisi, OOT_ContinuerSiErreur);
            break;
        case ColUtilisateurPays:
            service->ModifierTableauPays({n}, FLieuSaisi, OOT_ContinuerSiErreur);
            break;
        default:
            break;
    }
}

void TContenuAffUtilisateur::EnvoyerPortable(const TypeAffUtilisateur& AContenu, bool ANumero) {
    const std::uint32_t n = AContenu.NumeroUtilisateur;
    RefPtr<IServiceUtilisateur> service = Service<IServiceUtilisateur>(Base());
    String avertissement;
    TypeTelephone corrige;
    try {
        corrige = TypeTelephone::ControlerIndicatif(
            TypeTelephone::Create(AContenu.IndicatifTelPortable, AContenu.TelPortable),
            GetIndicatifParDefaut(), avertissement);
    } catch (const std::exception& e) {
        throw Exception(Message(e));
    }
    try {
        if (!ANumero || !avertissement.empty())
            service->ModifierIndicatifTelephonePortable(n, corrige.Indicatif());
        if (!avertissement.empty()) I_MessageSimple::AfficherErreur(avertissement, {});
        if (ANumero) service->ModifierNumeroTelephonePortable(n, AContenu.TelPortable);
    } catch (const std::exception&) {
        throw Exception(R(TableAffOV_Utilisateurs_RS_ModificationImpossibleUtilisateur));
    }
}

void TContenuAffUtilisateur::EnvoyerIdentifiant(const TypeAffUtilisateur& AContenu,
                                                std::int32_t AColonne) {
    TBaseXiUTI& base = Base();
    const std::uint32_t n = AContenu.NumeroUtilisateur;
    const TypeSrcIdentifiant source = SourceDeColonne(AColonne);
    const String& identifiant = IdentifiantDeColonne(AContenu, AColonne);
    const TypeLoginChiffre chiffre = TypeLoginChiffre::Create(identifiant);
    const std::uint32_t proprietaire =
        identifiant.empty()
            ? 0
            : base.IdSourceIdentifiant->GetNumeroUtilisateurDIdentifiant(source, chiffre);
    if (proprietaire != 0 && proprietaire != n)
        throw Exception(R(TableAffOV_Utilisateurs_RS_ErreurModifIdentifiantDejaUtilise));
    // His own identifier typed again: nothing to change.
    if (proprietaire == n && proprietaire != 0) return;
    // One replacing call each: erasing first and setting next would lose
    // the old identifier whenever the second call failed.
    if (source == SI_Cas) {
        RefPtr<IServiceUtilisateur> service = Service<IServiceUtilisateur>(base);
        if (identifiant.empty())
            service->EffacerIdentifiantCASTableau({n});
        else
            service->ModifierIdentifiantCAS(n, identifiant);
        return;
    }
    RefPtr<IServiceIdSourceIdentifiant> service = Service<IServiceIdSourceIdentifiant>(base);
    const std::uint32_t existant =
        base.IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(n, source);
    if (identifiant.empty()) {
        if (existant) service->Supprimer(existant);
    } else if (existant) {
        service->Modifier(n, source, LoginEnEchange(chiffre));
    } else {
        std::uint32_t cree = 0;
        service->Creer(n, source, LoginEnEchange(chiffre), cree);
    }
}

// --- Creation ------------------------------------------------------------------------------

void TContenuAffUtilisateur::AjouterArticle(const TypeAffUtilisateur& AContenu,
                                            std::uint32_t& ANumero) {
    TGardeSortie fin([this] { FEditionEnCours = false; });
    ANumero = 0;
    std::uint32_t cree = 0;
    Service<IServiceUtilisateur>(Base())->Creer(
        String(), AContenu.Nom, AContenu.Prenom,
        LoginEnEchange(TypeLoginChiffre::Create(AContenu.LoginUtilisateur)), {FU_UtilisateurBase},
        cree);
    if (cree == 0) return;
    TTableAffUtilisateur* table = GetTableAffUtilisateur();
    ANumero = table->AjouterArticleUtilisateurNumero(cree, 0);
    if (table->FAffichageParCumul) {
        TypeAffUtilisateur ligne{};
        if (table->XiAff()->LireArticle(ANumero, ligne)) {
            const std::uint32_t parent = ligne.FChampParente;
            TypeAffUtilisateur rubrique{};
            if (parent && table->XiAff()->LireArticle(parent, rubrique)) {
                rubrique.FDeployee = true;
                table->XiAff()->Modifier(parent, rubrique);
                table->FRubriquesDeployees.insert(rubrique.NumeroRubrique);
            }
        }
    }
}

bool TContenuAffUtilisateur::GererException(std::int32_t AContexte,
                                            const std::exception& AException) {
    if (AContexte == 2) {
        // A duplicate's refusal reads as such; any other failure says what
        // it is, so that a lost server is not taken for a duplicate.
        I_MessageSimple::AfficherInformation(
            EstRefusDoublon(AException) ? R(TableAffOV_Utilisateurs_RS_CetUtilisateurExisteDeja)
                                        : Message(AException),
            R(TableAffOV_Utilisateurs_RS_CreationImpossible));
    } else {
        I_MessageSimple::AfficherInformation(Message(AException),
                                             R(TableAffOV_Utilisateurs_RS_ModificationImpossible));
    }
    FEditionEnCours = false;
    return true;
}

}  // namespace vx
