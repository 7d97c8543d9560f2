#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"

#include <algorithm>

#include "foundation/core/Guid.h"
#include "foundation/traces/HorodatageTraces.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/utilisateurs/DefinitionMotDePasseEssai.h"
#include "testing/serveur_essai/utilisateurs/ImportBaseUtilisateursEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceIdSourceIdentifiant.vxd.h"
#include "users/services/ServiceImportBaseUtilisateurs.vxd.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"
#include "users/services/ServicePaysBU.vxd.h"
#include "users/services/ServiceRegionBU.vxd.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/services/ServiceVilleBU.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {

namespace {

class TFournisseurChiffreursEssai : public Implements<TObjetInterfacable, IFournisseurChiffreurs> {
public:
    PChiffreur ChiffreurNormal(bool) override { return FNormal; }
    PChiffreur ChiffreurSensible(bool) override { return FSensible; }

private:
    PChiffreur FNormal = CreerChiffreurAES(Octets(32, 0x51), Octets(16, 0x52));
    PChiffreur FSensible = CreerChiffreurAES(Octets(32, 0x53), Octets(16, 0x54));
};

// --- What the services share ---------------------------------------------------------

// The record ANumero of ATable, changed by AChanger, written back; a
// missing article raises "Article inexistant".
template <class T, class F>
void ModifierArticle(TXiClientServeur<T>* ATable, std::uint32_t ANumero, F AChanger) {
    T article;
    ATable->LireExistant(ANumero, article);
    AChanger(article);
    ATable->ModifierArticleCS(ANumero, article);
}

template <class T, class F>
std::uint32_t CreerArticle(TXiClientServeur<T>* ATable, F ARemplir) {
    T article;
    ATable->RemplirValeursParDefaut(article);
    ARemplir(article);
    return ATable->CreerArticleCS(article);
}

void Supprimer(TXiClientServeur_* ATable, std::span<const std::uint32_t> ANumeros) {
    if (!ANumeros.empty()) ATable->SupprimerArticlesCS(ANumeros);
}

// AOperation on each number in turn. On a failure: with
// OOT_AnnulerSiErreur the exception goes on (the call's transaction drops
// what was done); otherwise the next number is done, and the failures are
// answered (OOT_ContinuerSiErreur) or not (OOT_ContinuerSiErreurRetourSucces).
template <class F>
RefPtr<IResultat> ParArticle(const TypeTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                             F AOperation) {
    RefPtr<IResultat> echecs;
    for (std::uint32_t numero : ANumeros) {
        try {
            AOperation(numero);
        } catch (const Exception& e) {
            if (AOption == OOT_AnnulerSiErreur) throw;
            if (!echecs)
                echecs = RefPtr<IResultat>(Creer<TErreur>(
                    ChargerChaineRessource(ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur)));
            echecs->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(e.Message())).get());
        }
    }
    return AOption == OOT_ContinuerSiErreur ? echecs : nullptr;
}

String NouveauGuidTexte() {
    return GuidEnTexte(NouveauGuid());
}

// A password drawn at random (the double keeps no rules of its own).
TypeMotDePasseChiffre MotDePasseAuHasard() {
    return TypeMotDePasseChiffre::Create(NouveauGuidTexte().substr(1, 12));
}

class TServiceEssai {
protected:
    explicit TServiceEssai(TBaseUtilisateursEssai& ABase) : FBase(ABase) {}
    TBaseXiUTI& B() const { return FBase.Base(); }
    void Executer(const std::function<void()>& AOperation) { FBase.Executer(AOperation); }
    RefPtr<IResultat> ExecuterResultat(const std::function<RefPtr<IResultat>()>& AOperation) {
        RefPtr<IResultat> r;
        FBase.Executer([&] { r = AOperation(); });
        return r;
    }

private:
    TBaseUtilisateursEssai& FBase;
};

// --- IServiceUtilisateur ------------------------------------------------------------

