/*
 * Edits the Utilisateur articles of the users database, with the IdSourceIdentifiant and
 * AffectationUtilisateur articles that refer to them. Most setters build a change, a function on
 * TypeUtilisateur, and hand it to Modifier for one user or to ModifierTableau for several; both
 * run it on the stored article inside a transaction. The methods that assign or erase a login
 * password first call VerifierDroitMotDePasse, which decides from the current session, outside the
 * transaction. External identifiers live in their own table, one article per user and source, and
 * are handled by ModifierIdentifiant and EffacerIdentifiants.
 */
#include "testing/serveur_essai/utilisateurs/services/ServiceUtilisateurEssai.h"

#include <algorithm>

#include "foundation/traces/HorodatageTraces.h"
#include "testing/serveur_essai/utilisateurs/DefinitionMotDePasseEssai.h"
#include "users/droits/Droits.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/Type_Login.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"

namespace vx::essai {

// Opens no transaction: its two callers do, which lets CreerEtAffecterAuGroupe add an assignment
// in the same one. No password is set, so the secret holds only the login beyond its starting
// state.
std::uint32_t TServiceUtilisateurEssai::CreerUtilisateur(
    const String& ACivilite, const String& ANom, const String& APrenom,
    const TypeLoginChiffreV2& ALogin, const TypeFonctionsUtilisateur& AFonctions) {
    return CreerArticle(B().Utilisateur, [&](TypeUtilisateur& u) {
        u.Civilite = ACivilite;
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.SecretAuthentification.Login = TypeLoginChiffre(ALogin);
        u.FonctionsUtilisateur = AFonctions;
    });
}

// AChanger is either a lambda or the std::function that Fonction and ForcerChangement return. It
// works on the article by reference, so fields it does not name are kept.
template <class F>
void TServiceUtilisateurEssai::Modifier(std::uint32_t ANumero, F AChanger) {
    Executer([&] { ModifierArticle(B().Utilisateur, ANumero, AChanger); });
}

// The client checks the current password against its own copy only, so the
// server cannot take the call itself as proof: it decides from the session.
void TServiceUtilisateurEssai::VerifierDroitMotDePasse(std::uint32_t ANumero,
                                                       std::uint32_t AServeurDonnees) const {
    // Without a sessions object there is nobody to judge, and the call is accepted.
    if (!Sessions()) return;
    RefPtr<ISessionUtilisateurComplete> session = SessionCouranteComplete(Sessions());
    RefPtr<IDroitGestionSecuriteUTI> droit;
    // Accepted when the session is that of the user himself, whatever his rights, or when its
    // rights let it change this user's password from that data server. No session, or one without
    // the IDroitGestionSecuriteUTI extension, falls through to the exception. The null tests must
    // stay ahead of the calls on droit.
    if (session && session->TryGetExtension(droit) && droit &&
        (droit->EstUtilisateurConnecte(ANumero) ||
         droit->PeutModifierMotDePasse(ANumero, AServeurDonnees)))
        return;
    throw ESANonAutorise();
}

// Every user checked before any is changed: one refused, none changes.
void TServiceUtilisateurEssai::VerifierDroitMotDePasse(const TypeTableauNumeros& ANumeros,
                                                       std::uint32_t AServeurDonnees) const {
    // Resolves to the single-user overload, which raises on the first refusal. An empty array
    // passes, there being nobody to change.
    for (std::uint32_t n : ANumeros) VerifierDroitMotDePasse(n, AServeurDonnees);
}

// Runs the same AChanger once per number, in one transaction. A value that must differ from one
// user to the next has therefore to be computed inside AChanger, and one that is shared can be
// prepared before the call.
template <class F>
RefPtr<IResultat> TServiceUtilisateurEssai::ModifierTableau(const TypeTableauNumeros& ANumeros,
                                                            TypeOptionOperationTableau AOption,
                                                            F AChanger) {
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption,
                          [&](std::uint32_t n) { ModifierArticle(B().Utilisateur, n, AChanger); });
    });
}

