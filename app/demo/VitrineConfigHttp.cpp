/*
 * Builds two windows, each over a sessions object with its own temporary folder. The first fills
 * one list with made-up test results and another with two fixed proposals, both through content
 * objects that refer to the same sessions. The second gives its sessions proxy settings, then puts
 * the configuration dialog itself on the form, with the administrator test replaced while the
 * window lives. Both destructors take down the screens first, then the sessions, then the folder.
 */
#include "app/demo/VitrineConfigHttp.h"

#include <chrono>

#include "app/demo/CacheImagesVitrine.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "foundation/text/Utf.h"
#include "http/configuration/SitesTestConfigClientsHttp.h"
#include "http/ecrans/FenetresSelecConfigClientsHttp.h"
#include "http/ecrans/FicheConfigClientsHttp.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

constexpr int kMarge = 8;

// A folder of the showcase for the configuration thread's file.
std::filesystem::path DossierVitrine() {
    // The clock's tick count makes the name differ from one window to the next, so two showcases
    // do not normally share a folder or pick up one left by an earlier run.
    auto d = std::filesystem::temp_directory_path() /
             ("vitrine-config-http-" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace

TVitrineConfigHttp::TVitrineConfigHttp(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Configuration HTTP : résultats et propositions");
    SetClientSize(kLargeur, kHauteur);
    AssurerCacheImagesVitrine();
    // The configuration thread keeps its file in a folder of the showcase.
    FDossier = DossierVitrine();
    FSessions = RefPtr<ISessionsClientsHttp>(Creer<TSessionsClientsHttp>(
        Utf8VersUtf16(FDossier.string() + "/"), String(u"Vitrine/1.0")));
    FSessions->AjouterUrlTest(u"https://extranet.exemple/");
    const TypeListeNoms urls = FSessions->GetTabUrlTestPlusBuiltIn();
    // Added after the test: its row has no result.
    FSessions->AjouterUrlTest(u"http://intranet.exemple/");
    const TypeEtatTestConfigClientsHttp etats[] = {etcSucces, etcAuthProxyNecessaire,
                                                   etcErreurServeur, etcErreurComm};
    const char16_t* details[] = {
        u"Code HTTP 200 (OK)", u"Code HTTP 407 (Proxy Authentication Required)",
        u"Code HTTP 503 (Service Unavailable)", u"Le délai d'attente de l'opération est dépassé."};
    // URLs, states and details are matched by position: the first URL gets etcSucces with the 200
    // text, the second the proxy state with the 407 text. The bound of 4 is the length of both
    // arrays, so further URLs get no result, and with fewer URLs the last states go unused.
    for (std::size_t i = 0; i < urls.size() && i < 4; ++i)
        FResultats.push_back({urls[i], etats[i], details[i], u"proxy.exemple:3128", u""});

    FContenuResultats = RefPtr<TContenuSelec>(
        Creer<TContenuSelecResultat>(RefPtr<IConfigClientsHttp>(FSessions.get()), FResultats));
    FListeResultats = TListeSelec::CreateAvecExportCSV(this, nullptr);
    TListeSelec& r = *FListeResultats;
    r.Placer(this, kMarge, kMarge);
    r.DefinirColonnes({0, 1, 2, 3}, {240, 70, 210, 190});
    r.SetHauteursLignesTitre({1.0});
    r.SetColonnesEditables({0}, {0});
    r.FLibelleCreationCourt = ChargerChaineRessource(FicheConfigClientsHttp_RS_AjouterUrlTest);
    r.FLibelleCreationLong = r.FLibelleCreationCourt;
    r.SetContenu(FContenuResultats.get(),
                 {cSelecAvecLigneNouveau, cSelecEditableDoubleClic, cSelecEditionPure,
                  cSelecSupprPoubelle, cSelecSupprAvecInfoFantome, cSelecSansBoutonRecherche});
    r.SetBounds(kMarge, kMarge, kLargeur - 2 * kMarge, 190);

    TypePropositionModifConfigClientsHttp velmont, url;
    velmont.GenreConfigProxy = gcpConfigVelmont;
    velmont.ProxyHttpVelmont = u"proxy.exemple:3128";
    url.GenreConfigProxy = gcpUrlConfig;
    url.UrlConfigProxies = u"http://wpad.exemple/proxy.pac";
    FContenuPropositions = RefPtr<TContenuSelec>(
        Creer<TContenuSelecProposition>(RefPtr<IConfigClientsHttp>(FSessions.get()),
                                        TypeTabPropositionsModifConfigClientsHttp{velmont, url}));
    FListePropositions = TListeSelec::Create(this, nullptr);
    TListeSelec& p = *FListePropositions;
    p.Placer(this, kMarge, 190 + 2 * kMarge);
    p.DefinirColonnes({0}, {400});
    p.SetContenu(FContenuPropositions.get(),
                 {cSelecSansBoutonRecherche, cSelecAdapterHauteurLignes, cSelecAvecDocumentHtml});
    // The first list runs from 8 to 198 and the gap to 206; this one is 420 - 190 - 24 = 206 high
    // and ends at 412, which leaves the same margin of 8 below.
    p.SetBounds(kMarge, 190 + 2 * kMarge, kLargeur - 2 * kMarge, kHauteur - 190 - 3 * kMarge);
    p.Reorganiser();
}

// Both lists are deleted by hand because members are destroyed before the base form: lists left to
// their owner would outlive the contents they show.
TVitrineConfigHttp::~TVitrineConfigHttp() {
    // The lists go before their contents, the sessions before their folder.
    delete FListeResultats;
    delete FListePropositions;
    FContenuResultats = nullptr;
    FContenuPropositions = nullptr;
    FSessions = nullptr;
    // The error_code overload keeps a file system error from throwing out of the destructor; a
    // folder that cannot be removed just stays on disk.
    std::error_code e;
    std::filesystem::remove_all(FDossier, e);
}

void TVitrineConfigHttp::MontrerFocus() {
    FListeResultats->SelectionnerLignes({1});
    FListeResultats->ListeChoix->Grille()->SetFocus();
}

TVitrineFicheConfigHttp::TVitrineFicheConfigHttp(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Configuration HTTP");
    SetClientSize(kLargeur, kHauteur);
    FDossier = DossierVitrine();
    FSessions = RefPtr<ISessionsClientsHttp>(Creer<TSessionsClientsHttp>(
        Utf8VersUtf16(FDossier.string() + "/"), String(u"Vitrine/1.0")));
    // The proxy settings go in before the dialog is created, as it is given these sessions at its
    // creation.
    FSessions->SetProxyHttpVelmont(u"proxy.exemple:3128");
    FSessions->SetTabExceptionsProxiesVelmont({u"intranet.exemple", u"<local>"});
    FSessions->SetGenreConfigProxy(gcpConfigVelmont);
    // Shown as a user without administrator rights sees it: the copy to
    // the system's settings carries the elevation shield.
    FTestAdministrateur = DefinirTestAdministrateurConfigAdminWindows([] { return false; });
    FFiche = CreerVXForm<TFicheConfigClientsHttp>(this, FSessions, nullptr, false);
    FFiche->SetParent(this);
    FFiche->SetBounds(0, 0, kLargeur, kHauteur);
    FFiche->Show();
}

TVitrineFicheConfigHttp::~TVitrineFicheConfigHttp() {
    delete FFiche;
    FFiche = nullptr;
    FSessions = nullptr;
    // The replaced test is held outside the form, so without this line later dialogs would still
    // be told that the user is not an administrator. If two such windows are alive together, they
    // have to go in reverse order of creation for the first test to come back.
    DefinirTestAdministrateurConfigAdminWindows(FTestAdministrateur);
    std::error_code e;
    std::filesystem::remove_all(FDossier, e);
}

void TVitrineFicheConfigHttp::MontrerFocus() {
    FFiche->rbConfigVelmont->SetFocus();
}

}  // namespace vx