class TServiceUtilisateurEssai : public Implements<TObjetInterfacable, IServiceUtilisateur>,
                                 TServiceEssai {
public:
    explicit TServiceUtilisateurEssai(TBaseUtilisateursEssai& ABase) : TServiceEssai(ABase) {}

    void Creer(const String& ACivilite, const String& ANom, const String& APrenom,
               const TypeLoginChiffreV2& ALogin, const TypeFonctionsUtilisateur& AFonctions,
               std::uint32_t& ANumeroCree) override {
        Executer(
            [&] { ANumeroCree = CreerUtilisateur(ACivilite, ANom, APrenom, ALogin, AFonctions); });
    }
    void CreerEtAffecterAuGroupe(const String& ACivilite, const String& ANom, const String& APrenom,
                                 const TypeFonctionsUtilisateur& AFonctions,
                                 const TypeLoginChiffreV2& ALogin,
                                 std::uint32_t ANumeroServeurDonnees, std::uint32_t ANumeroGroupe,
                                 std::uint32_t& ANumeroCree) override {
        Executer([&] {
            ANumeroCree = CreerUtilisateur(ACivilite, ANom, APrenom, ALogin, AFonctions);
            CreerArticle(B().AffectationUtilisateur, [&](TypeAffectationUtilisateur& a) {
                a.NumeroServeurDonnees = ANumeroServeurDonnees;
                a.NumeroGroupeUtilisateurs = ANumeroGroupe;
                a.NumeroUtilisateur = ANumeroCree;
            });
        });
    }
    void CreerPremierSuperAdministrateur(const String& ANom, const String& APrenom,
                                         const TypeLoginChiffreV2& ALogin,
                                         const TypeMotDePasseChiffreV2& AMotDePasse) override {
        Executer([&] {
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
    void ModifierCivilite(std::uint32_t ANumero, const String& ACivilite) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.Civilite = ACivilite; });
    }
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.Nom = ANom; });
    }
    void ModifierPrenom(std::uint32_t ANumero, const String& APrenom) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.Prenom = APrenom; });
    }
    void ModifierLogin(std::uint32_t ANumero, const TypeLoginChiffreV2& ALogin) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            u.SecretAuthentification.Login = TypeLoginChiffre(ALogin);
        });
    }
    void EffacerMotDePasse(std::uint32_t ANumero, std::uint32_t) override {
        Modifier(ANumero, [](TypeUtilisateur& u) {
            const TypeLoginChiffre login = u.SecretAuthentification.Login;
            u.SecretAuthentification.Initialiser();
            u.SecretAuthentification.Login = login;
        });
    }
    void AffecterMotDePasseInitial(std::uint32_t ANumero,
                                   const TypeMotDePasseChiffreV2& AMotDePasse,
                                   std::uint32_t) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            u.SecretAuthentification.AffecterMotDePasseInitial(TypeMotDePasseChiffre(AMotDePasse));
        });
    }
    void AffecterMotDePassePersonnalise(std::uint32_t ANumero,
                                        const TypeMotDePasseChiffreV2& AMotDePasse,
                                        std::uint32_t) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            u.SecretAuthentification.AffecterMotDePassePersonnalise(
                TypeMotDePasseChiffre(AMotDePasse));
        });
    }
    RefPtr<IResultat> GenererAutomatiquementMotDePasseTableau(const TypeTableauNumeros& ANumeros,
                                                              std::uint32_t) override {
        return ModifierTableau(ANumeros, OOT_AnnulerSiErreur, [](TypeUtilisateur& u) {
            u.SecretAuthentification.AffecterMotDePasseInitial(MotDePasseAuHasard());
        });
    }
    RefPtr<IResultat> AffecterMotDePasseInitialTableau(const TypeTableauNumeros& ANumeros,
                                                       const TypeMotDePasseChiffreV2& AMotDePasse,
                                                       std::uint32_t) override {
        const TypeMotDePasseChiffre motDePasse(AMotDePasse);
        return ModifierTableau(ANumeros, OOT_AnnulerSiErreur, [&](TypeUtilisateur& u) {
            u.SecretAuthentification.AffecterMotDePasseInitial(motDePasse);
        });
    }
    // The definition's form: DefinitionMotDePasseEssai.h.
    void AffecterDefinitionMotDePasse(std::uint32_t ANumero, const Octets& AContenu) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            AppliquerDefinitionMotDePasseEssai(AContenu, u.SecretAuthentification);
        });
    }
    void GererDesactivation(std::uint32_t ANumero, bool ADesactive) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            if (ADesactive)
                u.CaracteristiquesUtilisateur.Inclure(CU_ConnexionInterdite);
            else
                u.CaracteristiquesUtilisateur.Exclure(CU_ConnexionInterdite);
        });
    }
    void ModifierFonctions(std::uint32_t ANumero,
                           const TypeFonctionsUtilisateur& AFonctions) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.FonctionsUtilisateur = AFonctions; });
    }
    void AjouterFonctions(std::uint32_t ANumero,
                          const TypeFonctionsUtilisateur& AFonctions) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            u.FonctionsUtilisateur = u.FonctionsUtilisateur + AFonctions;
        });
    }
    void RetirerFonctions(std::uint32_t ANumero,
                          const TypeFonctionsUtilisateur& AFonctions) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            u.FonctionsUtilisateur = u.FonctionsUtilisateur - AFonctions;
        });
    }
    void ModifierAdminPotentiel(std::uint32_t ANumero, bool AValeur) override {
        Modifier(ANumero, Fonction(FU_AdminBasePotentiel, AValeur));
    }
    RefPtr<IResultat> ModifierTableauAdminPotentiel(const TypeTableauNumeros& ANumeros,
                                                    bool AValeur) override {
        return ModifierTableau(ANumeros, OOT_AnnulerSiErreur,
                               Fonction(FU_AdminBasePotentiel, AValeur));
    }
    void ModifierSuperAdministrateur(std::uint32_t ANumero, bool AValeur) override {
        Modifier(ANumero, Fonction(FU_SuperAdministrateur, AValeur));
    }
    RefPtr<IResultat> ModifierTableauSuperAdministrateur(const TypeTableauNumeros& ANumeros,
                                                         bool AValeur) override {
        return ModifierTableau(ANumeros, OOT_AnnulerSiErreur,
                               Fonction(FU_SuperAdministrateur, AValeur));
    }
    void ModifierAdresse1(std::uint32_t ANumero, const TypeChaineChiffreeEnEchange& A) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.Adresse1 = Chaine(A); });
    }
    void ModifierAdresse2(std::uint32_t ANumero, const TypeChaineChiffreeEnEchange& A) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.Adresse2 = Chaine(A); });
    }
    void ModifierAdresse3(std::uint32_t ANumero, const TypeChaineChiffreeEnEchange& A) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.Adresse3 = Chaine(A); });
    }
    void ModifierAdresse4(std::uint32_t ANumero, const TypeChaineChiffreeEnEchange& A) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.Adresse4 = Chaine(A); });
    }
    RefPtr<IResultat> ModifierTableauCodePostal(const TypeTableauNumeros& ANumeros,
                                                const TypeChaineChiffreeEnEchange& ACodePostal,
                                                TypeOptionOperationTableau AOption) override {
        const TypeChaineChiffree code = Chaine(ACodePostal);
        return ModifierTableau(ANumeros, AOption, [&](TypeUtilisateur& u) { u.CodePostal = code; });
    }
    RefPtr<IResultat> ModifierTableauVille(const TypeTableauNumeros& ANumeros,
                                           std::uint32_t ANumeroVille,
                                           TypeOptionOperationTableau AOption) override {
        return ModifierTableau(ANumeros, AOption,
                               [&](TypeUtilisateur& u) { u.NumeroVille = ANumeroVille; });
    }
    RefPtr<IResultat> ModifierTableauRegion(const TypeTableauNumeros& ANumeros,
                                            std::uint32_t ANumeroRegion,
                                            TypeOptionOperationTableau AOption) override {
        return ModifierTableau(ANumeros, AOption,
                               [&](TypeUtilisateur& u) { u.NumeroRegion = ANumeroRegion; });
    }
    RefPtr<IResultat> ModifierTableauPays(const TypeTableauNumeros& ANumeros,
                                          std::uint32_t ANumeroPays,
                                          TypeOptionOperationTableau AOption) override {
        return ModifierTableau(ANumeros, AOption,
                               [&](TypeUtilisateur& u) { u.NumeroPays = ANumeroPays; });
    }
    void ModifierEmail(std::uint32_t ANumero,
                       const TypeChaineChiffreeSensibleEnEchange& AEmail) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            u.Email = TypeChaineChiffreeSensible::CreateValChiffree(AEmail.FValeurChiffree);
        });
    }
    void ModifierIndicatifTelephonePortable(std::uint32_t ANumero, const String& A) override {
        Modifier(ANumero,
                 [&](TypeUtilisateur& u) { u.TelephonePortable.SetIndicatif(A, Chiffreurs()); });
    }
    void ModifierNumeroTelephonePortable(std::uint32_t ANumero, const String& A) override {
        Modifier(ANumero,
                 [&](TypeUtilisateur& u) { u.TelephonePortable.SetNumero(A, Chiffreurs()); });
    }
    void ModifierIndicatifTelephoneFixe(std::uint32_t ANumero, const String& A) override {
        Modifier(ANumero,
                 [&](TypeUtilisateur& u) { u.TelephoneFixe.SetIndicatif(A, Chiffreurs()); });
    }
    void ModifierNumeroTelephoneFixe(std::uint32_t ANumero, const String& A) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.TelephoneFixe.SetNumero(A, Chiffreurs()); });
    }
    // The identifiers of the outside sources are the user's entries in the
    // identifier sources (ADFS is the WS-Federation source); an empty one
    // removes the entry.
    void ModifierIdentifiantLDAP(std::uint32_t ANumero, const String& A) override {
        ModifierIdentifiant(ANumero, SI_LDap, A);
    }
    void ModifierIdentifiantCAS(std::uint32_t ANumero, const String& A) override {
        ModifierIdentifiant(ANumero, SI_Cas, A);
    }
    void EffacerIdentifiantCASTableau(const TypeTableauNumeros& ANumeros) override {
        EffacerIdentifiants(ANumeros, SI_Cas);
    }
    void ModifierIdentifiantADFS(std::uint32_t ANumero, const String& A) override {
        ModifierIdentifiant(ANumero, SI_WsFed, A);
    }
    void EffacerIdentifiantADFSTableau(const TypeTableauNumeros& ANumeros) override {
        EffacerIdentifiants(ANumeros, SI_WsFed);
    }
    void ModifierIdentifiantSAML(std::uint32_t ANumero, const String& A) override {
        ModifierIdentifiant(ANumero, SI_Saml, A);
    }
    void EffacerIdentifiantSAMLTableau(const TypeTableauNumeros& ANumeros) override {
        EffacerIdentifiants(ANumeros, SI_Saml);
    }
    void ForcerChangementMotPasse(std::uint32_t ANumero, std::uint32_t) override {
        Modifier(ANumero, ForcerChangement());
    }
    RefPtr<IResultat> ForcerChangementMotPasseTableau(const TypeTableauNumeros& ANumeros,
                                                      std::uint32_t) override {
        return ModifierTableau(ANumeros, OOT_AnnulerSiErreur, ForcerChangement());
    }
    void GenererMotDePasseTelechargementCertificat(std::uint32_t ANumero,
                                                   TypeMotDePasseChiffreV2& AMotDePasse) override {
        const TypeMotDePasseChiffre motDePasse = MotDePasseAuHasard();
        Modifier(ANumero, [&](TypeUtilisateur& u) {
            u.MotDePasseTelechargementCertificat = motDePasse;
            u.DateGenerationMotDePasseTelechargementCertificat = HorodatageTraces::Maintenant();
        });
        AMotDePasse = MotDePasseEnEchange(motDePasse);
    }
    void EffacerMotDePasseTelechargementCertificat(std::uint32_t ANumero) override {
        Modifier(ANumero, [](TypeUtilisateur& u) {
            u.MotDePasseTelechargementCertificat = TypeMotDePasseChiffre::Create(u"");
            u.DateGenerationMotDePasseTelechargementCertificat = 0;
        });
    }
    void ModifierAutorisationAccesConsoleHebergement(std::uint32_t ANumero, bool A) override {
        Modifier(ANumero, [&](TypeUtilisateur& u) { u.AutorisationAccesConsoleHebergement = A; });
    }
    void Supprimer(std::uint32_t ANumero) override { SupprimerTableau({ANumero}); }
    // Together: users that point to one another may go at once. Their
    // assignments and identifiers go with them.
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros) override {
        Executer([&] {
            std::vector<std::uint32_t> affectations, identifiants;
            for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles())
                if (std::ranges::count(ANumeros,
                                       B().AffectationUtilisateur->Contenu(a)->NumeroUtilisateur))
                    affectations.push_back(a);
            for (std::uint32_t i : B().IdSourceIdentifiant->GetNumerosArticles())
                if (std::ranges::count(ANumeros,
                                       B().IdSourceIdentifiant->Contenu(i)->NumeroUtilisateur))
                    identifiants.push_back(i);
            vx::essai::Supprimer(B().AffectationUtilisateur, affectations);
            vx::essai::Supprimer(B().IdSourceIdentifiant, identifiants);
            vx::essai::Supprimer(B().Utilisateur, ANumeros);
        });
        return nullptr;
    }

