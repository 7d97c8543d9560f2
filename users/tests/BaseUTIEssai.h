/*
 * Builds an in-memory users database whose tables share one test cipher, and exposes it through an
 * access object whose answer a test can change midway. Each creation verb fills a record with its
 * table's defaults, sets the fields of interest and returns the new article number. Those numbers
 * feed the later verbs, so a user, a data server and a group must exist before Affecter ties them
 * together.
 */
#pragma once
// A users database in memory for the tests of sessions and rights: the
// real base with a test cipher, reached through IGestionBaseUtilisateurs as
// the rights reach it, and verbs that fill its tables.

#include <memory>

#include "database/tests/ChiffreurBaseEssai.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {

// The access to the test's base; SansBase() makes it answer no base, and
// Remplacer another base, as a manager that loaded a new one.
class TGestionBaseEssai : public Implements<TObjetInterfacable, IGestionBaseUtilisateurs> {
public:
    // The base is borrowed, never freed here: the caller keeps it alive as long as GetBaseUTI can
    // be called.
    explicit TGestionBaseEssai(TBaseXiUTI* ABase) : FBase(ABase) {}
    void SansBase() { FBase = nullptr; }
    void Remplacer(TBaseXiUTI* ABase) { FBase = ABase; }

    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return FBase; }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }

private:
    TBaseXiUTI* FBase;
};

class TBaseUTIEssai {
public:
    // The member initialisers have run by now, so Base exists; the cipher is in place before a
    // verb can store an article.
    TBaseUTIEssai() {
        const PChiffreurBase chiffreur = Creer<TChiffreurBaseEssai>();
        for (std::int32_t i = 0; i < Base->GetNombreTables(); ++i)
            Base->GetTableParRang(i)->SetChiffreurBase(chiffreur);
    }

    std::uint32_t CreerUtilisateur(const String& ANom, const String& ALogin,
                                   TypeFonctionsUtilisateur AFonctions = {FU_UtilisateurBase}) {
        TypeUtilisateur u;
        Base->Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = ANom;
        u.Prenom = ANom.empty() ? String() : u"Jean";
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
        u.FonctionsUtilisateur = AFonctions;
        return Base->Utilisateur->CreerArticleCS(u);
    }
    std::uint32_t IdentDe(std::uint32_t AUtilisateur) const {
        TypeUtilisateur u;
        Base->Utilisateur->LireExistant(AUtilisateur, u);
        return u.Ident;
    }
    std::uint32_t CreerGroupe(const String& ANom, TypeGenreAutorisation AAutorisations,
                              Octets ADroits = {}) {
        TypeGroupeUtilisateurs g;
        Base->GroupeUtilisateurs->RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        g.Droits[GCM_KLX] = std::move(ADroits);
        return Base->GroupeUtilisateurs->CreerArticleCS(g);
    }
    std::uint32_t CreerServeurDonnees(const String& ANomSysteme) {
        TypeServeurDonnees s;
        Base->ServeurDonnees->RemplirValeursParDefaut(s);
        // The GUID is derived from the name, u"Web" giving u"{Web}", so distinct names give
        // distinct GUIDs.
        s.GUID = u"{" + ANomSysteme + u"}";
        s.NomSysteme = ANomSysteme;
        return Base->ServeurDonnees->CreerArticleCS(s);
    }
    // The three numbers have the same type, so the compiler will not notice a swap: user, server,
    // then group.
    std::uint32_t Affecter(std::uint32_t AUtilisateur, std::uint32_t AServeur,
                           std::uint32_t AGroupe) {
        TypeAffectationUtilisateur a;
        Base->AffectationUtilisateur->RemplirValeursParDefaut(a);
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroServeurDonnees = AServeur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        return Base->AffectationUtilisateur->CreerArticleCS(a);
    }

    RefPtr<IGestionIcu> Icu{Creer<TGestionIcu>()};
    std::unique_ptr<TBaseXiUTI> Base{CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2)};
    // Must stay declared after Base, whose pointer it reads; members are destroyed in reverse, so
    // this reference is released before the base goes.
    RefPtr<TGestionBaseEssai> Gestion{Creer<TGestionBaseEssai>(Base.get())};
};

}  // namespace vx::tests