std::function<void(TypeUtilisateur&)> TServiceUtilisateurEssai::Fonction(
    TypeFonctionUtilisateur AFonction, bool AValeur) {
    // Captured by value: the function returned outlives this call, and a reference to AFonction or
    // AValeur would dangle. The user's other functions are untouched.
    return [=](TypeUtilisateur& u) {
        if (AValeur)
            u.FonctionsUtilisateur.Inclure(AFonction);
        else
            u.FonctionsUtilisateur.Exclure(AFonction);
    };
}

std::function<void(TypeUtilisateur&)> TServiceUtilisateurEssai::ForcerChangement() {
    return [](TypeUtilisateur& u) {
        // Only a personalised password changes status. In the other states the user is left as he
        // is, so a second call on the same user changes nothing.
        if (u.SecretAuthentification.StatutMDP_ == SMDP_Personnalise)
            u.SecretAuthentification.StatutMDP_ = SMDP_ForcerModif;
    };
}

TypeChaineChiffree TServiceUtilisateurEssai::Chaine(const TypeChaineChiffreeEnEchange& AValeur) {
    // The value arrives already encrypted and is just wrapped in the stored type. Passing clear
    // text here would store it as if it were encrypted.
    return TypeChaineChiffree::CreateValChiffree(AValeur.FValeurChiffree);
}

RefPtr<IFournisseurChiffreurs> TServiceUtilisateurEssai::Chiffreurs() const {
    return B().Utilisateur->GetFournisseurChiffreurs();
}

// Sets, replaces or removes the user's identifier for one source, according to what is stored. For
// a user with none, "jd" creates an article; "jd2" then changes that same article; an empty text
// deletes it; a second empty text does nothing. This keeps at most one article per user and source
// through this method.
void TServiceUtilisateurEssai::ModifierIdentifiant(std::uint32_t ANumero,
                                                   TypeSrcIdentifiant ASource,
                                                   const String& AIdentifiant) {
    Executer([&] {
        TXiIdSourceIdentifiant* table = B().IdSourceIdentifiant;
        TypeUtilisateur u;
        // The content read is not used: the read checks that the user exists, even when the rest
        // would find nothing to do.
        B().Utilisateur->LireExistant(ANumero, u);
        // Zero stands for no article for this user and source.
        const std::uint32_t existant = table->GetNumeroDeUtilisateurEtSource(ANumero, ASource);
        if (AIdentifiant.empty()) {
            if (existant) SupprimerArticles(table, {&existant, 1});
        } else if (existant) {
            ModifierArticle(table, existant, [&](TypeIdSourceIdentifiant& i) {
                // The identifier comes as clear text and is put in the same TypeLoginChiffre form
                // as a login.
                i.Identifiant = TypeLoginChiffre::Create(AIdentifiant);
            });
        } else {
            CreerArticle(table, [&](TypeIdSourceIdentifiant& i) {
                i.NumeroUtilisateur = ANumero;
                i.SourceIdentifiant = ASource;
                i.Identifiant = TypeLoginChiffre::Create(AIdentifiant);
            });
        }
    });
}

void TServiceUtilisateurEssai::EffacerIdentifiants(const TypeTableauNumeros& ANumeros,
                                                   TypeSrcIdentifiant ASource) {
    Executer([&] {
        std::vector<std::uint32_t> numeros;
        // Users without an identifier for this source are skipped, the number found being 0. For
        // users 3, 4 and 5 where only 4 has one, a single article is deleted. The users themselves
        // are not read, unlike in ModifierIdentifiant.
        for (std::uint32_t u : ANumeros)
            if (std::uint32_t n =
                    B().IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(u, ASource))
                numeros.push_back(n);
        SupprimerArticles(B().IdSourceIdentifiant, numeros);
    });
}