private:
    std::uint32_t CreerUtilisateur(const String& ACivilite, const String& ANom,
                                   const String& APrenom, const TypeLoginChiffreV2& ALogin,
                                   const TypeFonctionsUtilisateur& AFonctions) {
        return CreerArticle(B().Utilisateur, [&](TypeUtilisateur& u) {
            u.Civilite = ACivilite;
            u.Nom = ANom;
            u.Prenom = APrenom;
            u.SecretAuthentification.Login = TypeLoginChiffre(ALogin);
            u.FonctionsUtilisateur = AFonctions;
        });
    }
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger) {
        Executer([&] { ModifierArticle(B().Utilisateur, ANumero, AChanger); });
    }
    template <class F>
    RefPtr<IResultat> ModifierTableau(const TypeTableauNumeros& ANumeros,
                                      TypeOptionOperationTableau AOption, F AChanger) {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                ModifierArticle(B().Utilisateur, n, AChanger);
            });
        });
    }
    static std::function<void(TypeUtilisateur&)> Fonction(TypeFonctionUtilisateur AFonction,
                                                          bool AValeur) {
        return [=](TypeUtilisateur& u) {
            if (AValeur)
                u.FonctionsUtilisateur.Inclure(AFonction);
            else
                u.FonctionsUtilisateur.Exclure(AFonction);
        };
    }
    // A personalised password is to be changed at the next login; an
    // initial one is changed then anyway.
    static std::function<void(TypeUtilisateur&)> ForcerChangement() {
        return [](TypeUtilisateur& u) {
            if (u.SecretAuthentification.StatutMDP_ == SMDP_Personnalise)
                u.SecretAuthentification.StatutMDP_ = SMDP_ForcerModif;
        };
    }
    static TypeChaineChiffree Chaine(const TypeChaineChiffreeEnEchange& AValeur) {
        return TypeChaineChiffree::CreateValChiffree(AValeur.FValeurChiffree);
    }
    static IFournisseurChiffreurs* Chiffreurs() {
        static const PFournisseurChiffreurs fournisseur =
            FournisseurChiffreursBaseUtilisateursEssai();
        return fournisseur.get();
    }
    void ModifierIdentifiant(std::uint32_t ANumero, TypeSrcIdentifiant ASource,
                             const String& AIdentifiant) {
        Executer([&] {
            TXiIdSourceIdentifiant* table = B().IdSourceIdentifiant;
            TypeUtilisateur u;
            B().Utilisateur->LireExistant(ANumero, u);
            const std::uint32_t existant = table->GetNumeroDeUtilisateurEtSource(ANumero, ASource);
            if (AIdentifiant.empty()) {
                if (existant) vx::essai::Supprimer(table, {&existant, 1});
            } else if (existant) {
                ModifierArticle(table, existant, [&](TypeIdSourceIdentifiant& i) {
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
    void EffacerIdentifiants(const TypeTableauNumeros& ANumeros, TypeSrcIdentifiant ASource) {
        Executer([&] {
            std::vector<std::uint32_t> numeros;
            for (std::uint32_t u : ANumeros)
                if (std::uint32_t n =
                        B().IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(u, ASource))
                    numeros.push_back(n);
            vx::essai::Supprimer(B().IdSourceIdentifiant, numeros);
        });
    }
};

// --- IServiceGroupeUtilisateurs -----------------------------------------------------

class TServiceGroupeUtilisateursEssai
    : public Implements<TObjetInterfacable, IServiceGroupeUtilisateurs>,
      TServiceEssai {
public:
    explicit TServiceGroupeUtilisateursEssai(TBaseUtilisateursEssai& ABase)
        : TServiceEssai(ABase) {}

    void Creer(TypeGenreAutorisation AAutorisation, const String& ANom,
               const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
               const TypeDroitsGenreClientMetier& ADroits, std::uint32_t& ANumeroCree) override {
        CreerAvecOrigineCreation(AAutorisation, OCGU_Utilisateur, ANom, AConnexion, ADroits,
                                 ANumeroCree);
    }
    void CreerAvecOrigineCreation(TypeGenreAutorisation AAutorisation,
                                  TypeOrigineCreationGroupeUtilisateur AOrigine, const String& ANom,
                                  const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
                                  const TypeDroitsGenreClientMetier& ADroits,
                                  std::uint32_t& ANumeroCree) override {
        Executer([&] {
            ANumeroCree = CreerArticle(B().GroupeUtilisateurs, [&](TypeGroupeUtilisateurs& g) {
                g.Autorisations = AAutorisation;
                g.OrigineCreation = AOrigine;
                g.Nom = ANom;
                g.ConnexionAutorisee = AConnexion;
                g.Droits = ADroits;
            });
        });
    }
    // A copy is named "Copie de " and its model's name.
    RefPtr<IResultat> DupliquerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeTableauNumeros& ADupliques,
                                       TypeOptionOperationTableau AOption) override {
        ADupliques.clear();
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                TypeGroupeUtilisateurs g;
                B().GroupeUtilisateurs->LireExistant(n, g);
                g.Ident = 0;
                g.Nom = u"Copie de " + g.Nom;
                ADupliques.push_back(B().GroupeUtilisateurs->CreerArticleCS(g));
            });
        });
    }
    void ModifierAutorisation(std::uint32_t ANumero, TypeGenreAutorisation A) override {
        Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.Autorisations = A; });
    }
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override {
        Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.Nom = ANom; });
    }
    void ModifierDroits(std::uint32_t ANumero, TypeGenreClientMetier AGenre,
                        const Octets& ADroits) override {
        Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.Droits[AGenre] = ADroits; });
    }
    void ModifierDroitsTousGenresClientMetier(std::uint32_t ANumero,
                                              const TypeDroitsGenreClientMetier& ADroits) override {
        Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.Droits = ADroits; });
    }
    void ModifierConnexionAutorisee(std::uint32_t ANumero, TypeGenreClientMetier AGenre,
                                    bool AAutorise) override {
        Modifier(ANumero,
                 [&](TypeGroupeUtilisateurs& g) { g.ConnexionAutorisee[AGenre] = AAutorise; });
    }
    void ModifierOptionsDeconnexionAutomatique(std::uint32_t ANumero, bool AActive,
                                               std::int32_t ADelai) override {
        Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) {
            g.DeconnexionAuto = AActive;
            g.DelaiDeconnexion = static_cast<std::uint32_t>(std::max(ADelai, 0));
        });
    }
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { vx::essai::Supprimer(B().GroupeUtilisateurs, {&ANumero, 1}); });
    }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                vx::essai::Supprimer(B().GroupeUtilisateurs, {&n, 1});
            });
        });
    }

