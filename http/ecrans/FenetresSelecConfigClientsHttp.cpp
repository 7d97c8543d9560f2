/*
 * Opens the modal windows with which the user picks proxies, exceptions and configuration URLs,
 * reads test results and accepts a proposed configuration. The opening functions follow one
 * pattern: create the content, create the window, set columns and buttons, then call Executer,
 * which brings the content's callbacks into play. The test buttons go through small tester objects
 * that read the selected name, run the test behind a wait window and open the results window on
 * top. Contents and windows are locals of the opening function, so they must stay alive until
 * Executer returns.
 */
#include "http/ecrans/FenetresSelecConfigClientsHttp.h"

#include <memory>

#include "foundation/progression/IProgression.h"
#include "foundation/text/Format.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/patience/VXFichePatience.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

const TypeOptionsSelec kOptionsFenetre{cSelecModale, cSelecResterSurPerteFocus, cSelecResizeable};

// Hides the wait window however the wait ends.
class TFenetreAttente {
public:
    // CreerAttente may give nothing, hence the tests here and in the destructor; the work being
    // waited for runs either way.
    TFenetreAttente() : FProgression(CreerAttente({VXPOInfinie}, u"")) {
        if (FProgression) FProgression->Afficher();
    }
    ~TFenetreAttente() {
        if (FProgression) FProgression->Masquer();
    }

private:
    RefPtr<IProgression> FProgression;
};

// The one selected row of the window's list, -1 otherwise.
std::int32_t LigneSelectionnee(TVXSelec* ASelec) {
    if (!ASelec || !ASelec->FListe) return -1;
    const TLignesSelec lignes = ASelec->FListe->GetLignesSelectionnees();
    // A single row is required because a test takes one name: a selection of {2, 5} gives -1, just
    // like an empty one.
    return lignes.size() == 1 ? lignes[0] : -1;
}

// The rows of the results: the configuration's test URLs, so that an
// added URL shows at once; nothing to choose.
TContenuSelecNomsConfigHttp::TypeOperationsNoms OperationsUrlTest(IConfigClientsHttp& AConfig) {
    // Captured as a plain pointer by the callbacks; the content's own reference keeps the
    // configuration alive for them.
    IConfigClientsHttp* c = &AConfig;
    TContenuSelecNomsConfigHttp::TypeOperationsNoms o;
    // Includes the built-in URLs along with the configured ones. Modifiable then decides row by
    // row which of them may be renamed or deleted.
    o.Lire = [c] { return c->GetTabUrlTestPlusBuiltIn(); };
    o.Modifiable = [c](const String& AUrl) { return c->UrlTestModifiable(AUrl); };
    o.Ajouter = [c](const String& AUrl) { return c->AjouterUrlTest(AUrl); };
    o.Renommer = [c](const String& AAvant, const String& AApres) {
        return c->RenommerUrlTest(AAvant, AApres);
    };
    o.Supprimer = [c](const TypeListeNoms& AUrls) { c->SupprimerTabUrlTest(AUrls); };
    o.Urls = true;
    return o;
}

}  // namespace

// --- results ---

TContenuSelecResultat::TContenuSelecResultat(
    RefPtr<IConfigClientsHttp> AConfigHttp,
    const TypeTabResultatsTestsConfigClientsHttp& AResultats)
    : TContenuSelecNomsConfigHttp(AConfigHttp, OperationsUrlTest(*AConfigHttp), {}),
      FTabResultats(AResultats),
      FTitresColonnes{ChargerChaineRessource(
                          Type_ResultatTestConfigClientsHttp_RS_DescUrlTestConfigClientsHttp),
                      ChargerChaineRessource(
                          Type_ResultatTestConfigClientsHttp_RS_DescEtatTestConfigClientsHttp),
                      ChargerChaineRessource(
                          Type_ResultatTestConfigClientsHttp_RS_DescInfoComplTestConfigClientsHttp),
                      ChargerChaineRessource(
                          Type_ResultatTestConfigClientsHttp_RS_DescProxyTestConfigClientsHttp)},
      FTabStrEtats(GetTabStrEtatsTestsConfigClientsHttp()) {}