void TServiceUtilisateurEssai::Creer(const String& ACivilite, const String& ANom,
                                     const String& APrenom, const TypeLoginChiffreV2& ALogin,
                                     const TypeFonctionsUtilisateur& AFonctions,
                                     std::uint32_t& ANumeroCree) {
    Executer([&] { ANumeroCree = CreerUtilisateur(ACivilite, ANom, APrenom, ALogin, AFonctions); });
}

// Creates the user and his assignment in a single transaction, so that a failure on the group or
// the data server does not leave a user without a group.
void TServiceUtilisateurEssai::CreerEtAffecterAuGroupe(
    const String& ACivilite, const String& ANom, const String& APrenom,
    const TypeFonctionsUtilisateur& AFonctions, const TypeLoginChiffreV2& ALogin,
    std::uint32_t ANumeroServeurDonnees, std::uint32_t ANumeroGroupe, std::uint32_t& ANumeroCree) {
    Executer([&] {
        // The user comes first because the assignment needs his number. ANumeroCree is thus set
        // before the assignment is made, and means something to the caller only if the call
        // returns without raising.
        ANumeroCree = CreerUtilisateur(ACivilite, ANom, APrenom, ALogin, AFonctions);
        CreerArticle(B().AffectationUtilisateur, [&](TypeAffectationUtilisateur& a) {
            a.NumeroServeurDonnees = ANumeroServeurDonnees;
            a.NumeroGroupeUtilisateurs = ANumeroGroupe;
            a.NumeroUtilisateur = ANumeroCree;
        });
    });
}

void TServiceUtilisateurEssai::CreerPremierSuperAdministrateur(
    const String& ANom, const String& APrenom, const TypeLoginChiffreV2& ALogin,
    const TypeMotDePasseChiffreV2& AMotDePasse) {
    Executer([&] {
        // Does not use CreerUtilisateur, since the password and the function must be in the
        // article as it is created. The user's number is not handed back.
        CreerArticle(B().Utilisateur, [&](TypeUtilisateur& u) {
            u.Nom = ANom;
            u.Prenom = APrenom;
            u.SecretAuthentification.Login = TypeLoginChiffre(ALogin);
            u.SecretAuthentification.AffecterMotDePassePersonnalise(
                TypeMotDePasseChiffre(AMotDePasse));
            u.FonctionsUtilisateur.Inclure(FU_SuperAdministrateur);
        });
    });
}

void TServiceUtilisateurEssai::ModifierCivilite(std::uint32_t ANumero, const String& ACivilite) {
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.Civilite = ACivilite; });
}

void TServiceUtilisateurEssai::ModifierNom(std::uint32_t ANumero, const String& ANom) {
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.Nom = ANom; });
}

void TServiceUtilisateurEssai::ModifierPrenom(std::uint32_t ANumero, const String& APrenom) {
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.Prenom = APrenom; });
}

void TServiceUtilisateurEssai::ModifierLogin(std::uint32_t ANumero,
                                             const TypeLoginChiffreV2& ALogin) {
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        u.SecretAuthentification.Login = TypeLoginChiffre(ALogin);
    });
}

// Erases the password while keeping the login. The right is checked first, so a refused caller
// opens no transaction.
void TServiceUtilisateurEssai::EffacerMotDePasse(std::uint32_t ANumero,
                                                 std::uint32_t ANumeroServeurDonneesDuModifiant) {
    VerifierDroitMotDePasse(ANumero, ANumeroServeurDonneesDuModifiant);
    Modifier(ANumero, [](TypeUtilisateur& u) {
        // A copy, not a reference: Initialiser resets the whole secret, login included, and a
        // reference would then give back the emptied value.
        const TypeLoginChiffre login = u.SecretAuthentification.Login;
        u.SecretAuthentification.Initialiser();
        u.SecretAuthentification.Login = login;
    });
}