private:
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger) {
        Executer([&] { ModifierArticle(B().GroupeUtilisateurs, ANumero, AChanger); });
    }
};

// --- IServiceAffectationUtilisateur ---------------------------------------------------

class TServiceAffectationUtilisateurEssai
    : public Implements<TObjetInterfacable, IServiceAffectationUtilisateur>,
      TServiceEssai {
public:
    explicit TServiceAffectationUtilisateurEssai(TBaseUtilisateursEssai& ABase)
        : TServiceEssai(ABase) {}

    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { vx::essai::Supprimer(B().AffectationUtilisateur, {&ANumero, 1}); });
    }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                vx::essai::Supprimer(B().AffectationUtilisateur, {&n, 1});
            });
        });
    }
    // A user has one group per data server: an assignment there changes
    // group, else one is made.
    void AffecterUtilisateurAuGroupe(std::uint32_t AServeur, std::uint32_t AUtilisateur,
                                     std::uint32_t AGroupe, std::uint32_t& ANumero) override {
        Executer([&] { ANumero = Affecter(AServeur, AUtilisateur, AGroupe); });
    }
    void AffecterTableauUtilisateursAuGroupe(std::uint32_t AServeur,
                                             const TypeTableauNumeros& AUtilisateurs,
                                             std::uint32_t AGroupe) override {
        Executer([&] {
            for (std::uint32_t u : AUtilisateurs) Affecter(AServeur, u, AGroupe);
        });
    }
    void RetirerUtilisateurDuGroupe(std::uint32_t AServeur, std::uint32_t AUtilisateur,
                                    std::uint32_t AGroupe) override {
        Executer([&] { Retirer(AServeur, AUtilisateur, AGroupe); });
    }
    void RetirerTableauUtilisateursDuGroupe(std::uint32_t AServeur,
                                            const TypeTableauNumeros& AUtilisateurs,
                                            std::uint32_t AGroupe) override {
        Executer([&] {
            for (std::uint32_t u : AUtilisateurs) Retirer(AServeur, u, AGroupe);
        });
    }

private:
    std::uint32_t Affecter(std::uint32_t AServeur, std::uint32_t AUtilisateur,
                           std::uint32_t AGroupe) {
        TXiAffectationUtilisateur* table = B().AffectationUtilisateur;
        if (const std::uint32_t n = table->GetNumeroAffectation(AServeur, AUtilisateur)) {
            ModifierArticle(table, n, [&](TypeAffectationUtilisateur& a) {
                a.NumeroGroupeUtilisateurs = AGroupe;
            });
            return n;
        }
        return CreerArticle(table, [&](TypeAffectationUtilisateur& a) {
            a.NumeroServeurDonnees = AServeur;
            a.NumeroGroupeUtilisateurs = AGroupe;
            a.NumeroUtilisateur = AUtilisateur;
        });
    }
    void Retirer(std::uint32_t AServeur, std::uint32_t AUtilisateur, std::uint32_t AGroupe) {
        TXiAffectationUtilisateur* table = B().AffectationUtilisateur;
        const std::uint32_t n = table->GetNumeroAffectation(AServeur, AUtilisateur);
        if (!n || table->Contenu(n)->NumeroGroupeUtilisateurs != AGroupe)
            throw Exception(ServicesBaseUtilisateursEssai_RS_AucuneAffectation);
        vx::essai::Supprimer(table, {&n, 1});
    }
};

// --- Families -----------------------------------------------------------------------