// Gives the resource name of the picture for a state. A value outside the cases gives an empty
// name, which GetImageCellule passes on unchanged.
const char16_t* TContenuSelecResultat::NomImageEtat(TypeEtatTestConfigClientsHttp AEtat) {
    switch (AEtat) {
        case etcErreurComm:
            return u"CocheCroixRouge";
        case etcAuthProxyNecessaire:
            return u"VerrouJaune";
        case etcErreurServeur:
            return u"CocheGrise";
        case etcSucces:
            return u"CocheVerte";
    }
    return u"";
}

// Looks the result up by the row's URL and not by its number. The rows are read again at each fill
// while FTabResultats keeps the results of one run, so after an addition or a deletion the
// positions may differ. A URL without a result, such as one just added, answers false.
bool TContenuSelecResultat::TryGetResultat(std::int32_t ALigne,
                                           TypeResultatTestConfigClientsHttp& AResultat) const {
    if (ALigne < 0 || static_cast<std::size_t>(ALigne) >= Noms().size()) return false;
    return TryGetResultatTestConfigClientsHttp(FTabResultats, Nom(ALigne), AResultat);
}

// Covers columns 0 to 3 although the window may show only the first three; other columns get an
// empty title.
String TContenuSelecResultat::GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) {
    return AColonne >= 0 && AColonne < 4 ? FTitresColonnes[static_cast<std::size_t>(AColonne)]
                                         : String();
}

String TContenuSelecResultat::GetTexteCellule(TListeSelec*, std::int32_t AColonne,
                                              std::int32_t ALigne) {
    // The URL is answered before the lookup, so a row without a result still shows its name and
    // leaves the other columns blank.
    if (AColonne == 0) return Nom(ALigne);
    TypeResultatTestConfigClientsHttp r;
    if (!TryGetResultat(ALigne, r)) return {};
    switch (AColonne) {
        case 1:
            // The state's numeric value is the index, so the order of the texts must match the
            // order of the enumeration.
            return FTabStrEtats[static_cast<std::size_t>(r.Etat)];
        case 2:
            return r.InfoCompl;
        case 3:
            return r.Proxy;
        default:
            return {};
    }
}

// Puts a picture in the state column only, and only for a row that has a result; a null answer
// means no picture.
TGraphic* TContenuSelecResultat::GetImageCellule(TListeSelec*, std::int32_t AColonne,
                                                 std::int32_t ALigne,
                                                 TypeOptionsAffichageImageCellule& AOptions) {
    TypeResultatTestConfigClientsHttp r;
    if (AColonne != 1 || !TryGetResultat(ALigne, r)) return nullptr;
    // Set together with the picture: the state's text from GetTexteCellule is then meant for the
    // CSV export, which AfficherResultats turns on.
    AOptions.TextePourExportCSVUniquement = true;
    return GetImageRessource(NomImageEtat(r.Etat));
}

namespace {

// The results window, with the flag its search button sets.
class TVXSelecAvecMeilleureConfiguration : public TVXSelec {
public:
    using TVXSelec::TVXSelec;
    // Stays false when the window is closed without the search button, which is how
    // AfficherResultats tells the two endings apart.
    bool FChercherMeilleureConfiguration = false;
};

}  // namespace

