// 1,000 HTML mails of 20 KiB sent by a batch (EnvoyerTout: the standard
// converter, then the asynchronous SMTP method, its worker thread and the
// UI thread's replay of every report) against the SMTP engine alone
// sending mails already converted, both over STARTTLS to the scripted peer
// in accept-all mode, in the same run. Mails per second and their ratio are
// printed:
//   build/default/bench/vx_bench_envoi_courriers

#include <cstdio>
#include <string>
#include <thread>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/resultats/ImplResultatEnvoiCourriersHtml.h"
#include "mail/thread/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "testing/PairSmtpScripte.h"

namespace {

using namespace vx;

constexpr int kNombreCourriers = 1000;
constexpr std::size_t kTailleCourrier = 20 * 1024;

// 20 KiB of HTML in lines of 76 characters.
String ContenuHtml() {
    // The text starts at 14 characters and each pass adds 72 (3 + 63 + 4 + the line end), so 285
    // passes bring it to 20,534, the first size not below 20,480.
    String texte = u"<html><body>\r\n";
    while (texte.size() < kTailleCourrier) texte += u"<p>" + String(63, u'x') + u"</p>\r\n";
    // The closing tags come on top of the size reached by the loop: 20,548 characters in all.
    return texte + u"</body></html>";
}

// The members are built in the order they are declared, and that order matters: Pair takes
// Pki.Serveur and Attente takes Boucle, so neither may move above what it uses.
struct TBanc {
    tests::TPkiHttpsEssai Pki;
    tests::TPairSmtpScripte Pair{tests::TPairSmtpScripte::ToutAccepter{}, Pki.Serveur};
    RefPtr<TBouclePrincipaleAutonome> Boucle{Creer<TBouclePrincipaleAutonome>()};
    RefPtr<IAttente> Attente{Creer<TAttenteBouclePrincipale>(Boucle)};
    String Html = ContenuHtml();

    // Registers the same loop that Attente was built on, so a batch waiting through Attente and
    // code that asks for the main loop meet in one object.
    TBanc() { DefinirBouclePrincipale(Boucle); }

    // Built at run time because the port is only known once Pair exists. Each benchmark takes its
    // own copy before its loop, outside the timing.
    TypeParametresSmtp Parametres() const {
        TypeParametresSmtp p;
        p.ConfigSmtp = kConfigSmtpParDefaut;
        p.ConfigSmtp.NomServeur = u"127.0.0.1";
        p.ConfigSmtp.PortTcpServeur = Pair.Port();
        p.ConfigSmtp.Confirmes = true;
        p.ConfigSmtp.AvecAuthentification = true;
        p.ConfigSmtp.Identifiant = TypeLoginChiffre::Create(u"login");
        p.ConfigSmtp.MotDePasse = TypeMotDePasseChiffre::Create(u"pwd");
        TypeInfoExpediteurSmtp info;
        info.NomEtAdresse = {u"Moi", u"de@exemple.fr"};
        info.Confirmes = true;
        p.ComptesExpediteur.AjouterInfoExpediteur(info);
        return p;
    }
};

// The bench is built by the first call, on the thread that makes it, and then shared by all the
// benchmarks until the program ends.
TBanc& Banc() {
    static TBanc banc;
    return banc;
}

// Counts successes only. A failed mail leaves no trace here but shows up in Moteur as a total
// short of kNombreCourriers.
class TRappelMuet : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    // Hands the list over and leaves AEnvoyer empty, so a second request gets no mails instead of
    // the same ones again. Taking the list rather than copying it also keeps a copy of 1,000 mails
    // out of the timed part.
    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override {
        ACourriers = std::exchange(AEnvoyer, {});
    }
    void TraiterTrace(const String&) override {}
    void TraiterErreur(const String&) override {}
    void TraiterEchecCourrierEnvoye(const String&, const TypeCourrierSmtp&) override {}
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp&) override { ++Succes; }
    TypeCourriersSmtp AEnvoyer;
    int Succes = 0;
};

// Each mail has two direct recipients, so a batch holds 1,000 mails for 2,000 recipients; the
// rates count mails.
void Remplir(TEnvoiCourriersHtml& ALot, const String& AHtml) {
    for (int i = 0; i < kNombreCourriers; ++i) {
        TCourrierHtml& c = ALot.NouveauCourrierHtml();
        c.AjouterDestinataireDeGenre({u"", u"a@exemple.fr"}, gdeDirect);
        c.AjouterDestinataireDeGenre({u"", u"b@exemple.fr"}, gdeDirect);
        c.SetObjet(u"mesure");
        c.SetContenuHtml(AHtml);
    }
}