class TServiceFamilleBUEssai : public Implements<TObjetInterfacable, IServiceFamilleBU>,
                               TServiceEssai {
public:
    explicit TServiceFamilleBUEssai(TBaseUtilisateursEssai& ABase) : TServiceEssai(ABase) {}

    void Creer(const String& ANom, const TypeGenresFamillesBU& AGenres,
               std::uint32_t& ANumeroCree) override {
        Executer([&] { ANumeroCree = CreerFamille(ANom, NouveauGuid(), AGenres); });
    }
    // The family and its sub-families again, under the GUIDs they had.
    void Recreer(const TypeNomEtGUID& AFamille, const TypeTableauNomEtGUID& ASousFamilles,
                 const TypeGenresFamillesBU& AGenres, std::uint32_t& ANumeroCree) override {
        Executer([&] {
            ANumeroCree = CreerFamille(AFamille.Nom, AFamille.GUID, AGenres);
            for (const TypeNomEtGUID& s : ASousFamilles)
                CreerArticle(B().SousFamilleBU, [&](TypeSousFamilleBU& f) {
                    f.Nom = s.Nom;
                    f.GUID = s.GUID;
                    f.NumeroFamille = ANumeroCree;
                });
        });
    }
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override {
        Executer([&] {
            ModifierArticle(B().FamilleBU, ANumero, [&](TypeFamilleBU& f) { f.Nom = ANom; });
        });
    }
    RefPtr<IResultat> ModifierGenresTableau(const TypeTableauNumeros& ANumeros,
                                            const TypeGenresFamillesBU& AGenres,
                                            TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                ModifierArticle(B().FamilleBU, n,
                                [&](TypeFamilleBU& f) { f.GenresFamilles = AGenres; });
            });
        });
    }
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { SupprimerFamille(ANumero); });
    }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) { SupprimerFamille(n); });
        });
    }

private:
    std::uint32_t CreerFamille(const String& ANom, const TGUID& AGUID,
                               const TypeGenresFamillesBU& AGenres) {
        return CreerArticle(B().FamilleBU, [&](TypeFamilleBU& f) {
            f.Nom = ANom;
            f.GUID = AGUID;
            f.GenresFamilles = AGenres;
        });
    }
    // Its relations and sub-families go with it.
    void SupprimerFamille(std::uint32_t ANumero) {
        TypeFamilleBU famille;
        B().FamilleBU->LireExistant(ANumero, famille);
        const std::vector<std::uint32_t> relations =
            B().RelationFamilleBU->GetNumerosDeFamille(ANumero);
        vx::essai::Supprimer(B().RelationFamilleBU, relations);
        const std::vector<std::uint32_t> sous = B().SousFamilleBU->GetNumerosDeFamille(ANumero);
        vx::essai::Supprimer(B().SousFamilleBU, sous);
        vx::essai::Supprimer(B().FamilleBU, {&ANumero, 1});
    }
};

class TServiceSousFamilleBUEssai : public Implements<TObjetInterfacable, IServiceSousFamilleBU>,
                                   TServiceEssai {
public:
    explicit TServiceSousFamilleBUEssai(TBaseUtilisateursEssai& ABase) : TServiceEssai(ABase) {}

    void Creer(const String& ANom, std::uint32_t AFamille, std::uint32_t& ANumeroCree) override {
        Recreer(ANom, NouveauGuid(), AFamille, ANumeroCree);
    }
    void Recreer(const String& ANom, const TGUID& AGUID, std::uint32_t AFamille,
                 std::uint32_t& ANumeroCree) override {
        Executer([&] {
            ANumeroCree = CreerArticle(B().SousFamilleBU, [&](TypeSousFamilleBU& f) {
                f.Nom = ANom;
                f.GUID = AGUID;
                f.NumeroFamille = AFamille;
            });
        });
    }
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override {
        Executer([&] {
            ModifierArticle(B().SousFamilleBU, ANumero,
                            [&](TypeSousFamilleBU& f) { f.Nom = ANom; });
        });
    }
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { SupprimerSousFamille(ANumero); });
    }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) { SupprimerSousFamille(n); });
        });
    }

private:
    // Its relations go with it.
    void SupprimerSousFamille(std::uint32_t ANumero) {
        TypeSousFamilleBU sous;
        B().SousFamilleBU->LireExistant(ANumero, sous);
        const std::vector<std::uint32_t> relations =
            B().RelationFamilleBU->GetNumerosDeSousFamille(ANumero);
        vx::essai::Supprimer(B().RelationFamilleBU, relations);
        vx::essai::Supprimer(B().SousFamilleBU, {&ANumero, 1});
    }
};

class TServiceRelationFamilleBUEssai
    : public Implements<TObjetInterfacable, IServiceRelationFamilleBU>,
      TServiceEssai {
public:
    explicit TServiceRelationFamilleBUEssai(TBaseUtilisateursEssai& ABase) : TServiceEssai(ABase) {}

    // The relation's family is its sub-family's.
    void Creer(TypeGenreFamilleBU AGenre, std::uint32_t AElement, std::uint32_t ASousFamille,
               std::uint32_t& ANumeroCree) override {
        Executer([&] {
            TypeSousFamilleBU sous;
            B().SousFamilleBU->LireExistant(ASousFamille, sous);
            ANumeroCree = CreerArticle(B().RelationFamilleBU, [&](TypeRelationFamilleBU& r) {
                r.GenreElement = AGenre;
                r.NumeroElement = AElement;
                r.NumeroFamille = sous.NumeroFamille;
                r.NumeroSousFamille = ASousFamille;
            });
        });
    }
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { vx::essai::Supprimer(B().RelationFamilleBU, {&ANumero, 1}); });
    }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                vx::essai::Supprimer(B().RelationFamilleBU, {&n, 1});
            });
        });
    }
};

// --- Places -------------------------------------------------------------------------

class TServicePaysBUEssai : public Implements<TObjetInterfacable, IServicePaysBU>, TServiceEssai {
public:
    explicit TServicePaysBUEssai(TBaseUtilisateursEssai& ABase) : TServiceEssai(ABase) {}

    void Creer(const String& ANom, const String& ANationalite, const String& ACode,
               std::uint32_t& ANumeroCree) override {
        Executer([&] {
            ANumeroCree = CreerArticle(B().PaysBU, [&](TypePaysBU& p) {
                p.Nom = ANom;
                p.Nationalite = ANationalite;
                p.Code = ACode;
            });
        });
    }
    void ModifierNom(std::uint32_t ANumero, const String& A) override {
        Modifier(ANumero, [&](TypePaysBU& p) { p.Nom = A; });
    }
    void ModifierNationalite(std::uint32_t ANumero, const String& A) override {
        Modifier(ANumero, [&](TypePaysBU& p) { p.Nationalite = A; });
    }
    void ModifierCode(std::uint32_t ANumero, const String& A) override {
        Modifier(ANumero, [&](TypePaysBU& p) { p.Code = A; });
    }
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { vx::essai::Supprimer(B().PaysBU, {&ANumero, 1}); });
    }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                vx::essai::Supprimer(B().PaysBU, {&n, 1});
            });
        });
    }

private:
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger) {
        Executer([&] { ModifierArticle(B().PaysBU, ANumero, AChanger); });
    }
};