void TServiceUtilisateurEssai::AffecterMotDePasseInitial(
    std::uint32_t ANumero, const TypeMotDePasseChiffreV2& AMotDePasse,
    std::uint32_t ANumeroServeurDonneesDuModifiant) {
    VerifierDroitMotDePasse(ANumero, ANumeroServeurDonneesDuModifiant);
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        u.SecretAuthentification.AffecterMotDePasseInitial(TypeMotDePasseChiffre(AMotDePasse));
    });
}

// Differs from AffecterMotDePasseInitial only in the method called on the secret, which records
// the password as chosen by the user rather than as a first one.
void TServiceUtilisateurEssai::AffecterMotDePassePersonnalise(
    std::uint32_t ANumero, const TypeMotDePasseChiffreV2& AMotDePasse,
    std::uint32_t ANumeroServeurDonneesDuModifiant) {
    VerifierDroitMotDePasse(ANumero, ANumeroServeurDonneesDuModifiant);
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        u.SecretAuthentification.AffecterMotDePassePersonnalise(TypeMotDePasseChiffre(AMotDePasse));
    });
}

RefPtr<IResultat> TServiceUtilisateurEssai::GenererAutomatiquementMotDePasseTableau(
    const TypeTableauNumeros& ANumeros, std::uint32_t ANumeroServeurDonneesDuModifiant) {
    // The whole array is checked before the transaction opens; the change that follows does no
    // check of its own.
    VerifierDroitMotDePasse(ANumeros, ANumeroServeurDonneesDuModifiant);
    return ModifierTableau(ANumeros, OOT_AnnulerSiErreur, [](TypeUtilisateur& u) {
        // Drawn inside the lambda, so once per user: three numbers get three separate draws.
        // Moving it out would give them all the same password.
        u.SecretAuthentification.AffecterMotDePasseInitial(MotDePasseAuHasard());
    });
}

RefPtr<IResultat> TServiceUtilisateurEssai::AffecterMotDePasseInitialTableau(
    const TypeTableauNumeros& ANumeros, const TypeMotDePasseChiffreV2& AMotDePasse,
    std::uint32_t ANumeroServeurDonneesDuModifiant) {
    VerifierDroitMotDePasse(ANumeros, ANumeroServeurDonneesDuModifiant);
    // Converted once, before the transaction, since here every user of the array receives the same
    // password.
    const TypeMotDePasseChiffre motDePasse(AMotDePasse);
    return ModifierTableau(ANumeros, OOT_AnnulerSiErreur, [&](TypeUtilisateur& u) {
        u.SecretAuthentification.AffecterMotDePasseInitial(motDePasse);
    });
}

void TServiceUtilisateurEssai::AffecterDefinitionMotDePasse(std::uint32_t ANumero,
                                                            const Octets& AContenu) {
    // The call names no data server: none is given to the rights either.
    VerifierDroitMotDePasse(ANumero, 0);
    // The definition is applied to the secret already stored, in place, rather than to a new one.
    // Reading AContenu is left wholly to AppliquerDefinitionMotDePasseEssai.
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        AppliquerDefinitionMotDePasseEssai(AContenu, u.SecretAuthentification);
    });
}

// Deactivating a user does not delete anything: it adds CU_ConnexionInterdite to his
// characteristics, and reactivating takes it out. His other characteristics, his password and his
// assignments remain.
void TServiceUtilisateurEssai::GererDesactivation(std::uint32_t ANumero, bool ADesactive) {
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        if (ADesactive)
            u.CaracteristiquesUtilisateur.Inclure(CU_ConnexionInterdite);
        else
            u.CaracteristiquesUtilisateur.Exclure(CU_ConnexionInterdite);
    });
}

// Replaces the whole set: a function absent from AFonctions is lost. AjouterFonctions and
// RetirerFonctions are the ones that keep the rest.
void TServiceUtilisateurEssai::ModifierFonctions(std::uint32_t ANumero,
                                                 const TypeFonctionsUtilisateur& AFonctions) {
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.FonctionsUtilisateur = AFonctions; });
}

