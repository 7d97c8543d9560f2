#pragma once
// What the generic table views' tests build on: TVueEssai, a display table
// of TypeLigneEssai rows bound to every role by name, ordered on column 0
// by name and column 1 by the computed value, with a default order by
// reference; it counts its completions, hides the rows named Masque and
// notes its deployment notices. Noms() reads the displayed rows as they
// stand (no refresh).
//
//   TVueEssai vue;
//   vue.AjouterLigne(u"Beta", 2);
//   vue.SetColonnesTri(std::vector<std::int32_t>{0}, true);
//   vue.MajVisibilitesEtTri();
//   EXPECT_EQ(vue.Noms(), (std::vector<String>{u"Alpha", u"Beta"}));

#include <cstdint>
#include <string>
#include <vector>

#include "ui/selection/tables/VXTableAff.h"
#include "ui/selection/tests/TableAffEssai.vxd.h"

namespace vx::tests {

class TVueEssai : public TTableAff<TypeLigneEssai> {
public:
    // Every role bound, and the selectable-filter given.
    explicit TVueEssai(TypeFiltre AFiltre = {})
        : TTableAff(u"FValeurTri", u"FVisible", u"FParent", u"FDeployable", u"FDeploye",
                    {u"NumeroRef"}, std::move(AFiltre)) {}

    // A visible row, deployed, shown as its reference; its number.
    std::uint32_t AjouterLigne(const String& ANom, std::uint32_t ARef, std::uint32_t AParent = 0,
                               bool ADeployable = false) {
        TypeLigneEssai ligne;
        ligne.Nom = ANom;
        ligne.NumeroRef = ARef;
        ligne.FParent = AParent;
        ligne.FDeployable = ADeployable;
        ligne.FDeploye = true;
        ligne.FVisible = true;
        return XiAff()->Ajouter(ligne);
    }
    String NomDeLigne(std::int32_t ARow) {
        return GetContenuDeLigne(ARow, std::vector<std::int32_t>{}).Nom;
    }
    // The references of the displayed rows, in display order.
    std::vector<std::uint32_t> Refs() const {
        std::vector<std::uint32_t> refs;
        for (std::int32_t r = 0; LigneEnNumero(r) != 0; ++r)
            refs.push_back(XiAff()->LireExistant(LigneEnNumero(r)).NumeroRef);
        return refs;
    }
    std::vector<String> Noms() const {
        std::vector<String> noms;
        for (std::int32_t r = 0; LigneEnNumero(r) != 0; ++r)
            noms.push_back(XiAff()->LireExistant(LigneEnNumero(r)).Nom);
        return noms;
    }

    int ComparerArticles(const TypeLigneEssai& A, const TypeLigneEssai& B,
                         std::int32_t ACol) override {
        switch (ACol) {
            case 0:  // the initial only
                return Initiale(A) < Initiale(B) ? -1 : Initiale(A) > Initiale(B) ? 1 : 0;
            case 1:
                return A.Calcule < B.Calcule ? -1 : A.Calcule > B.Calcule ? 1 : 0;
            case -1:
                return A.NumeroRef < B.NumeroRef ? -1 : A.NumeroRef > B.NumeroRef ? 1 : 0;
            default:
                return 0;
        }
    }
    // Column 1 is the name's length, computed once (0 until then); column
    // 2 raises the flag.
    bool Completer(TypeLigneEssai& AContenu, std::int32_t ACol) override {
        ++Completions;
        if (ACol == 1 && AContenu.Calcule == 0) {
            AContenu.Calcule = static_cast<std::int32_t>(AContenu.Nom.size());
            return true;
        }
        if (ACol == 2 && !AContenu.Drapeau) {
            AContenu.Drapeau = true;
            return true;
        }
        return false;
    }
    bool CalculerVisibiliteArticle(const TypeLigneEssai& AContenu) override {
        return AContenu.Nom != Masque;
    }
    void SurDeploiementArticle(std::uint32_t ANumero, const TypeLigneEssai&,
                               bool ADeployer) override {
        Deploiements.push_back(std::to_string(ANumero) + (ADeployer ? "+" : "-"));
    }

    static char16_t Initiale(const TypeLigneEssai& A) { return A.Nom.empty() ? u' ' : A.Nom[0]; }

    std::int32_t Completions = 0;
    String Masque = u"\x01";
    std::vector<std::string> Deploiements;
};

// The four-field reference of the ready-made content, with no override of
// the true number.
class TVueQuatreRefs : public TTableAff<TypeLigneQuatreRefs> {
public:
    TVueQuatreRefs()
        : TTableAff(u"FValeurTri", u"", u"", u"", u"",
                    {u"NumeroRef", u"GenreLigne", u"ComplementRef", u"ChaineComplementRef"}) {}

    std::uint32_t Ajouter(std::uint32_t ARef, std::uint8_t AGenre, const String& AChaine) {
        TypeLigneQuatreRefs ligne;
        ligne.NumeroRef = ARef;
        ligne.GenreLigne = AGenre;
        ligne.ChaineComplementRef = AChaine;
        return XiAff()->Ajouter(ligne);
    }
};

}  // namespace vx::tests