// Shows the results until the window closes and answers true when the user asked for a better
// configuration. The search itself is left to the caller. AOptions adds the proxy column and the
// search button independently of each other.
bool TContenuSelecResultat::AfficherResultats(
    RefPtr<IConfigClientsHttp> AConfigHttp, const String& ATitre,
    const TypeTabResultatsTestsConfigClientsHttp& AResultats, std::uint32_t AOptions) {
    RefPtr<TContenuSelecResultat> contenu(
        Creer<TContenuSelecResultat>(std::move(AConfigHttp), AResultats));
    std::unique_ptr<TVXSelecAvecMeilleureConfiguration> selec(
        CreerVXForm<TVXSelecAvecMeilleureConfiguration>(VXControlsUtils::GetFormePremierPlan(),
                                                        ATitre, TRect{}));
    // A plain pointer for the button's handler to capture; the unique_ptr keeps the window alive
    // while Executer runs and for the final read of the flag.
    TVXSelecAvecMeilleureConfiguration* d = selec.get();
    if (AOptions & kResultatsAvecProxyUtilise)
        d->FListe->DefinirColonnes({0, 1, 2, 3}, {300, 70, 130, 200});
    else
        d->FListe->DefinirColonnes({0, 1, 2}, {300, 70, 130});
    // Only the URL can be edited; the other columns come from the finished test run.
    d->FListe->SetColonnesEditables({0}, {0});
    d->FListe->SetHauteursLignesTitre({1.0});
    d->FListe->FLibelleCreationCourt =
        ChargerChaineRessource(FicheConfigClientsHttp_RS_AjouterUrlTest);
    d->FListe->FLibelleCreationLong = d->FListe->FLibelleCreationCourt;
    d->FListe->SetAvecExportCSV(true);
    if (AOptions & kResultatsAvecChercherMeilleure)
        d->DefinirBoutonCustom(
            ChargerChaineRessource(FicheConfigClientsHttp_RS_BoutonChercherMeilleureConf),
            [d](const TRect&) {
                // The flag is set before the window is told to end, so it is already in place when
                // Executer returns.
                d->FChercherMeilleureConfiguration = true;
                d->Terminer(mrOk);
                return cActionNeutre;
            });
    d->Executer(contenu.get(), kOptionsFenetre,
                {cSelecAvecLigneNouveau, cSelecEditableDoubleClic, cSelecEditionPure,
                 cSelecSupprPoubelle, cSelecSupprAvecInfoFantome, cSelecSansBoutonRecherche});
    return d->FChercherMeilleureConfiguration;
}

// --- proposals ---

TContenuSelecProposition::TContenuSelecProposition(
    RefPtr<IConfigClientsHttp> AConfigHttp,
    const TypeTabPropositionsModifConfigClientsHttp& APropositions)
    : FConfigHttp(std::move(AConfigHttp)),
      FTabPropositions(DupliquerTabPropositionsModifConfigClientsHttp(APropositions)) {
    // The texts are built once, in the order of the proposals, so one row number serves both
    // lists. Cell painting then needs no further formatting.
    for (const auto& p : FTabPropositions) FTabTextes.push_back(TexteProposition(p));
}

// Selects the first proposal in advance, so that validating at once applies it. With no proposal
// nothing is selected and there are no rows.
bool TContenuSelecProposition::Remplir(TListeSelec*, TLignesSelec& ACoches, TLignesSelec&,
                                       std::int32_t& ANbLignes, bool) {
    ACoches.clear();
    if (!FTabPropositions.empty()) ACoches.push_back(0);
    ANbLignes = static_cast<std::int32_t>(FTabPropositions.size());
    return false;
}

String TContenuSelecProposition::GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    return ALigne >= 0 && static_cast<std::size_t>(ALigne) < FTabTextes.size()
               ? FTabTextes[static_cast<std::size_t>(ALigne)]
               : String();
}

// The texts contain tags, so the cells must be drawn as HTML or the user would see the markup.
bool TContenuSelecProposition::GetOptionsAffichageCellule(TListeSelec*, std::int32_t, std::int32_t,
                                                          TypeOptionsAffichageCellule& AOptions) {
    AOptions.FAfficherEnHtml = true;
    AOptions.FConserverFondCelluleHtml = false;
    return true;
}

// Four times the usual height: 20 becomes 80. The longest layout, the custom settings, has a title
// and three table rows.
std::int32_t TContenuSelecProposition::GetHauteurLigne(TListeSelec* AListe, std::int32_t ALigne) {
    return 4 * TContenuSelec::GetHauteurLigne(AListe, ALigne);
}

