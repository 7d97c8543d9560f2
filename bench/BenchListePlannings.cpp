// The plannings list over a users base of 2,000 plannings in service,
// 10,000 publications (five per planning) and 10,000 users, "Administrateur"
// among them, each planning administered by five users and
// "Administrateur": the list filled, refreshed keeping its selection, and
// repainted, beside the same rows (kind, number, the three texts) built into
// a std::vector from the same records, in the same run.
//
//   build/default/bench/vx_bench_liste_plannings

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include "ExecutionQt.h"
#include "PeintureBench.h"
#include "UtilisateursBench.h"
#include "console/controleur/plannings/ContenuListePlanningsClients.h"
#include "foundation/core/Guid.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/controles/Fiche.h"

namespace {

using namespace vx;

constexpr int kPlannings = 2000;
constexpr int kPublicationsParPlanning = 5;
constexpr int kUtilisateurs = 10000;
constexpr double kRapportVise = 3.0;
constexpr double kImageMs = 16.0;

struct TBaseBench {
    RefPtr<TGestionBaseUtilisateurs> Gestion = bench::NouveauGestionnaire({});
    std::uint32_t Administrateur = 0;

    TBaseBench() {
        TBaseXiUTI& base = *Gestion->GetBaseUTI();
        TypeGroupeUtilisateurs g;
        base.GroupeUtilisateurs->RemplirValeursParDefaut(g);
        g.Nom = u"Administration";
        g.Autorisations = GA_Admin;
        const std::uint32_t admin = base.GroupeUtilisateurs->CreerArticleCS(g);
        std::vector<TypeUtilisateur> u = bench::CreerUtilisateurs(kUtilisateurs);
        u[0].SecretAuthentification.Login = TypeLoginChiffre::Create(u"Administrateur");
        std::vector<std::uint32_t> utilisateurs;
        for (TypeUtilisateur& v : u) utilisateurs.push_back(base.Utilisateur->CreerArticleCS(v));
        Administrateur = utilisateurs[0];
        for (int p = 0; p < kPlannings; ++p) {
            TypeServeurDonnees d;
            base.ServeurDonnees->RemplirValeursParDefaut(d);
            d.GUID = GuidEnTexte(NouveauGuid());
            d.NomSysteme = u"Planning " + UIntToStr(static_cast<std::uint64_t>(p));
            d.Etat = ES_EnService;
            d.ParametresPublication.NomMachineLocal =
                u"srv-" + UIntToStr(static_cast<std::uint64_t>(p % 40));
            const std::uint32_t n = base.ServeurDonnees->CreerArticleCS(d);
            const auto affecter = [&](std::uint32_t AUtilisateur) {
                TypeAffectationUtilisateur a;
                base.AffectationUtilisateur->RemplirValeursParDefaut(a);
                a.NumeroUtilisateur = AUtilisateur;
                a.NumeroServeurDonnees = n;
                a.NumeroGroupeUtilisateurs = admin;
                base.AffectationUtilisateur->CreerArticleCS(a);
            };
            affecter(Administrateur);
            // Five others, never "Administrateur" again (one group a user and
            // planning).
            for (int k = 0; k < 5; ++k)
                affecter(utilisateurs[1 + (p * 5 + k) % (kUtilisateurs - 1)]);
            for (int s = 0; s < kPublicationsParPlanning; ++s) {
                TypeServeurSecondaire pub;
                base.ServeurSecondaire->RemplirValeursParDefaut(pub);
                pub.GUID = GuidEnTexte(NouveauGuid());
                pub.NomPublie =
                    d.NomSysteme + u" - NET (" + UIntToStr(static_cast<std::uint64_t>(s)) + u")";
                pub.Genre = GSS_ServeurHttp;
                pub.Etat = static_cast<TypeEtatServeur>(s % 3);
                pub.NumeroServeurDonnees = n;
                base.ServeurSecondaire->CreerArticleCS(pub);
            }
        }
    }
};

TBaseBench& Base() {
    static TBaseBench base;
    return base;
}

struct TListeBench {
    TForm Forme{nullptr};
    TListeSelec* Liste;
    RefPtr<TContenuListePlanningsClients> Contenu;

    TListeBench() : Liste(TListeSelec::Create(&Forme, nullptr)) {
        Forme.SetBounds(0, 0, 560, 600);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 540, 580);
        Liste->DefinirColonnes({kColonneNomPlanning, kColonneLocalisation, kColonneAdministrateurs},
                               {200, 150, 150});
        TypeCollaborateursPublication c;
        c.Base = RefPtr<IGestionBaseUtilisateurs>(Base().Gestion.get());
        Contenu = Creer<TContenuListePlanningsClients>(c);
        Forme.Show();
        Liste->HandleNeeded();
    }
    ~TListeBench() { Liste->DetacherContenu(); }
    // As the frame does it: the content attached before the session's user
    // is known, then given the user and the list refreshed keeping its
    // selection (one fill of the rows).
    void Remplir() {
        Contenu->NumeroUtilisateur = 0;
        Liste->SetContenu(Contenu.get(), {cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome});
        Contenu->NumeroUtilisateur = Base().Administrateur;
        Liste->Actualiser(true);
    }
};

