// The users list screen over a base of 100,000 users grouped under a
// family's 50 headings, one per user (Qt offscreen, the screen shown in a
// form): the fill (the screen made and its list filled), a re-sort on
// another column, and one user changed in the base then the shown list
// refreshed, beside the same user rows built in a std::vector and ordered
// by std::stable_sort with the table's own comparison, in the same run.
// Aims: fill and re-sort within 3x the vector, the one change under a
// tenth of a fill.
//
//   build/default/bench/vx_bench_liste_utilisateurs

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BaseUtilisateursGroupesBench.h"
#include "UtilisateursBench.h"
#include "bench/ExecutionQt.h"
#include "console/listeutilisateurs/FicheListeUtilisateurs.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/controles/Fiche.h"

namespace {

using namespace vx;

constexpr int kUtilisateurs = 100000;
constexpr int kRubriques = 50;
constexpr double kRapportVise = 3.0;
constexpr double kPartChangementVisee = 0.1;

struct TBaseBench : bench::TBaseUtilisateursGroupes {
    TBaseBench() : TBaseUtilisateursGroupes(kUtilisateurs, kRubriques, 1, true) {}
};

TBaseBench& Base() {
    static TBaseBench base;
    return base;
}

// The grouped list's settings: by the bench family, grouped.
class TParametresBench : public Implements<TObjetInterfacable, IGestionParamsAffListeUtilisateurs> {
public:
    std::uint32_t GetNumeroFamilleCumul() override { return Base().Famille; }
    void SetNumeroFamilleCumul(std::uint32_t) override {}
    std::uint32_t GetNumeroFamilleCourante() override { return Base().Famille; }
    void SetNumeroFamilleCourante(std::uint32_t) override {}
    bool GetAffichageParCumul() override { return true; }
    void SetAffichageParCumul(bool) override {}
};

struct TEcranBench {
    TForm Forme{nullptr};
    TFicheListeUtilisateurs* Ecran = nullptr;

    TEcranBench() {
        Forme.SetBounds(0, 0, 1000, 700);
        Forme.Show();
    }
    void Ouvrir() {
        Ecran = CreerCadre<TFicheListeUtilisateurs>(
            &Forme, RefPtr<IGestionBaseUtilisateurs>(Base().Gestion),
            RefPtr<IGestionParamsAffListeUtilisateurs>(Creer<TParametresBench>()), 0, nullptr,
            nullptr, nullptr, 0);
        Ecran->SetParent(&Forme);
        Ecran->SetAlign(alClient);
        Ecran->Actualiser();
    }
    ~TEcranBench() { delete Ecran; }
};

void Verifier(benchmark::State& AEtat, TFicheListeUtilisateurs& AEcran) {
    // Every user once plus its heading row, all headings expanded or not:
    // at least the headings are there, and the table holds every user.
    const std::size_t lignes = AEcran.Table()->XiAff()->GetNombreArticles();
    if (lignes < static_cast<std::size_t>(kUtilisateurs))
        AEtat.SkipWithError("the users list lacks rows");
}

void Remplissage(benchmark::State& AEtat) {
    Base();
    for (auto _ : AEtat) {
        auto e = std::make_unique<TEcranBench>();
        e->Ouvrir();
        benchmark::DoNotOptimize(e->Ecran->Liste()->GetNbLignes());
        AEtat.PauseTiming();
        Verifier(AEtat, *e->Ecran);
        e.reset();
        AEtat.ResumeTiming();
    }
}

void RetriSurUneColonne(benchmark::State& AEtat) {
    TEcranBench e;
    e.Ouvrir();
    TListeSelec* liste = e.Ecran->Liste();
    bool parNom = false;
    for (auto _ : AEtat) {
        parNom = !parNom;
        liste->DefinirColonnesTri(parNom ? ColUtilisateurNom : ColUtilisateurIdentifiantConnexion);
        e.Ecran->Contenu()->SurChangementTri(liste);
        liste->Actualiser(true);
    }
    Verifier(AEtat, *e.Ecran);
}

void UnChangementDuServeur(benchmark::State& AEtat) {
    TEcranBench e;
    e.Ouvrir();
    TXiUtilisateur& utilisateurs = *Base().Gestion->GetBaseUTI()->Utilisateur;
    int tour = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        TypeUtilisateur u;
        const std::uint32_t numero = Base().Utilisateurs[kUtilisateurs / 2];
        utilisateurs.LireExistant(numero, u);
        u.Prenom = u"Prénom " + UIntToStr(static_cast<std::uint64_t>(++tour));
        utilisateurs.ModifierArticleCS(numero, u);
        AEtat.ResumeTiming();
        e.Ecran->Actualiser();
    }
    Verifier(AEtat, *e.Ecran);
}

// The same user rows, made from the same records, in a vector sorted with
// the table's comparison.
void VecteurTrie(benchmark::State& AEtat) {
    TBaseBench& base = Base();
    auto comparaison =
        std::make_unique<TTableAffUtilisateur>(RefPtr<IGestionBaseUtilisateurs>(base.Gestion),
                                               nullptr, ColUtilisateurIdentifiantConnexion);
    for (auto _ : AEtat) {
        std::vector<TypeAffUtilisateur> lignes =
            bench::LignesTrieesCommeLaTable(base, *comparaison, kUtilisateurs);
        benchmark::DoNotOptimize(lignes.data());
    }
}

void Resumer(const bench::TRapportAvecResume& ARapport) {
    const double vecteur = ARapport.Temps("vecteur_trie");
    std::printf("\n%-28s %12s %10s\n", "Step", "ms", "x vector");
    for (const char* etape :
         {"remplissage", "retri_sur_une_colonne", "un_changement_du_serveur", "vecteur_trie"}) {
        const double t = ARapport.Temps(etape);
        std::printf("%-28s %12.1f %10.2f\n", etape, t, vecteur > 0 ? t / vecteur : 0.0);
    }
    const double remplissage = ARapport.Temps("remplissage");
    const double retri = ARapport.Temps("retri_sur_une_colonne");
    const double changement = ARapport.Temps("un_changement_du_serveur");
    std::printf("\nAim: remplissage <= %.0f x vector: %s\n", kRapportVise,
                vecteur > 0 && remplissage / vecteur <= kRapportVise ? "MET" : "MISSED");
    std::printf("Aim: retri <= %.0f x vector: %s\n", kRapportVise,
                vecteur > 0 && retri / vecteur <= kRapportVise ? "MET" : "MISSED");
    std::printf(
        "Aim: one change <= %.1f x fill (%.3f): %s\n", kPartChangementVisee,
        remplissage > 0 ? changement / remplissage : 0.0,
        remplissage > 0 && changement / remplissage <= kPartChangementVisee ? "MET" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [nom, fonction] :
         {std::pair{"remplissage", &Remplissage},
          std::pair{"retri_sur_une_colonne", &RetriSurUneColonne},
          std::pair{"un_changement_du_serveur", &UnChangementDuServeur},
          std::pair{"vecteur_trie", &VecteurTrie}})
        benchmark::RegisterBenchmark(nom, fonction)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    return bench::ExecuterAvecQt(argc, argv, Resumer);
}