// A table of places with a name alone (regions, towns).
template <class I, class T>
class TServiceLieuEssai : public Implements<TObjetInterfacable, I>, TServiceEssai {
public:
    TServiceLieuEssai(TBaseUtilisateursEssai& ABase, TXiClientServeur<T>* ATable)
        : TServiceEssai(ABase), FTable(ATable) {}

    void Creer(const String& ANom, std::uint32_t& ANumeroCree) override {
        Executer([&] { ANumeroCree = CreerArticle(FTable, [&](T& l) { l.Nom = ANom; }); });
    }
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override {
        Executer([&] { ModifierArticle(FTable, ANumero, [&](T& l) { l.Nom = ANom; }); });
    }
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { vx::essai::Supprimer(FTable, {&ANumero, 1}); });
    }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                vx::essai::Supprimer(FTable, {&n, 1});
            });
        });
    }

private:
    TXiClientServeur<T>* FTable;
};

// --- IServiceIdSourceIdentifiant ------------------------------------------------------

class TServiceIdSourceIdentifiantEssai
    : public Implements<TObjetInterfacable, IServiceIdSourceIdentifiant>,
      TServiceEssai {
public:
    explicit TServiceIdSourceIdentifiantEssai(TBaseUtilisateursEssai& ABase)
        : TServiceEssai(ABase) {}

    void Creer(std::uint32_t AUtilisateur, TypeSrcIdentifiant ASource,
               const TypeLoginChiffreV2& AIdentifiant, std::uint32_t& ANumeroCree) override {
        Executer([&] {
            ANumeroCree = CreerArticle(B().IdSourceIdentifiant, [&](TypeIdSourceIdentifiant& i) {
                i.NumeroUtilisateur = AUtilisateur;
                i.SourceIdentifiant = ASource;
                i.Identifiant = TypeLoginChiffre(AIdentifiant);
            });
        });
    }
    // The user's entry of that source; "Article inexistant" when none.
    void Modifier(std::uint32_t AUtilisateur, TypeSrcIdentifiant ASource,
                  const TypeLoginChiffreV2& AIdentifiant) override {
        Executer([&] {
            const std::uint32_t n =
                B().IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(AUtilisateur, ASource);
            ModifierArticle(B().IdSourceIdentifiant, n, [&](TypeIdSourceIdentifiant& i) {
                i.Identifiant = TypeLoginChiffre(AIdentifiant);
            });
        });
    }
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { vx::essai::Supprimer(B().IdSourceIdentifiant, {&ANumero, 1}); });
    }
    // A user without an entry of that source has nothing to lose.
    RefPtr<IResultat> SupprimerIDSourceIdentifiantDesUtilisateurs(
        const TypeTableauNumeros& AUtilisateurs, TypeSrcIdentifiant ASource,
        TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(AUtilisateurs, AOption, [&](std::uint32_t u) {
                if (std::uint32_t n =
                        B().IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(u, ASource))
                    vx::essai::Supprimer(B().IdSourceIdentifiant, {&n, 1});
            });
        });
    }
};

// --- Servers ------------------------------------------------------------------------

class TServiceServeurDonneesEssai : public Implements<TObjetInterfacable, IServiceServeurDonnees>,
                                    TServiceEssai {
public:
    explicit TServiceServeurDonneesEssai(TBaseUtilisateursEssai& ABase) : TServiceEssai(ABase) {}

    // The double has no administration server to become.
    void Creer(const String& ANomSysteme, bool, std::uint32_t& ANumeroCree) override {
        Executer([&] { ANumeroCree = CreerServeur(NouveauGuidTexte(), ANomSysteme); });
    }
    void CreerSansNom(std::uint32_t& ANumeroCree) override {
        Executer([&] { ANumeroCree = CreerServeur(NouveauGuidTexte(), {}); });
    }
    void CreerAvecGUID(const String& AGUID, std::uint32_t& ANumeroCree) override {
        Executer([&] { ANumeroCree = CreerServeur(AGUID, {}); });
    }
    // A copy under a new GUID, named "Copie de " and the model's system
    // name; with its users, each in the group he has on the model.
    void Dupliquer(std::uint32_t ANumero, bool ARecupererUtilisateurs,
                   std::uint32_t& ANumeroCree) override {
        Executer([&] {
            TypeServeurDonnees s;
            B().ServeurDonnees->LireExistant(ANumero, s);
            s.Ident = 0;
            s.GUID = NouveauGuidTexte();
            s.NomSysteme = u"Copie de " + s.NomSysteme;
            s.NomPublie.clear();
            ANumeroCree = B().ServeurDonnees->CreerArticleCS(s);
            if (!ARecupererUtilisateurs) return;
            for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles()) {
                TypeAffectationUtilisateur affectation = *B().AffectationUtilisateur->Contenu(a);
                if (affectation.NumeroServeurDonnees != ANumero) continue;
                affectation.Ident = 0;
                affectation.NumeroServeurDonnees = ANumeroCree;
                B().AffectationUtilisateur->CreerArticleCS(affectation);
            }
        });
    }
    void ModifierNomSysteme(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.NomSysteme = A; });
    }
    void ModifierNomPublie(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.NomPublie = A; });
    }
    void ModifierAdresseIpEcoute(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdresseIPEcoute = A; });
    }
    void ModifierPortTcpEcoute(std::uint32_t N, std::uint16_t A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpEcoute = A; });
    }
    void ModifierAdresseIpEcouteAdmin(std::uint32_t N, const String& A) override {
        Modifier(N,
                 [&](TypeServeurDonnees& s) { s.ParametresPublication.AdresseIPEcouteAdmin = A; });
    }
    void ModifierPortTcpEcouteAdmin(std::uint32_t N, std::uint16_t A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpAdmin = A; });
    }
    void ModifierAdressesIpLocales(std::uint32_t N, const TypeTableauChaines& A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdressesIPLocale = A; });
    }
    void ModifierNomMachineLocale(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.NomMachineLocal = A; });
    }
    void ModifierAdressePublique(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.AdressePublique = A; });
    }
    void ModifierPortTcpPublic(std::uint32_t N, std::uint16_t A) override {
        Modifier(N, [&](TypeServeurDonnees& s) { s.ParametresPublication.PortTcpPublic = A; });
    }
    // The server is no longer bound to a machine: its local addresses and
    // machine name go.
    void SupprimerAssociationPosteHote(std::uint32_t N) override {
        Modifier(N, [](TypeServeurDonnees& s) {
            s.ParametresPublication.AdressesIPLocale.clear();
            s.ParametresPublication.NomMachineLocal.clear();
        });
    }
    void Supprimer(std::uint32_t N) override { SupprimerTableau({N}); }
    // With their assignments, their users' and their secondary servers.
    void SupprimerTableau(const TypeTableauNumeros& ANumeros) override {
        Executer([&] {
            std::vector<std::uint32_t> affectations, secondaires;
            for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles())
                if (std::ranges::count(
                        ANumeros, B().AffectationUtilisateur->Contenu(a)->NumeroServeurDonnees))
                    affectations.push_back(a);
            for (std::uint32_t s : B().ServeurSecondaire->GetNumerosArticles())
                if (std::ranges::count(ANumeros,
                                       B().ServeurSecondaire->Contenu(s)->NumeroServeurDonnees))
                    secondaires.push_back(s);
            vx::essai::Supprimer(B().AffectationUtilisateur, affectations);
            vx::essai::Supprimer(B().ServeurSecondaire, secondaires);
            vx::essai::Supprimer(B().ServeurDonnees, ANumeros);
        });
    }
    // Each user of the model is assigned, on the server, to his group there.
    void AppliquerUnModele(std::uint32_t AServeur, std::uint32_t AModele) override {
        Executer([&] {
            TypeServeurDonnees s;
            B().ServeurDonnees->LireExistant(AServeur, s);
            TypeModeleServeurDonnees m;
            B().ModeleServeurDonnees->LireExistant(AModele, m);
            for (std::uint32_t n : B().ModeleAffectationUtilisateur->GetNumerosDeModele(AModele)) {
                const TypeModeleAffectationUtilisateur& e =
                    *B().ModeleAffectationUtilisateur->Contenu(n);
                const std::uint32_t existante =
                    B().AffectationUtilisateur->GetNumeroAffectation(AServeur, e.NumeroUtilisateur);
                if (existante)
                    ModifierArticle(B().AffectationUtilisateur, existante,
                                    [&](TypeAffectationUtilisateur& a) {
                                        a.NumeroGroupeUtilisateurs = e.NumeroGroupeUtilisateurs;
                                    });
                else
                    CreerArticle(B().AffectationUtilisateur, [&](TypeAffectationUtilisateur& a) {
                        a.NumeroServeurDonnees = AServeur;
                        a.NumeroGroupeUtilisateurs = e.NumeroGroupeUtilisateurs;
                        a.NumeroUtilisateur = e.NumeroUtilisateur;
                    });
            }
        });
    }