void TContenuSelecProposition::ApresInitialisationListe(TListeSelec* AListe) {
    // The rows filled while the list was set up kept their default height:
    // each proposal's text takes several lines.
    AListe->AjusterHauteursLignes();
}

// Applies the chosen proposal to the configuration. An empty choice or a row outside the list
// changes nothing, and the window may close in either case.
bool TContenuSelecProposition::Valider(TListeSelec*, const TLignesSelec& ACoches,
                                       const TLignesSelec&) {
    if (!ACoches.empty() && ACoches[0] >= 0 &&
        static_cast<std::size_t>(ACoches[0]) < FTabPropositions.size())
        FConfigHttp->AppliquerPropositionModifConfig(
            FTabPropositions[static_cast<std::size_t>(ACoches[0])]);
    return true;
}

// Returns nothing to the caller: whether a proposal was accepted shows only in the configuration,
// through Valider.
void TContenuSelecProposition::Afficher(
    RefPtr<IConfigClientsHttp> AConfigHttp,
    const TypeTabPropositionsModifConfigClientsHttp& APropositions) {
    RefPtr<TContenuSelecProposition> contenu(
        Creer<TContenuSelecProposition>(std::move(AConfigHttp), APropositions));
    std::unique_ptr<TVXSelec> d(TVXSelec::CreateDepuisRect(
        ChargerChaineRessource(FicheConfigClientsHttp_RS_ModifSuggerees), TRect{}));
    d->FListe->DefinirColonnes({0}, {400});
    d->Executer(contenu.get(), kOptionsFenetre,
                {cSelecSansBoutonRecherche, cSelecAdapterHauteurLignes});
}

// --- testers ---

TypeResultatActionCustom TTesteurProxy::Tester(const TRect&) {
    // The row is read when the button is pressed, so the test concerns the current selection,
    // which need not be the proxy now in use.
    const std::int32_t ligne = LigneSelectionnee(FSelec);
    if (ligne < 0) return cActionNeutre;
    // Nom gives the real name and not the displayed label, so the first row yields "" and the test
    // gets the title for direct access.
    const String proxy = FContenuSelec->Nom(ligne);
    TypeTabResultatsTestsConfigClientsHttp r;
    {
        // The inner block ends the wait before the results window opens. Without it the wait
        // window would stay up for as long as the results are shown.
        TFenetreAttente attente;
        r = FConfigHttp->TesterProxy(proxy, FAttente.get());
    }
    const String titre =
        proxy.empty()
            ? ChargerChaineRessource(FicheConfigClientsHttp_RS_TestAccesDirect)
            : Format(ChargerChaineRessource(FicheConfigClientsHttp_RS_TestProxy_S), {proxy});
    // No options: one known proxy was tested, so a proxy column would add nothing, and there is no
    // search button whose answer would need reading.
    TContenuSelecResultat::AfficherResultats(FConfigHttp, titre, r, 0);
    return cActionNeutre;
}

TypeResultatActionCustom TTesteurUrlConfig::Tester(const TRect&) {
    const std::int32_t ligne = LigneSelectionnee(FSelec);
    if (ligne < 0) return cActionNeutre;
    const String url = FContenuSelec->Nom(ligne);
    TypeTabResultatsTestsConfigClientsHttp r;
    {
        TFenetreAttente attente;
        // The URL under test is passed directly, so a row can be tried before it is chosen and
        // validated.
        r = FConfigHttp->TesterUrlConfigProxies(url, FAttente.get());
    }
    // The proxy column is shown here because the proxy used comes from the automatic configuration
    // and is not visible in the window's title.
    TContenuSelecResultat::AfficherResultats(
        FConfigHttp,
        Format(ChargerChaineRessource(FicheConfigClientsHttp_RS_TestUrlConfig_S), {url}), r,
        kResultatsAvecProxyUtilise);
    return cActionNeutre;
}