void Remplissage(benchmark::State& AEtat) {
    Base();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        TListeBench liste;
        AEtat.ResumeTiming();
        liste.Remplir();
        benchmark::DoNotOptimize(liste.Liste->GetNbLignes());
        AEtat.PauseTiming();
        if (liste.Liste->GetNbLignes() != kPlannings * (1 + kPublicationsParPlanning))
            AEtat.SkipWithError("the list does not hold every row");
        AEtat.ResumeTiming();
    }
}

void Actualisation(benchmark::State& AEtat) {
    TListeBench liste;
    liste.Remplir();
    for (auto _ : AEtat) liste.Liste->Actualiser(true);
}

void Repeinture(benchmark::State& AEtat) {
    TListeBench liste;
    liste.Remplir();
    for (auto _ : AEtat) bench::PeindreTout(*liste.Liste);
}

struct TLigneVecteur {
    int Genre;
    std::uint32_t Numero;
    String Nom, Administrateurs, Localisation;
};

// The same rows, texts and rights from the same records, into a vector.
void Vecteur(benchmark::State& AEtat) {
    TBaseXiUTI& b = *Base().Gestion->GetBaseUTI();
    for (auto _ : AEtat) {
        std::map<std::uint32_t, std::vector<std::uint32_t>> admins;
        for (const std::uint32_t n : b.AffectationUtilisateur->GetNumerosArticles()) {
            const TypeAffectationUtilisateur* a = b.AffectationUtilisateur->Contenu(n);
            const TypeGroupeUtilisateurs* g =
                b.GroupeUtilisateurs->Contenu(a->NumeroGroupeUtilisateurs);
            if (g && g->Autorisations == GA_Admin)
                admins[a->NumeroServeurDonnees].push_back(a->NumeroUtilisateur);
        }
        std::vector<TLigneVecteur> lignes;
        for (const std::uint32_t p : b.ServeurDonnees->GetNumerosArticles()) {
            const TypeServeurDonnees* d = b.ServeurDonnees->Contenu(p);
            if (d->Etat != ES_EnService ||
                !b.AffectationUtilisateur->EstAdministrateurSurServeur(Base().Administrateur, p))
                continue;
            String logins;
            for (const std::uint32_t u : admins[p]) {
                if (!logins.empty()) logins += u", ";
                logins += b.Utilisateur->Contenu(u)->SecretAuthentification.Login.EnClair();
            }
            lignes.push_back(
                {1, p, d->NomSysteme, logins, d->ParametresPublication.NomMachineLocal});
            for (const std::uint32_t s :
                 b.ServeurSecondaire->GetNumerosDeServeurEtGenre(p, GSS_ServeurHttp)) {
                const TypeServeurSecondaire* pub = b.ServeurSecondaire->Contenu(s);
                lignes.push_back(
                    {2, s, pub->NomPublie, String(), pub->ParametresPublication.NomMachineLocal});
            }
        }
        benchmark::DoNotOptimize(lignes.data());
    }
}

void Resumer(const bench::TRapportAvecResume& ARapport) {
    const double vecteur = ARapport.Temps("vecteur");
    std::printf("\n%-16s %12s %10s\n", "Step", "ms", "x vector");
    for (const char* etape : {"remplissage", "actualisation", "repeinture", "vecteur"}) {
        const double t = ARapport.Temps(etape);
        std::printf("%-16s %12.2f %10.2f\n", etape, t, vecteur > 0 ? t / vecteur : 0.0);
    }
    const double remplissage = ARapport.Temps("remplissage");
    const double repeinture = ARapport.Temps("repeinture");
    std::printf("\nAim: fill <= %.0f x vector: %s; repaint <= %.0f ms: %s\n", kRapportVise,
                vecteur > 0 && remplissage / vecteur <= kRapportVise ? "MET" : "MISSED", kImageMs,
                repeinture > 0 && repeinture <= kImageMs ? "MET" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("remplissage", Remplissage)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("actualisation", Actualisation)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("repeinture", Repeinture)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10)
        ->UseRealTime();
    benchmark::RegisterBenchmark("vecteur", Vecteur)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    return bench::ExecuterAvecQt(argc, argv, Resumer);
}
