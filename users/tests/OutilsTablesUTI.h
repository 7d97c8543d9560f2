#pragma once
// What the tests of the users-database tables share: the ICU collation of
// the application installed for the test (so keys compare as the console
// compares them), a base cipher, and the tables of the users database
// wired to one another as the base wires them.

#include <gtest/gtest.h>

#include "application/localisation/GestionIcu.h"
#include "database/clientserveur/AssocParGenreValeurEtTable.h"
#include "database/clientserveur/ExceptionsXiCS.h"
#include "database/clientserveur/XiClientServeur.h"
#include "database/tests/ChiffreurBaseEssai.h"
#include "testing/VerificationExceptions.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/tables/TableUTI_AffectationUtilisateur.h"
#include "users/tables/TableUTI_CibleNotificationApplicative.h"
#include "users/tables/TableUTI_CompteExpediteur.h"
#include "users/tables/TableUTI_ContexteNotificationApplicative.h"
#include "users/tables/TableUTI_FamilleBU.h"
#include "users/tables/TableUTI_InformationsExpediteur.h"
#include "users/tables/TableUTI_NotificationApplicative.h"
#include "users/tables/TableUTI_RelationFamilleBU.h"
#include "users/tables/TableUTI_SousFamilleBU.h"
#include "users/tables/TableUTI_Utilisateur.h"
#include "users/tables/TableUTI_UtilisateurServeurDonnees.h"

namespace vx::tests {

class TestTablesUTI : public ::testing::Test {
protected:
    RefPtr<IGestionIcu> FIcu{Creer<TGestionIcu>()};
};

// The messages of the client/server tables' refusals.
inline const String kCreationImpossible = u"Erreur : création de l'article impossible";
inline const String kModificationImpossible = u"Erreur : modification de l'article impossible";
inline const String kErreurReferencement = u"Erreur de référencement";

// Deleting the record ANumero of ATable is refused: other records point
// to it.
template <class TTable>
void AttendreSuppressionRefusee(const TTable& ATable, std::uint32_t ANumero) {
    AttendreErreur<EExceptionReferencementArticleSurSuppression>(
        [&] {
            ATable->SupprimerArticlesCS({&ANumero, 1});
        },
        u"Tentative de suppression d'un article référencé");
}

// The names of a record's described fields, in order.
inline std::vector<String> NomsChamps(PTypeInfo AType) {
    std::vector<String> r;
    for (const TChampEnregistrement& c : AType->Champs) r.push_back(c.Nom);
    return r;
}

// Frees an object made with Creer (a table, a query object) when it goes.
template <class T>
class TObjetTenu {
public:
    template <class... A>
    explicit TObjetTenu(A&&... AArgs) : FTable(Creer<T>(std::forward<A>(AArgs)...)) {}
    ~TObjetTenu() { FTable->Detruire(); }
    TObjetTenu(const TObjetTenu&) = delete;
    TObjetTenu& operator=(const TObjetTenu&) = delete;
    T* operator->() const { return FTable; }
    T& operator*() const { return *FTable; }
    T* get() const { return FTable; }

private:
    T* FTable;
};

// The tables of the users database that the users table and the tables
// pointing to users need, made with the tables they point to, given one
// cipher and the associations of the kinds with their tables, then their
// references declared: what the users-database object does.
class TTablesUTIEssai {
public:
    TTablesUTIEssai() {
        Associations.Associer(GFBU_Utilisateur, Utilisateurs.get());
        Associations.Associer(GFBU_GroupeUtilisateurs, Groupes.get());
        Associations.Associer(GU_BaseUti, Utilisateurs.get());
        Associations.Associer(GU_ServeurDonnees, UtilisateursServeursDonnees.get());
        Associations.Associer(GContexteNotif_Utilisateur, Utilisateurs.get());
        const PChiffreurBase chiffreur = Creer<TChiffreurBaseEssai>();
        std::int32_t rang = 0;
        for (TXiClientServeur_* table : Tables()) {
            table->SetAssociations(&Associations);
            table->SetChiffreurBase(chiffreur);
        }
        for (TXiClientServeur_* table : Tables()) table->FinDeclarationReferences(rang++);
    }
    TTablesUTIEssai(const TTablesUTIEssai&) = delete;
    TTablesUTIEssai& operator=(const TTablesUTIEssai&) = delete;