private:
    std::uint32_t CreerServeur(const String& AGUID, const String& ANomSysteme) {
        return CreerArticle(B().ServeurDonnees, [&](TypeServeurDonnees& s) {
            s.GUID = AGUID;
            s.NomSysteme = ANomSysteme;
        });
    }
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger) {
        Executer([&] { ModifierArticle(B().ServeurDonnees, ANumero, AChanger); });
    }
};

class TServiceServeurSecondaireEssai
    : public Implements<TObjetInterfacable, IServiceServeurSecondaire>,
      TServiceEssai {
public:
    explicit TServiceServeurSecondaireEssai(TBaseUtilisateursEssai& ABase) : TServiceEssai(ABase) {}

    void Creer(std::uint32_t AServeur, TypeGenreServeurSecondaire AGenre, const String& ANomPublie,
               const String& ARacine, std::uint32_t& ANumeroCree) override {
        CreerAvecGUID(AServeur, NouveauGuidTexte(), AGenre, ANomPublie, ARacine, ANumeroCree);
    }
    void CreerAvecGUID(std::uint32_t AServeur, const String& AGUID,
                       TypeGenreServeurSecondaire AGenre, const String& ANomPublie,
                       const String& ARacine, std::uint32_t& ANumeroCree) override {
        Executer([&] {
            ANumeroCree = CreerArticle(B().ServeurSecondaire, [&](TypeServeurSecondaire& s) {
                s.GUID = AGUID;
                s.NomPublie = ANomPublie;
                s.Genre = AGenre;
                s.NumeroServeurDonnees = AServeur;
                s.ParametresPublication.Racine = ARacine;
            });
        });
    }
    void ModifierNomPublie(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.NomPublie = A; });
    }
    void ModifierAdresseIpEcouteDonnees(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdresseIPEcoute = A; });
    }
    void ModifierPortTcpEcouteDonnees(std::uint32_t N, std::uint16_t A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.PortTcpEcoute = A; });
    }
    void ModifierAdresseIpEcouteAdminDonnees(std::uint32_t N, const String& A) override {
        Modifier(
            N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdresseIPEcouteAdmin = A; });
    }
    void ModifierPortTcpEcouteAdminDonnees(std::uint32_t N, std::uint16_t A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.PortTcpAdmin = A; });
    }
    void ModifierChiffre(std::uint32_t N, bool A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.Chiffre = A; });
    }
    void ModifierRacine(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.Racine = A; });
    }
    void ModifierAdressesIpLocalesDonnees(std::uint32_t N, const TypeTableauChaines& A) override {
        Modifier(N,
                 [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdressesIPLocale = A; });
    }
    void ModifierNomMachineLocaleDonnees(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.NomMachineLocal = A; });
    }
    void ModifierUrlPubliqueDonnees(std::uint32_t N, const String& A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.AdressePublique = A; });
    }
    void ModifierPortTcpPublicDonnees(std::uint32_t N, std::uint16_t A) override {
        Modifier(N, [&](TypeServeurSecondaire& s) { s.ParametresPublication.PortTcpPublic = A; });
    }
    void SupprimerAssociationPosteHote(std::uint32_t N) override {
        Modifier(N, [](TypeServeurSecondaire& s) {
            s.ParametresPublication.AdressesIPLocale.clear();
            s.ParametresPublication.NomMachineLocal.clear();
        });
    }
    void Supprimer(std::uint32_t N) override { SupprimerTableau({N}); }
    void SupprimerTableau(const TypeTableauNumeros& ANumeros) override {
        Executer([&] { vx::essai::Supprimer(B().ServeurSecondaire, ANumeros); });
    }

private:
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger) {
        Executer([&] { ModifierArticle(B().ServeurSecondaire, ANumero, AChanger); });
    }
};

class TServiceModeleServeurDonneesEssai
    : public Implements<TObjetInterfacable, IServiceModeleServeurDonnees>,
      TServiceEssai {
public:
    explicit TServiceModeleServeurDonneesEssai(TBaseUtilisateursEssai& ABase)
        : TServiceEssai(ABase) {}

    void Creer(const String& ANom, std::uint32_t& ANumeroCree) override {
        Executer([&] { ANumeroCree = CreerModele(ANom); });
    }
    // Named after the server's published name, else its system name.
    void CreerDepuisServeurDonnees(std::uint32_t AServeur, std::uint32_t& ANumeroCree) override {
        Executer([&] {
            TypeServeurDonnees s;
            B().ServeurDonnees->LireExistant(AServeur, s);
            ANumeroCree = CreerDepuis(AServeur, s.NomPublie.empty() ? s.NomSysteme : s.NomPublie);
        });
    }
    void CreerDepuisServeurDonneesEtNom(std::uint32_t AServeur, const String& ANom,
                                        std::uint32_t& ANumeroCree) override {
        Executer([&] { ANumeroCree = CreerDepuis(AServeur, ANom); });
    }
    // Its entries go with it.
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] {
            TypeModeleServeurDonnees m;
            B().ModeleServeurDonnees->LireExistant(ANumero, m);
            const std::vector<std::uint32_t> entrees =
                B().ModeleAffectationUtilisateur->GetNumerosDeModele(ANumero);
            vx::essai::Supprimer(B().ModeleAffectationUtilisateur, entrees);
            vx::essai::Supprimer(B().ModeleServeurDonnees, {&ANumero, 1});
        });
    }