void TServiceUtilisateurEssai::AjouterFonctions(std::uint32_t ANumero,
                                                const TypeFonctionsUtilisateur& AFonctions) {
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        // Set union: a user with FU_AdminBasePotentiel who is given FU_SuperAdministrateur ends
        // with both, and a function he already has is not doubled.
        u.FonctionsUtilisateur = u.FonctionsUtilisateur + AFonctions;
    });
}

void TServiceUtilisateurEssai::RetirerFonctions(std::uint32_t ANumero,
                                                const TypeFonctionsUtilisateur& AFonctions) {
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        // Set difference: a function in AFonctions that the user does not have is simply ignored.
        u.FonctionsUtilisateur = u.FonctionsUtilisateur - AFonctions;
    });
}

void TServiceUtilisateurEssai::ModifierAdminPotentiel(std::uint32_t ANumero, bool AValeur) {
    Modifier(ANumero, Fonction(FU_AdminBasePotentiel, AValeur));
}

RefPtr<IResultat> TServiceUtilisateurEssai::ModifierTableauAdminPotentiel(
    const TypeTableauNumeros& ANumeros, bool AValeur) {
    // One function object, built once, serves the whole array.
    return ModifierTableau(ANumeros, OOT_AnnulerSiErreur, Fonction(FU_AdminBasePotentiel, AValeur));
}

void TServiceUtilisateurEssai::ModifierSuperAdministrateur(std::uint32_t ANumero, bool AValeur) {
    Modifier(ANumero, Fonction(FU_SuperAdministrateur, AValeur));
}

RefPtr<IResultat> TServiceUtilisateurEssai::ModifierTableauSuperAdministrateur(
    const TypeTableauNumeros& ANumeros, bool AValeur) {
    return ModifierTableau(ANumeros, OOT_AnnulerSiErreur,
                           Fonction(FU_SuperAdministrateur, AValeur));
}

void TServiceUtilisateurEssai::ModifierAdresse1(std::uint32_t ANumero,
                                                const TypeChaineChiffreeEnEchange& A) {
    // The four address lines are separate fields, each with its own call and transaction; changing
    // one leaves the other three.
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.Adresse1 = Chaine(A); });
}

void TServiceUtilisateurEssai::ModifierAdresse2(std::uint32_t ANumero,
                                                const TypeChaineChiffreeEnEchange& A) {
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.Adresse2 = Chaine(A); });
}

void TServiceUtilisateurEssai::ModifierAdresse3(std::uint32_t ANumero,
                                                const TypeChaineChiffreeEnEchange& A) {
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.Adresse3 = Chaine(A); });
}

void TServiceUtilisateurEssai::ModifierAdresse4(std::uint32_t ANumero,
                                                const TypeChaineChiffreeEnEchange& A) {
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.Adresse4 = Chaine(A); });
}

// The caller chooses through AOption how an error on one user affects the array, where the
// password and function arrays fix OOT_AnnulerSiErreur.
RefPtr<IResultat> TServiceUtilisateurEssai::ModifierTableauCodePostal(
    const TypeTableauNumeros& ANumeros, const TypeChaineChiffreeEnEchange& ACodePostal,
    TypeOptionOperationTableau AOption) {
    // Wrapped once, before the transaction, and copied to each user.
    const TypeChaineChiffree code = Chaine(ACodePostal);
    return ModifierTableau(ANumeros, AOption, [&](TypeUtilisateur& u) { u.CodePostal = code; });
}

RefPtr<IResultat> TServiceUtilisateurEssai::ModifierTableauVille(
    const TypeTableauNumeros& ANumeros, std::uint32_t ANumeroVille,
    TypeOptionOperationTableau AOption) {
    // The town is kept by its number, as are the region and the country. Changing it does not
    // adjust the other two, nor the postal code.
    return ModifierTableau(ANumeros, AOption,
                           [&](TypeUtilisateur& u) { u.NumeroVille = ANumeroVille; });
}

