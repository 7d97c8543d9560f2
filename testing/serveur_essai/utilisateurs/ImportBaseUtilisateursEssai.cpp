/*
 * Merges the groups and users of a serialised base into the server's base and reports what
 * changed. TFichierLu first decodes the bytes into a temporary base; if that reports errors, the
 * answer carries them and the merge does not start. Otherwise TImport walks the groups, then the
 * users, matching each with an existing record. Each article runs inside Tenter, so one refusal
 * does not stop the rest. The Reprendre functions copy fields and tell whether anything differed,
 * which decides if an update is written and counted.
 */
#include "testing/serveur_essai/utilisateurs/ImportBaseUtilisateursEssai.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Encodage.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"
#include "users/fichier/InstanciateursNetTablesUTI.h"
#include "users/tests/PersonnalisationUTIEssai.h"

namespace vx::essai {

namespace {

// A users database read from the bytes of its file; the engine goes
// first, it holds the base.
class TFichierLu {
public:
    // The engine gets its product, table factory and version before the read, which comes last in
    // the constructor. Errors the read reports without throwing are left in Erreurs for the caller
    // to test.
    explicit TFichierLu(const Octets& AFichier)
        : FMoteur(Creer<TNetBaseUTI>(
              5, FBase.get(),
              RefPtr<IPersonnalisationNetBase>(Creer<tests::TPersonnalisationUTI>()), nullptr)) {
        FMoteur->DefinirVersionEtProduits(kProduitBaseUtilisateursEssai, 0, 0);
        FMoteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
        FMoteur->SetVersion(FMoteur->GetVersionLogiciel(), true);
        auto source = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(),
                                                     std::make_unique<TBytesStream>(AFichier));
        FMoteur->LireBaseDepuisStream(Erreurs, source.get(), nullptr, nullptr, 0x1, {}, nullptr);
    }
    ~TFichierLu() { FMoteur.reset(); }
    TFichierLu(const TFichierLu&) = delete;
    TFichierLu& operator=(const TFichierLu&) = delete;