// --- the dialog's windows ---

namespace {

// Shared by the proxy and configuration URL windows, where one row is chosen; the exceptions
// window has its own options because its rows are ticked.
const TypeOptionsListeSelec kOptionsListeChoix{cSelecAvecLigneNouveau, cSelecEditableDoubleClic,
                                               cSelecSupprPoubelle, cSelecSupprAvecInfoFantome,
                                               cSelecSansBoutonRecherche};

}  // namespace

void ChoisirProxyConfigClientsHttp(RefPtr<IConfigClientsHttp> AConfigHttp,
                                   RefPtr<IAttente> AAttente, bool AHttps, TControl* AControle) {
    RefPtr<TContenuSelecProxy> contenu(Creer<TContenuSelecProxy>(AConfigHttp, AAttente, AHttps));
    std::unique_ptr<TVXSelec> d(TVXSelec::CreateDepuisControle(
        ChargerChaineRessource(FicheConfigClientsHttp_RS_ProxiesConnus), AControle));
    // The tester receives plain pointers to the window and the content, so it is declared after
    // both and destroyed before them. The button's handler refers to it by reference, which holds
    // because kOptionsFenetre makes the window modal and Executer returns before these locals go.
    TTesteurProxy testeur(AConfigHttp, AAttente, d.get(), contenu.get());
    d->DefinirBoutonCustom(ChargerChaineRessource(FicheConfigClientsHttp_RS_BoutonTester),
                           [&testeur](const TRect& R) { return testeur.Tester(R); });
    d->FListe->SetColonnesEditables({0}, {0});
    d->Executer(contenu.get(), kOptionsFenetre, kOptionsListeChoix);
}

// Rows have tick boxes because the content's operations leave ChoixUnique false. Validating with
// no tick is meaningful: it stores an empty list, so no server is reached directly by the custom
// settings. There is no test button, hence no IAttente parameter.
void ChoisirExceptionsConfigClientsHttp(RefPtr<IConfigClientsHttp> AConfigHttp,
                                        TControl* AControle) {
    RefPtr<TContenuSelecException> contenu(Creer<TContenuSelecException>(AConfigHttp));
    std::unique_ptr<TVXSelec> d(TVXSelec::CreateDepuisControle(
        ChargerChaineRessource(FicheConfigClientsHttp_RS_Exceptions), AControle));
    d->FListe->SetColonnesEditables({0}, {0});
    d->Executer(contenu.get(), kOptionsFenetre,
                {cSelecAvecCheck, cSelecAvecLigneNouveau, cSelecEditableDoubleClic,
                 cSelecSupprPoubelle, cSelecToujoursValidable, cSelecSansBoutonRecherche});
}

void ChoisirUrlConfigClientsHttp(RefPtr<IConfigClientsHttp> AConfigHttp, RefPtr<IAttente> AAttente,
                                 TControl* AControle) {
    RefPtr<TContenuSelecUrlConfig> contenu(Creer<TContenuSelecUrlConfig>(AConfigHttp, AAttente));
    std::unique_ptr<TVXSelec> d(TVXSelec::CreateDepuisControle(
        ChargerChaineRessource(FicheConfigClientsHttp_RS_UrlConfigConnues), AControle));
    d->FListe->DefinirColonnes({0}, {300});
    // Same lifetime rule as in the proxy window: the tester must exist until Executer returns,
    // since the button calls it.
    TTesteurUrlConfig testeur(AConfigHttp, AAttente, d.get(), contenu.get());
    d->DefinirBoutonCustom(ChargerChaineRessource(FicheConfigClientsHttp_RS_BoutonTester),
                           [&testeur](const TRect& R) { return testeur.Tester(R); });
    d->FListe->SetColonnesEditables({0}, {0});
    d->Executer(contenu.get(), kOptionsFenetre, kOptionsListeChoix);
}

}  // namespace vx