private:
    std::uint32_t CreerModele(const String& ANom) {
        return CreerArticle(B().ModeleServeurDonnees,
                            [&](TypeModeleServeurDonnees& m) { m.NomModeleServeurDonnees = ANom; });
    }
    // The model holds the server's assignments.
    std::uint32_t CreerDepuis(std::uint32_t AServeur, const String& ANom) {
        TypeServeurDonnees s;
        B().ServeurDonnees->LireExistant(AServeur, s);
        const std::uint32_t modele = CreerModele(ANom);
        for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles()) {
            const TypeAffectationUtilisateur& affectation = *B().AffectationUtilisateur->Contenu(a);
            if (affectation.NumeroServeurDonnees != AServeur) continue;
            CreerArticle(B().ModeleAffectationUtilisateur,
                         [&](TypeModeleAffectationUtilisateur& e) {
                             e.NumeroModeleServeurDonnees = modele;
                             e.NumeroGroupeUtilisateurs = affectation.NumeroGroupeUtilisateurs;
                             e.NumeroUtilisateur = affectation.NumeroUtilisateur;
                         });
        }
        return modele;
    }
};

// What the import takes and how: ImportBaseUtilisateursEssai.h. Both
// operations merge alike; the recovery also says whether first names are
// needed to tell the file's users apart.
class TServiceImportBaseUtilisateursEssai
    : public Implements<TObjetInterfacable, IServiceImportBaseUtilisateurs>,
      TServiceEssai {
public:
    explicit TServiceImportBaseUtilisateursEssai(TBaseUtilisateursEssai& ABase)
        : TServiceEssai(ABase) {}

    RefPtr<IResultat> RecupererDonnees(const Octets& ABase, const TypeGenresClientMetier& AGenres,
                                       const TypeOptionsRecuperation& AOptions,
                                       std::uint32_t& AGroupesCrees,
                                       std::uint32_t& AGroupesModifies,
                                       std::uint32_t& AUtilisateursCrees,
                                       std::uint32_t& AUtilisateursModifies,
                                       bool& AIdentifierPrenoms) override {
        const TypeBilanImportEssai bilan = Importer(ABase, AGenres, AOptions);
        AGroupesCrees = bilan.GroupesCrees;
        AGroupesModifies = bilan.GroupesModifies;
        AUtilisateursCrees = bilan.UtilisateursCrees;
        AUtilisateursModifies = bilan.UtilisateursModifies;
        AIdentifierPrenoms = bilan.IdentifierPrenoms;
        return bilan.Echecs;
    }
    RefPtr<IResultat> FusionnerDonnees(const Octets& ABase, const TypeGenresClientMetier& AGenres,
                                       const TypeOptionsRecuperation& AOptions,
                                       std::uint32_t& AGroupesCrees,
                                       std::uint32_t& AGroupesModifies,
                                       std::uint32_t& AUtilisateursCrees,
                                       std::uint32_t& AUtilisateursModifies) override {
        bool prenoms = false;
        return RecupererDonnees(ABase, AGenres, AOptions, AGroupesCrees, AGroupesModifies,
                                AUtilisateursCrees, AUtilisateursModifies, prenoms);
    }

private:
    TypeBilanImportEssai Importer(const Octets& AFichier, const TypeGenresClientMetier& AGenres,
                                  const TypeOptionsRecuperation& AOptions) {
        TypeBilanImportEssai bilan;
        Executer([&] { bilan = ImporterBaseUtilisateursEssai(B(), AFichier, AGenres, AOptions); });
        return bilan;
    }
};

RefPtr<IProxyServiceInvocable> ProxyServant(PTypeInfo AType, IInterface* AService) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)), -1, false);
    proxy->SetService(RefPtr<IInterface>(AService));
    return proxy;
}

template <class S, class... A>
void Ajouter(TListeProxiesServicesInvocables& AProxies, PTypeInfo AType, A&&... AArgs) {
    RefPtr<S> service = Creer<S>(std::forward<A>(AArgs)...);
    AProxies.AjouterProxy(ProxyServant(AType, service->CommeInterface()));
}

}  // namespace

PFournisseurChiffreurs FournisseurChiffreursBaseUtilisateursEssai() {
    return PFournisseurChiffreurs(Creer<TFournisseurChiffreursEssai>());
}

void EnregistrerServicesBaseUtilisateursEssai(TListeProxiesServicesInvocables& AProxies,
                                              TBaseUtilisateursEssai& ABase) {
    DeclarerExceptionsSerialisables();
    TBaseXiUTI& b = ABase.Base();
    Ajouter<TServiceUtilisateurEssai>(AProxies, TypeInfo_IServiceUtilisateur(), ABase);
    Ajouter<TServiceGroupeUtilisateursEssai>(AProxies, TypeInfo_IServiceGroupeUtilisateurs(),
                                             ABase);
    Ajouter<TServiceAffectationUtilisateurEssai>(AProxies,
                                                 TypeInfo_IServiceAffectationUtilisateur(), ABase);
    Ajouter<TServiceFamilleBUEssai>(AProxies, TypeInfo_IServiceFamilleBU(), ABase);
    Ajouter<TServiceSousFamilleBUEssai>(AProxies, TypeInfo_IServiceSousFamilleBU(), ABase);
    Ajouter<TServiceRelationFamilleBUEssai>(AProxies, TypeInfo_IServiceRelationFamilleBU(), ABase);
    Ajouter<TServicePaysBUEssai>(AProxies, TypeInfo_IServicePaysBU(), ABase);
    Ajouter<TServiceLieuEssai<IServiceRegionBU, TypeRegionBU>>(
        AProxies, TypeInfo_IServiceRegionBU(), ABase,
        static_cast<TXiClientServeur<TypeRegionBU>*>(b.RegionBU));
    Ajouter<TServiceLieuEssai<IServiceVilleBU, TypeVilleBU>>(
        AProxies, TypeInfo_IServiceVilleBU(), ABase,
        static_cast<TXiClientServeur<TypeVilleBU>*>(b.VilleBU));
    Ajouter<TServiceIdSourceIdentifiantEssai>(AProxies, TypeInfo_IServiceIdSourceIdentifiant(),
                                              ABase);
    Ajouter<TServiceServeurDonneesEssai>(AProxies, TypeInfo_IServiceServeurDonnees(), ABase);
    Ajouter<TServiceServeurSecondaireEssai>(AProxies, TypeInfo_IServiceServeurSecondaire(), ABase);
    Ajouter<TServiceModeleServeurDonneesEssai>(AProxies, TypeInfo_IServiceModeleServeurDonnees(),
                                               ABase);
    Ajouter<TServiceImportBaseUtilisateursEssai>(AProxies,
                                                 TypeInfo_IServiceImportBaseUtilisateurs(), ABase);
}

}  // namespace vx::essai