    std::vector<TXiClientServeur_*> Tables() const {
        return {Pays.get(),
                Regions.get(),
                Villes.get(),
                Utilisateurs.get(),
                Groupes.get(),
                ServeursDonnees.get(),
                UtilisateursServeursDonnees.get(),
                Familles.get(),
                SousFamilles.get(),
                Relations.get(),
                Affectations.get(),
                ComptesExpediteurs.get(),
                InformationsExpediteur.get(),
                Notifications.get(),
                Cibles.get(),
                Contextes.get()};
    }

    // A new user (defaults, then the names and the login given).
    std::uint32_t CreerUtilisateur(const String& ANom, const String& APrenom, const String& ALogin,
                                   TypeFonctionsUtilisateur AFonctions = {FU_UtilisateurBase}) {
        TypeUtilisateur u;
        Utilisateurs->RemplirValeursParDefaut(u);
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
        u.FonctionsUtilisateur = AFonctions;
        return Utilisateurs->CreerArticleCS(u);
    }
    std::uint32_t CreerGroupe(const String& ANom, TypeGenreAutorisation AAutorisations) {
        TypeGroupeUtilisateurs g;
        Groupes->RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        return Groupes->CreerArticleCS(g);
    }
    std::uint32_t CreerServeurDonnees(const String& ANomSysteme) {
        TypeServeurDonnees s;
        ServeursDonnees->RemplirValeursParDefaut(s);
        s.GUID = u"{" + ANomSysteme + u"}";
        s.NomSysteme = ANomSysteme;
        return ServeursDonnees->CreerArticleCS(s);
    }

    // Declared first: the tables hold it.
    TAssocParGenreValeurEtTable Associations;
    TObjetTenu<TXiPaysBU> Pays;
    TObjetTenu<TXiRegionBU> Regions;
    TObjetTenu<TXiVilleBU> Villes;
    TObjetTenu<TXiUtilisateur> Utilisateurs{Pays.get(), Regions.get(), Villes.get()};
    TObjetTenu<TXiGroupeUtilisateurs> Groupes{false};
    TObjetTenu<TXiServeurDonnees> ServeursDonnees;
    TObjetTenu<TXiUtilisateurServeurDonnees> UtilisateursServeursDonnees{ServeursDonnees.get()};
    TObjetTenu<TXiFamilleBU> Familles;
    TObjetTenu<TXiSousFamilleBU> SousFamilles{Familles.get()};
    TObjetTenu<TXiRelationFamilleBU> Relations{Familles.get(), Groupes.get(), SousFamilles.get(),
                                               Utilisateurs.get()};
    TObjetTenu<TXiAffectationUtilisateur> Affectations{Groupes.get(), ServeursDonnees.get(),
                                                       Utilisateurs.get()};
    TObjetTenu<TXiCompteExpediteur> ComptesExpediteurs;
    TObjetTenu<TXiInformationsExpediteur> InformationsExpediteur{
        ComptesExpediteurs.get(), ServeursDonnees.get(), Utilisateurs.get(),
        UtilisateursServeursDonnees.get()};
    TObjetTenu<TXiNotificationApplicative> Notifications;
    TObjetTenu<TXiCibleNotificationApplicative> Cibles{Notifications.get(), Utilisateurs.get()};
    TObjetTenu<TXiContexteNotificationApplicative> Contextes{Notifications.get(),
                                                             Utilisateurs.get()};
};

}  // namespace vx::tests
