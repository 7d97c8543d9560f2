#pragma once
// An in-memory tree served to a grid as its data source, and columns whose
// answers about grouping rows and spans a test sets.
//
// The tree's articles are kept in depth-first order; its rows are the
// articles whose ancestors are all deployed, in that order. An article
// with children is a grouping row of its depth (1 for a top article) out
// of the tree's depth; a leaf is not, unless the test says otherwise.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx::tests {

struct TArticleEssai {
    std::uint32_t Cle = 0;
    std::uint32_t Pere = 0;  // 0: a top article
    bool Deploye = false;
};

class TSourceArbreEssai {
public:
    std::vector<TArticleEssai> Articles;
    RefPtr<TInterfaceurListe> Interfaceur;
    // What the grouping rows look like (the level and deployment are set
    // from the tree).
    TypeInfoCumul Modele = TypeInfoCumul::CreateLevel(false, 1, 2, dcLigne);
    // Whether the source can tell an article's children (APourFils).
    bool EnfantsConnus = true;
    // The calls the grid made, in order.
    std::vector<std::string> Appels;
    // The keys of the last ModifierDeploiementArticles call.
    TNumerosXi DerniersDeployes;
    // What ModifierDeploiement answers in its flag and rows (the rows then
    // replace the selection).
    bool EtatSelectionRendu = false;
    TNumerosXi LignesRendues;

    TSourceArbreEssai() : Interfaceur(Creer<TInterfaceurListe>(nullptr)) {
        Interfaceur->SetModeArborescent(true);
        auto& r = Interfaceur->Rappels;
        r.GetCleDeLigne = [this](std::int32_t ALigne) -> std::uint32_t {
            const auto lignes = Lignes();
            if (ALigne < 1 || ALigne > static_cast<std::int32_t>(lignes.size())) return 0;
            return lignes[static_cast<std::size_t>(ALigne) - 1];
        };
        r.LigneDeCle = [this](std::uint32_t ACle) -> std::int32_t {
            const auto lignes = Lignes();
            const auto it = std::find(lignes.begin(), lignes.end(), ACle);
            return it == lignes.end() ? 0 : static_cast<std::int32_t>(it - lignes.begin()) + 1;
        };
        r.APourFils = [this](std::uint32_t ACle) { return EnfantsConnus && AFils(ACle); };
        r.GetNumerosFils = [this](std::uint32_t APere, bool ADirects, bool) {
            Appels.push_back("GetNumerosFils " + std::to_string(APere));
            TNumerosXi fils;
            for (const TArticleEssai& a : Articles)
                if (ADirects ? a.Pere == APere : EstDescendant(a.Cle, APere)) fils.push_back(a.Cle);
            return fils;
        };
        r.GetInfosCumul = [this](std::uint32_t ACle, TypeInfoCumul& AInfos) {
            AInfos = TypeInfoCumul();
            if (!AFils(ACle)) return false;
            AInfos = Modele;
            AInfos.FLevel = Niveau(ACle);
            AInfos.FLevelMax = Profondeur();
            AInfos.FEstDeploye = Article(ACle).Deploye;
            return true;
        };
        r.ModifierDeploiement = [this](std::uint32_t ACle, bool ADeployer, bool& AEtat,
                                       TNumerosXi& ALignes) {
            Appels.push_back(std::string(ADeployer ? "Deployer " : "Replier ") +
                             std::to_string(ACle));
            TArticleEssai& a = Article(ACle);
            if (a.Deploye == ADeployer || !AFils(ACle)) return false;
            a.Deploye = ADeployer;
            AEtat = EtatSelectionRendu;
            ALignes = LignesRendues;
            return true;
        };
        r.ModifierDeploiementArticles = [this](std::span<const std::uint32_t> ACles, bool ADeployer,
                                               bool&, TNumerosXi&) {
            Appels.push_back("DeployerLignes");
            DerniersDeployes.assign(ACles.begin(), ACles.end());
            bool change = false;
            for (std::uint32_t cle : ACles) {
                TArticleEssai& a = Article(cle);
                change |= a.Deploye != ADeployer;
                a.Deploye = ADeployer;
            }
            return change;
        };
        r.ModifierDeploiementTous = [this](bool ADeployer, bool&, TNumerosXi&) {
            Appels.push_back(ADeployer ? "ToutDeployer" : "ToutReplier");
            bool change = false;
            for (TArticleEssai& a : Articles)
                if (AFils(a.Cle)) {
                    change |= a.Deploye != ADeployer;
                    a.Deploye = ADeployer;
                }
            return change;
        };
    }