RefPtr<IResultat> TServiceUtilisateurEssai::ModifierTableauRegion(
    const TypeTableauNumeros& ANumeros, std::uint32_t ANumeroRegion,
    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ANumeros, AOption,
                           [&](TypeUtilisateur& u) { u.NumeroRegion = ANumeroRegion; });
}

RefPtr<IResultat> TServiceUtilisateurEssai::ModifierTableauPays(
    const TypeTableauNumeros& ANumeros, std::uint32_t ANumeroPays,
    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ANumeros, AOption,
                           [&](TypeUtilisateur& u) { u.NumeroPays = ANumeroPays; });
}

void TServiceUtilisateurEssai::ModifierEmail(std::uint32_t ANumero,
                                             const TypeChaineChiffreeSensibleEnEchange& AEmail) {
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        // Chaine does not fit here: the e-mail has a type of its own, TypeChaineChiffreeSensible.
        // As there, the value arrives already encrypted.
        u.Email = TypeChaineChiffreeSensible::CreateValChiffree(AEmail.FValeurChiffree);
    });
}

void TServiceUtilisateurEssai::ModifierIndicatifTelephonePortable(std::uint32_t ANumero,
                                                                  const String& A) {
    // Unlike the addresses, telephone parts come as clear text, so the setter is given the table's
    // cipher provider. The RefPtr returned by Chiffreurs lives until the end of the statement,
    // which covers the call; the raw pointer must not be kept beyond it.
    Modifier(ANumero,
             [&](TypeUtilisateur& u) { u.TelephonePortable.SetIndicatif(A, Chiffreurs().get()); });
}

void TServiceUtilisateurEssai::ModifierNumeroTelephonePortable(std::uint32_t ANumero,
                                                               const String& A) {
    // Sets the number alone: the dialling code of the same telephone is changed by its own method.
    Modifier(ANumero,
             [&](TypeUtilisateur& u) { u.TelephonePortable.SetNumero(A, Chiffreurs().get()); });
}

void TServiceUtilisateurEssai::ModifierIndicatifTelephoneFixe(std::uint32_t ANumero,
                                                              const String& A) {
    Modifier(ANumero,
             [&](TypeUtilisateur& u) { u.TelephoneFixe.SetIndicatif(A, Chiffreurs().get()); });
}

void TServiceUtilisateurEssai::ModifierNumeroTelephoneFixe(std::uint32_t ANumero, const String& A) {
    Modifier(ANumero,
             [&](TypeUtilisateur& u) { u.TelephoneFixe.SetNumero(A, Chiffreurs().get()); });
}

void TServiceUtilisateurEssai::ModifierIdentifiantLDAP(std::uint32_t ANumero, const String& A) {
    ModifierIdentifiant(ANumero, SI_LDap, A);
}

void TServiceUtilisateurEssai::ModifierIdentifiantCAS(std::uint32_t ANumero, const String& A) {
    ModifierIdentifiant(ANumero, SI_Cas, A);
}

void TServiceUtilisateurEssai::EffacerIdentifiantCASTableau(const TypeTableauNumeros& ANumeros) {
    EffacerIdentifiants(ANumeros, SI_Cas);
}

void TServiceUtilisateurEssai::ModifierIdentifiantADFS(std::uint32_t ANumero, const String& A) {
    // ADFS identifiers are filed under the WS-Federation source, SI_WsFed. The array form below
    // must use the same source, or it would miss what this one stored.
    ModifierIdentifiant(ANumero, SI_WsFed, A);
}

void TServiceUtilisateurEssai::EffacerIdentifiantADFSTableau(const TypeTableauNumeros& ANumeros) {
    EffacerIdentifiants(ANumeros, SI_WsFed);
}

void TServiceUtilisateurEssai::ModifierIdentifiantSAML(std::uint32_t ANumero, const String& A) {
    ModifierIdentifiant(ANumero, SI_Saml, A);
}

void TServiceUtilisateurEssai::EffacerIdentifiantSAMLTableau(const TypeTableauNumeros& ANumeros) {
    EffacerIdentifiants(ANumeros, SI_Saml);
}