    TBaseXiUTI& Base() const { return *FBase; }
    RefPtr<IResultat> Erreurs;

private:
    // Must stay declared before FMoteur, whose initialiser takes this pointer.
    std::unique_ptr<TBaseXiUTI> FBase = tests::CreerBaseXiUTIEssai();
    RefPtr<TNetBaseUTI> FMoteur;
};

// ACible takes AValeur; True when it changed.
template <class V>
bool Reprendre(V& ACible, const V& AValeur) {
    if (ACible == AValeur) return false;
    ACible = AValeur;
    return true;
}
// Chosen over the template for enciphered passwords, so that they are compared through
// MemeValeurQue rather than ==.
bool Reprendre(TypeMotDePasseChiffre& ACible, const TypeMotDePasseChiffre& AValeur) {
    if (ACible.MemeValeurQue(AValeur)) return false;
    ACible = AValeur;
    return true;
}

bool ReprendreGroupe(TypeGroupeUtilisateurs& ACible, const TypeGroupeUtilisateurs& ASource,
                     const TypeGenresClientMetier& AGenres) {
    bool change = Reprendre(ACible.Autorisations, ASource.Autorisations);
    // The |= evaluates its right side even when change is already true. With a short-circuiting
    // ||, the fields after the first difference would not be copied.
    change |= Reprendre(ACible.DeconnexionAuto, ASource.DeconnexionAuto);
    change |= Reprendre(ACible.DelaiDeconnexion, ASource.DelaiDeconnexion);
    // A kind absent from AGenres keeps the target's values: with GCM_KLX alone, the
    // GCM_ROREVAREDAZ connection right and rights stay as they were.
    for (const TypeGenreClientMetier genre : {GCM_KLX, GCM_ROREVAREDAZ}) {
        if (!AGenres.Contient(genre)) continue;
        change |= Reprendre(ACible.ConnexionAutorisee[genre], ASource.ConnexionAutorisee[genre]);
        change |= Reprendre(ACible.Droits[genre], ASource.Droits[genre]);
    }
    return change;
}

// The login is not copied: an existing user was found by it, and ImporterUtilisateur sets it on a
// new one beforehand.
bool ReprendreUtilisateur(TypeUtilisateur& ACible, const TypeUtilisateur& ASource) {
    bool change = Reprendre(ACible.Civilite, ASource.Civilite);
    change |= Reprendre(ACible.Nom, ASource.Nom);
    change |= Reprendre(ACible.Prenom, ASource.Prenom);
    change |= Reprendre(ACible.FonctionsUtilisateur, ASource.FonctionsUtilisateur);
    change |= Reprendre(ACible.CaracteristiquesUtilisateur, ASource.CaracteristiquesUtilisateur);
    // The secret is taken field by field, since assigning it whole would replace the login and
    // hide which part differed.
    TypeSecretAuthentification& cible = ACible.SecretAuthentification;
    const TypeSecretAuthentification& source = ASource.SecretAuthentification;
    change |= Reprendre(cible.StatutMDP_, source.StatutMDP_);
    change |= Reprendre(cible.EmpreinteNumerique_, source.EmpreinteNumerique_);
    change |= Reprendre(cible.Alea_, source.Alea_);
    change |= Reprendre(cible.DateModif_, source.DateModif_);
    change |= Reprendre(cible.MotDePasseInitial_, source.MotDePasseInitial_);
    return change;
}

class TImport {
public:
    // Keeps references to its arguments, which must therefore outlive Executer.
    TImport(TBaseXiUTI& ABase, const TBaseXiUTI& AFichier, const TypeGenresClientMetier& AGenres,
            const TypeOptionsRecuperation& AOptions)
        : FBase(ABase), FFichier(AFichier), FGenres(AGenres), FOptions(AOptions) {}

