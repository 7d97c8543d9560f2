#pragma once
// Helpers of the statistics window's tests: a data source that stands for
// a list (its columns, cell names and level names given by the test, its
// highlighting and framing noted), cells placed in it, and a column of a
// real list whose cells the test describes by key.

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/lists/StatistiquesListe.h"

namespace vx::tests {

// A column of a real list: the cell of each key comes from the test.
class TColonneCellulesEssai : public TInfoColonne {
public:
    TColonneCellulesEssai(const String& ANom, std::function<TypeInfosCell(std::uint32_t)> ACellule)
        : TInfoColonne(ANom, 64, u""), FCellule(std::move(ACellule)) {
        TitreCourt = TitreLong = ANom;
    }
    bool GetInfosCell(std::uint32_t ACle, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = FCellule(ACle);
        return true;
    }

private:
    std::function<TypeInfosCell(std::uint32_t)> FCellule;
};

// The statistics generator over a list the test describes: column i is at
// position i, cell (X, Y) is named "<letter of X><Y>", and the levels are
// "Niveau 1" to "Niveau 9".
class TSourceStatsEssai : public TGenStatsObject {
public:
    // A column of the list, its long title ATitre; its cells are those the
    // test gives (kept until a statistics pass empties them).
    TInfoColonne* AjouterColonne(const String& ANom, const String& ATitre,
                                 std::vector<TypeInfosCell> ACellules = {}) {
        auto colonne = std::make_unique<TInfoColonne>(ANom, 64, u"");
        colonne->TitreLong = ATitre;
        FColonnes.push_back(std::move(colonne));
        FCellulesColonnes.push_back(std::move(ACellules));
        return FColonnes.back().get();
    }
    TInfoColonne* Colonne(std::size_t AIndex) const { return FColonnes.at(AIndex).get(); }
    // The list drops a column (it is freed).
    void RetirerColonne(std::size_t AIndex) {
        FColonnes.erase(FColonnes.begin() + static_cast<std::ptrdiff_t>(AIndex));
        FCellulesColonnes.erase(FCellulesColonnes.begin() + static_cast<std::ptrdiff_t>(AIndex));
    }

    // The statistics of these cells, as the list computes them.
    void Selectionner(const std::vector<TypeInfosCell>& ACellules) { GenererStats(-1, &ACellules); }

    bool PreparerCellulesColonne(TAbstractInfoColonneBase* AColonne) override {
        for (std::size_t i = 0; i < FColonnes.size(); ++i)
            if (FColonnes[i].get() == AColonne) {
                if (AColonne->FStatInfosCell.empty())
                    AColonne->FStatInfosCell = FCellulesColonnes[i];
                return true;
            }
        return false;
    }
    void GetColonnes(TColonnesStats& AColonnes, String& ANomTri1, String& ANomTri2) override {
        AColonnes.clear();
        for (const auto& colonne : FColonnes) AColonnes.push_back(colonne.get());
        ANomTri1 = NomTri1;
        ANomTri2 = String();
    }
    String GetNomCellule(TPoint APosition) override {
        return String(1, static_cast<Char>(u'A' + APosition.X)) + IntToStr(APosition.Y);
    }
    TAbstractInfoColonneBase* GetColonne(std::int32_t APosition) override {
        if (APosition < 0 || APosition >= static_cast<std::int32_t>(FColonnes.size()))
            return nullptr;
        return FColonnes[static_cast<std::size_t>(APosition)].get();
    }
    std::vector<String> GetNomsNiveaux() override {
        std::vector<String> noms;
        for (int i = 1; i <= 9; ++i) noms.push_back(Format(u"Niveau %d", {i}));
        return noms;
    }
    void MettreEnEvidence(TAbstractInfoColonneBase* AColonneDonnees,
                          TAbstractInfoColonneBase* AColonneLibelles) override {
        Evidences.emplace_back(AColonneDonnees, AColonneLibelles);
    }
    void MarquerCellules(std::span<const TPoint> ACellules) override {
        Marques.emplace_back(ACellules.begin(), ACellules.end());
    }

    String NomTri1;
    std::vector<std::pair<TAbstractInfoColonneBase*, TAbstractInfoColonneBase*>> Evidences;
    std::vector<std::vector<TPoint>> Marques;

protected:
    ~TSourceStatsEssai() override = default;

private:
    std::vector<std::unique_ptr<TInfoColonne>> FColonnes;
    std::vector<std::vector<TypeInfosCell>> FCellulesColonnes;
};

inline TypeInfosCell Nombre(double AValeur, std::int32_t AX, std::int32_t AY,
                            std::int32_t ANiveau = 0) {
    TypeInfosCell c = TypeInfosCell::CreateNombre(AValeur, 0);
    c.FCellPos = {AX, AY};
    c.Level = ANiveau;
    return c;
}

inline TypeInfosCell Texte(const String& ATexte, std::int32_t AX, std::int32_t AY) {
    TypeInfosCell c = TypeInfosCell::CreateStd(ATexte, taLeftJustify, u"");
    c.FCellPos = {AX, AY};
    return c;
}

}  // namespace vx::tests