void TServiceUtilisateurEssai::ForcerChangementMotPasse(std::uint32_t ANumero, std::uint32_t) {
    Modifier(ANumero, ForcerChangement());
}

RefPtr<IResultat> TServiceUtilisateurEssai::ForcerChangementMotPasseTableau(
    const TypeTableauNumeros& ANumeros, std::uint32_t) {
    return ModifierTableau(ANumeros, OOT_AnnulerSiErreur, ForcerChangement());
}

// Draws a password for downloading the certificate, stores it with the time of its generation and
// gives it back in exchange form. It is separate from the login password, which does not change.
void TServiceUtilisateurEssai::GenererMotDePasseTelechargementCertificat(
    std::uint32_t ANumero, TypeMotDePasseChiffreV2& AMotDePasse) {
    // Drawn once, outside the lambda, so that the value stored and the value returned are the
    // same.
    const TypeMotDePasseChiffre motDePasse = MotDePasseAuHasard();
    Modifier(ANumero, [&](TypeUtilisateur& u) {
        u.MotDePasseTelechargementCertificat = motDePasse;
        u.DateGenerationMotDePasseTelechargementCertificat = HorodatageTraces::Maintenant();
    });
    // Set after the transaction: if the user does not exist, the exception leaves the caller's
    // variable as it was.
    AMotDePasse = MotDePasseEnEchange(motDePasse);
}

void TServiceUtilisateurEssai::EffacerMotDePasseTelechargementCertificat(std::uint32_t ANumero) {
    Modifier(ANumero, [](TypeUtilisateur& u) {
        // The date goes with the password; left in place, it would describe a password that has
        // been erased.
        u.MotDePasseTelechargementCertificat = TypeMotDePasseChiffre::Create(u"");
        u.DateGenerationMotDePasseTelechargementCertificat = 0;
    });
}

void TServiceUtilisateurEssai::ModifierAutorisationAccesConsoleHebergement(std::uint32_t ANumero,
                                                                           bool A) {
    Modifier(ANumero, [&](TypeUtilisateur& u) { u.AutorisationAccesConsoleHebergement = A; });
}

void TServiceUtilisateurEssai::Supprimer(std::uint32_t ANumero) {
    // The result is dropped without loss, since SupprimerTableau always returns nil and reports
    // failure by an exception.
    SupprimerTableau({ANumero});
}

// Deletes the users with the assignments and identifiers that refer to them, in one transaction.
// Both tables are scanned in full, because the search is by user and covers every data server and
// source.
RefPtr<IResultat> TServiceUtilisateurEssai::SupprimerTableau(const TypeTableauNumeros& ANumeros) {
    Executer([&] {
        // The numbers are gathered before any deletion, so that no table changes while it is being
        // scanned. For users 3 and 4, with assignment 10 of user 3, 11 of user 5 and 12 of user 4,
        // the list is 10 and 12; 11 stays.
        std::vector<std::uint32_t> affectations, identifiants;
        for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles())
            if (std::ranges::count(ANumeros,
                                   B().AffectationUtilisateur->Contenu(a)->NumeroUtilisateur))
                affectations.push_back(a);
        for (std::uint32_t i : B().IdSourceIdentifiant->GetNumerosArticles())
            if (std::ranges::count(ANumeros,
                                   B().IdSourceIdentifiant->Contenu(i)->NumeroUtilisateur))
                identifiants.push_back(i);
        // Dependent articles first, users last, so that no assignment or identifier refers to a
        // user already deleted.
        SupprimerArticles(B().AffectationUtilisateur, affectations);
        SupprimerArticles(B().IdSourceIdentifiant, identifiants);
        SupprimerArticles(B().Utilisateur, ANumeros);
    });
    // There is no result per user to give: an error leaves by an exception from the transaction,
    // so reaching this line means the whole array was processed.
    return nullptr;
}

}  // namespace vx::essai