    TypeBilanImportEssai Executer() {
        for (const TArticle<TypeGroupeUtilisateurs>* groupe :
             FFichier.GroupeUtilisateurs->GetEnumerator())
            Tenter([&] { ImporterGroupe(groupe->FContenu); });
        std::vector<const TypeUtilisateur*> lus;
        for (const TArticle<TypeUtilisateur>* utilisateur : FFichier.Utilisateur->GetEnumerator()) {
            if (FFichier.Utilisateur->EstUtilisateurInitial(utilisateur->FNumero)) continue;
            // Recorded before the orphan test, so a user left out as an orphan still counts when
            // looking for shared surnames. The pointers refer to records of the file's base, which
            // is const here.
            lus.push_back(&utilisateur->FContenu);
            const bool orphelin =
                FFichier.AffectationUtilisateur->UtilisateurAffecte(utilisateur->FNumero) == 0;
            if (orphelin && !FOptions.Contient(OR_UtilisateurOrphelin)) continue;
            Tenter([&] { ImporterUtilisateur(utilisateur->FContenu); });
        }
        // Two users of one surname (case aside) are told apart by their first
        // names: sorted by surname, such users stand side by side.
        const auto comparer = [](const TypeUtilisateur* A, const TypeUtilisateur* B) {
            return ComparerSelonLocale(A->Nom, B->Nom, {TOptionComparaison::ocIgnorerCasse});
        };
        // "Martin", "durand", "Durand" becomes the two Durands followed by Martin, so comparing
        // neighbours is enough to find a shared surname. Sorting and search must use the same
        // comparison.
        std::sort(lus.begin(), lus.end(), [&](const TypeUtilisateur* A, const TypeUtilisateur* B) {
            return comparer(A, B) < 0;
        });
        FBilan.IdentifierPrenoms =
            std::adjacent_find(lus.begin(), lus.end(),
                               [&](const TypeUtilisateur* A, const TypeUtilisateur* B) {
                                   return comparer(A, B) == 0;
                               }) != lus.end();
        return FBilan;
    }

private:
    void ImporterGroupe(const TypeGroupeUtilisateurs& ASource) {
        TXiGroupeUtilisateurs* groupes = FBase.GroupeUtilisateurs;
        TypeGroupeUtilisateurs g;
        // Number 0 means no group has this name. An existing group without OR_MettreAJour is
        // passed over silently, without falling through to creation.
        if (const std::uint32_t n = groupes->GetNumeroDeNom(ASource.Nom)) {
            if (!FOptions.Contient(OR_MettreAJour)) return;
            // Starts from the stored record, so fields the file does not bring keep their values
            // when it is written back.
            groupes->LireExistant(n, g);
            if (!ReprendreGroupe(g, ASource, FGenres)) return;
            groupes->ModifierArticleCS(n, g);
            // Counted after the table has accepted the change: a refusal throws first and leaves
            // the counter alone.
            ++FBilan.GroupesModifies;
        } else if (FOptions.Contient(OR_Creer)) {
            groupes->RemplirValeursParDefaut(g);
            g.Nom = ASource.Nom;
            // The result is ignored because a missing group is created even when it equals the
            // defaults.
            ReprendreGroupe(g, ASource, FGenres);
            groupes->CreerArticleCS(g);
            ++FBilan.GroupesCrees;
        }
    }
    void ImporterUtilisateur(const TypeUtilisateur& ASource) {
        TXiUtilisateur* utilisateurs = FBase.Utilisateur;
        TypeUtilisateur u;
        const TypeLoginChiffre& login = ASource.SecretAuthentification.Login;
        if (const std::uint32_t n = utilisateurs->GetNumeroDeLogin(login)) {
            if (!FOptions.Contient(OR_MettreAJour)) return;
            utilisateurs->LireExistant(n, u);
            // An identical user is neither written nor counted.
            if (!ReprendreUtilisateur(u, ASource)) return;
            utilisateurs->ModifierArticleCS(n, u);
            ++FBilan.UtilisateursModifies;
        } else if (FOptions.Contient(OR_Creer)) {
            utilisateurs->RemplirValeursParDefaut(u);
            // Defaults come first, then the login, then the copied fields; filling the defaults
            // later would undo the others.
            u.SecretAuthentification.Login = login;
            ReprendreUtilisateur(u, ASource);
            utilisateurs->CreerArticleCS(u);
            ++FBilan.UtilisateursCrees;
        }
    }
    // A refusal leaves that article out and is answered.
    template <class F>
    void Tenter(F AOperation) {
        try {
            AOperation();
        } catch (const Exception& e) {
            // The heading error is made at the first refusal only: two refusals give one heading
            // with two causes, and none leaves Echecs null.
            if (!FBilan.Echecs)
                FBilan.Echecs = RefPtr<IResultat>(Creer<TErreur>(
                    ChargerChaineRessource(ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur)));
            FBilan.Echecs->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(e.Message())).get());
        }
    }

    TBaseXiUTI& FBase;
    const TBaseXiUTI& FFichier;
    const TypeGenresClientMetier& FGenres;
    const TypeOptionsRecuperation& FOptions;
    TypeBilanImportEssai FBilan;
};

}  // namespace

TypeBilanImportEssai ImporterBaseUtilisateursEssai(TBaseXiUTI& ABase, const Octets& AFichier,
                                                   const TypeGenresClientMetier& AGenres,
                                                   const TypeOptionsRecuperation& AOptions) {
    const TFichierLu fichier(AFichier);
    // A reading that ends in error returns zero counts along with the reader's errors.
    if (fichier.Erreurs && fichier.Erreurs->EstErreur()) {
        TypeBilanImportEssai bilan;
        bilan.Echecs = fichier.Erreurs;
        return bilan;
    }
    return TImport(ABase, fichier.Base(), AGenres, AOptions).Executer();
}

}  // namespace vx::essai