void EnvoyerTout(benchmark::State& AEtat) {
    TBanc& banc = Banc();
    const TypeParametresSmtp parametres = banc.Parametres();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // The batch, the method and the converter are made anew for each iteration with the clock
        // stopped. They are destroyed at the end of the body, when it is running again.
        TEnvoiCourriersHtml lot(u"Produit", u"Produit 1.0", false, u"pc");
        Remplir(lot, banc.Html);
        TypeParametresEmail objets;
        objets.MethodeEnvoiEMail = Creer<TMethodeSmtpAsync>(parametres, banc.Attente);
        objets.ConvertisseurEMail = Creer<TConvertisseurEMail>(parametres);
        AEtat.ResumeTiming();
        RefPtr<IResultat> r = lot.EnvoyerTout(objets, false, nullptr, false, nullptr);
        // A null result and a result of another class both give a null pointer here, which the
        // test below catches before the count is read.
        auto* resultat = dynamic_cast<TResultatEnvoiCourriersHtml*>(r.get());
        if (!resultat || resultat->GetNombreSucces() != kNombreCourriers) {
            AEtat.SkipWithError("le lot n'a pas tout envoyé");
            return;
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kNombreCourriers);
}

// The engine alone, on the caller's thread or on a thread of its own (what
// the batch's worker adds by itself being a thread).
void Moteur(benchmark::State& AEtat, bool ASurUnThread) {
    TBanc& banc = Banc();
    const TypeParametresSmtp parametres = banc.Parametres();
    // The same mails, converted once before anything is timed.
    TEnvoiCourriersHtml lot(u"Produit", u"Produit 1.0", false, u"pc");
    Remplir(lot, banc.Html);
    TCourriersHtml liste;
    // The list holds pointers into lot, so lot is filled completely first and has to outlive the
    // conversion.
    for (std::size_t i = 0; i < lot.NombreCourriersHtml(); ++i) liste.push_back(&lot.Courrier(i));
    const TypeCourriersSmtp courriers =
        RefPtr<IConvertisseurEMail>(Creer<TConvertisseurEMail>(parametres))
            ->ConvertirCourriers(liste, {}, false);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        RefPtr<TRappelMuet> rappel(Creer<TRappelMuet>());
        // A fresh copy for each iteration, made while the clock is stopped, because the callback
        // gives its list away.
        rappel->AEnvoyer = courriers;
        AEtat.ResumeTiming();
        // The client is created and destroyed inside the lambda, so its whole life is timed and
        // stays on the thread that runs the exchange.
        const auto echanger = [&] {
            TClientSmtp client(parametres.ConfigSmtp, rappel);
            client.EnvoyerTout();
        };
        // Starting and joining the thread are part of the measure. The join also makes it valid to
        // read Succes below and keeps the captured references alive long enough.
        if (ASurUnThread)
            std::thread(echanger).join();
        else
            echanger();
        if (rappel->Succes != kNombreCourriers) {
            AEtat.SkipWithError("le moteur n'a pas tout envoyé");
            return;
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kNombreCourriers);
}

// The batch's own share: the conversion of the same mails, nothing sent.
void ConversionSeule(benchmark::State& AEtat) {
    TBanc& banc = Banc();
    const TypeParametresSmtp parametres = banc.Parametres();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        TEnvoiCourriersHtml lot(u"Produit", u"Produit 1.0", false, u"pc");
        Remplir(lot, banc.Html);
        TCourriersHtml liste;
        for (std::size_t i = 0; i < lot.NombreCourriersHtml(); ++i)
            liste.push_back(&lot.Courrier(i));
        AEtat.ResumeTiming();
        // The temporary RefPtr keeps the converter alive until the full expression ends; creating
        // it is timed here, whereas EnvoyerTout creates its converter with the clock stopped.
        const TypeCourriersSmtp courriers =
            RefPtr<IConvertisseurEMail>(Creer<TConvertisseurEMail>(parametres))
                ->ConvertirCourriers(liste, {}, false);
        benchmark::DoNotOptimize(courriers.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kNombreCourriers);
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    // These names must match those registered in main, letter for letter.
    const double lot = ARapport.Temps("envoyer_tout");
    const double moteur = ARapport.Temps("moteur_seul");
    const double conversion = ARapport.Temps("conversion_seule");
    const double moteurThread = ARapport.Temps("moteur_seul_sur_un_thread");
    // Both times are divisors below, so without them no summary is printed. The time on a separate
    // thread has its own guard and gives 0.00 instead.
    if (lot <= 0 || moteur <= 0) return;
    std::printf(
        "\n%d HTML mails of %zu KiB over STARTTLS: EnvoyerTout %.0f mails/s, the engine alone "
        "%.0f mails/s, the batch takes %.2f times as long (aim: 1.2); converting them takes "
        "%.0f ms of the batch's %.0f ms; the engine alone on a thread of its own takes %.0f ms "
        "(the batch %.2f times as long)\n",
        kNombreCourriers, kTailleCourrier / 1024, kNombreCourriers * 1000.0 / lot,
        kNombreCourriers * 1000.0 / moteur, lot / moteur, conversion, lot, moteurThread,
        moteurThread > 0 ? lot / moteurThread : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    Banc();  // the keys, the peer and the loop are made before anything is timed
    // Real time is used because work done on other threads would be missing from the calling
    // thread's CPU time, which would flatter the batch and the threaded engine.
    benchmark::RegisterBenchmark("envoyer_tout", EnvoyerTout)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("moteur_seul", [](benchmark::State& e) { Moteur(e, false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("moteur_seul_sur_un_thread",
                                 [](benchmark::State& e) { Moteur(e, true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("conversion_seule", ConversionSeule)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return vx::bench::ExecuterAvecResume(argc, argv, Resumer);
}
