#pragma once
// What the client/server table and table-base tests share: four small
// tables (parents, children that reference them, a tree of nodes that
// references itself, notes that reference a parent or a child by kind and
// ident), records made in one line, and a delegate that notes its calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/clientserveur/AssocParGenreValeurEtTable.h"
#include "database/clientserveur/XiClientServeur.h"
#include "database/tests/BaseTest.vxd.h"

namespace vx::tests {

using TXiParents = TXiClientServeur<TypeParentTest>;
using TXiEnfants = TXiClientServeur<TypeEnfantTest>;
using TXiNoeuds = TXiClientServeur<TypeNoeudTest>;
using TXiNotes = TXiClientServeur<TypeNoteTest>;

inline TypeParentTest Parent(String ANom) {
    TypeParentTest p;
    p.Nom = std::move(ANom);
    return p;
}
inline TypeEnfantTest Enfant(std::uint32_t AParent, String ANom = u"e") {
    TypeEnfantTest e;
    e.Parent = AParent;
    e.Nom = std::move(ANom);
    return e;
}
inline TypeNoeudTest Noeud(std::uint32_t APere) {
    TypeNoeudTest n;
    n.Pere = APere;
    return n;
}
inline TypeNoteTest Note(TypeGenreCibleTest AGenre, std::uint32_t AIdentCible) {
    TypeNoteTest n;
    n.Genre = AGenre;
    n.Cible = AIdentCible;
    return n;
}

// The four tables with their references, freed with the object.
class TTablesReferencees {
public:
    TTablesReferencees()
        : Parents(Creer<TXiParents>()),
          Enfants(Creer<TXiEnfants>()),
          Noeuds(Creer<TXiNoeuds>()),
          Notes(Creer<TXiNotes>()) {
        Associations.Associer(gcParent, Parents);
        Associations.Associer(gcEnfant, Enfants);
        Notes->SetAssociations(&Associations);
        Enfants->DeclarerReferences(u"Parent", Parents, false);
        Noeuds->DeclarerReferences(u"Pere", Noeuds, true);
        Notes->DeclarerReferencesParGenre(TypeInfoDe<TypeGenreCibleTest>(), true, u"Cible",
                                          u"Genre", false);
    }
    ~TTablesReferencees() {
        Notes->Detruire();
        Noeuds->Detruire();
        Enfants->Detruire();
        Parents->Detruire();
    }
    TTablesReferencees(const TTablesReferencees&) = delete;
    TTablesReferencees& operator=(const TTablesReferencees&) = delete;

    TAssocParGenreValeurEtTable Associations;
    TXiParents* Parents;
    TXiEnfants* Enfants;
    TXiNoeuds* Noeuds;
    TXiNotes* Notes;
};

// A delegate that writes its calls down ("creer", "modifier 3",
// "supprimer 1 2") and answers creations with number 77.
class TPersistanceNotee : public Implements<TObjetInterfacable, IPersistanceXi> {
public:
    TPersistanceNotee() : Implements(true) {}

    std::uint32_t Creer(void*) override {
        Journal.push_back("creer");
        return 77;
    }
    void Modifier(std::uint32_t ANumero, void*) override {
        Journal.push_back("modifier " + std::to_string(ANumero));
    }
    void Supprimer(std::span<const std::uint32_t> ANumeros) override {
        std::string ligne = "supprimer";
        for (std::uint32_t n : ANumeros) ligne += " " + std::to_string(n);
        Journal.push_back(ligne);
    }
    String GetNom() override { return u"ENFANTS"; }

    std::vector<std::string> Journal;
};

}  // namespace vx::tests