    // Appends an article after the last one (children after their parent).
    void Ajouter(std::uint32_t ACle, std::uint32_t APere, bool ADeploye = false) {
        Articles.push_back({ACle, APere, ADeploye});
    }
    TArticleEssai& Article(std::uint32_t ACle) {
        return *std::find_if(Articles.begin(), Articles.end(),
                             [ACle](const TArticleEssai& a) { return a.Cle == ACle; });
    }
    bool AFils(std::uint32_t ACle) const {
        return std::any_of(Articles.begin(), Articles.end(),
                           [ACle](const TArticleEssai& a) { return a.Pere == ACle; });
    }
    std::uint32_t Pere(std::uint32_t ACle) const {
        for (const TArticleEssai& a : Articles)
            if (a.Cle == ACle) return a.Pere;
        return 0;
    }
    bool EstDescendant(std::uint32_t ACle, std::uint32_t AAncetre) const {
        for (std::uint32_t p = Pere(ACle);; p = Pere(p)) {
            if (p == AAncetre) return true;
            if (p == 0) return false;
        }
    }
    std::int32_t Niveau(std::uint32_t ACle) const {
        std::int32_t n = 1;
        for (std::uint32_t p = Pere(ACle); p != 0; p = Pere(p)) ++n;
        return n;
    }
    std::int32_t Profondeur() const {
        std::int32_t n = 0;
        for (const TArticleEssai& a : Articles) n = std::max(n, Niveau(a.Cle));
        return n;
    }
    // The keys shown, row 1 first.
    std::vector<std::uint32_t> Lignes() const {
        std::vector<std::uint32_t> lignes;
        for (const TArticleEssai& a : Articles) {
            bool visible = true;
            for (std::uint32_t p = a.Pere; p != 0 && visible; p = Pere(p))
                visible =
                    std::find_if(Articles.begin(), Articles.end(), [p](const TArticleEssai& b) {
                        return b.Cle == p;
                    })->Deploye;
            if (visible) lignes.push_back(a.Cle);
        }
        return lignes;
    }
};

// A column whose answers the test sets: the text of each key, the span of
// each key's cell, what it says of grouping rows, and what it writes in
// the fixed bottom rows (by the column and row the panel passes).
class TColonneEssai : public TInfoColonne {
public:
    TColonneEssai(const String& ANom, std::int32_t ALargeur) : TInfoColonne(ANom, ALargeur, u"") {}

    using TTexteBas = std::function<String(std::int32_t ACol, std::int32_t ARow)>;
    TTexteBas TexteBas, TitreBas;

    void DessinerFixedBottomRow(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                TListKlxDrawState) override {
        if (TexteBas) GetCanvas()->TextOut(ARect.Left, ARect.Top, TexteBas(ACol, ARow));
    }
    void DessinerFixedBottomRowTitre(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                     TListKlxDrawState) override {
        if (TitreBas) GetCanvas()->TextOut(ARect.Left, ARect.Top, TitreBas(ACol, ARow));
    }

    std::map<std::uint32_t, std::int32_t> Spans;  // a key's cell span
    std::function<bool(std::uint32_t, TypeInfoCumul&, TypeInfosCell&)> SurCompleter;
    std::function<bool(std::uint32_t, TListKlxDrawState&, TypeInfosCell&)> SurInfosCell;

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& AState,
                      TypeInfosCell& AInfos) override {
        if (SurInfosCell) return SurInfosCell(ANumero, AState, AInfos);
        AInfos =
            TypeInfosCell::CreateStd(String(Nom) + u"-" + IntToStr(ANumero), taLeftJustify, u"");
        const auto span = Spans.find(ANumero);
        if (span != Spans.end()) AInfos.ColSpan = span->second;
        return true;
    }
    bool CompleterInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfosCumul,
                             TypeInfosCell& AInfos) override {
        if (SurCompleter) return SurCompleter(ANumero, AInfosCumul, AInfos);
        const auto span = Spans.find(ANumero);
        if (span != Spans.end()) AInfos.ColSpan = span->second;
        return true;
    }
};

// A recording panel over a tree source, with columns of 60 pixels at
// 96 DPI. A grid column's descriptor stays reachable by its index.
struct GrilleArbreEssai : ListeEssai {
    TSourceArbreEssai Source;
    std::vector<TColonneEssai*> Colonnes;

    explicit GrilleArbreEssai(std::int32_t ANombreColonnes = 4) {
        for (std::int32_t i = 0; i < ANombreColonnes; ++i) {
            auto colonne =
                std::make_unique<TColonneEssai>(String(1, static_cast<char16_t>(u'A' + i)), 60);
            Colonnes.push_back(colonne.get());
            Grille->AjouterColonne(std::move(colonne));
        }
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.Interfaceur.get()));
    }
    // The grid's rows follow the source's.
    void Relire() {
        Grille->ChangeSize(Grille->ColCount(),
                           static_cast<std::int32_t>(Source.Lignes().size()) + Grille->FixedRows());
    }
    // The keys of the selected rows, in row order.
    std::vector<std::uint32_t> ClesSelectionnees() {
        std::vector<std::uint32_t> cles;
        for (std::uint32_t ligne : Grille->LignesSelectionnees().Items())
            cles.push_back(Source.Interfaceur->GetCleDeLigne(static_cast<std::int32_t>(ligne)));
        return cles;
    }
};

}  // namespace vx::tests
