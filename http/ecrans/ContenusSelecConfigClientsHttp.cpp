/*
 * Fills the selection windows with the names held by the HTTP client configuration and sends the
 * user's edits back to it. One base class does the work for proxies, exceptions and configuration
 * URLs; what differs between them is a record of callbacks built by an Operations function. A fill
 * reads the names into FNoms, and cells, edits and deletions then turn row numbers into names
 * through that copy, so a row number is meaningful only until the next fill. Additions, renames
 * and deletions reach the configuration at once, while the choice or the ticks are passed on by
 * Valider. The last function turns a proposed configuration into HTML for another window.
 */
#include "http/ecrans/ContenusSelecConfigClientsHttp.h"

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ChainesStd.h"
#include "foundation/text/Format.h"
#include "transport/url/UrlDecomposee.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/grid/saisies/SaisiesListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

bool MemeTexte(const String& A, const String& B) {
    return CompareText(A, B) == 0;
}

// The first row equal to ATexte (case ignored), -1 when none.
std::int32_t LigneDe(const TypeListeNoms& ALignes, const String& ATexte) {
    for (std::size_t i = 0; i < ALignes.size(); ++i)
        if (MemeTexte(ALignes[i], ATexte)) return static_cast<std::int32_t>(i);
    return -1;
}

// Accepts rows 0 to size - 1. With three names row 2 passes, while -1 and 3 are refused, so
// callers may index right after this test.
bool Valide(const TypeListeNoms& ALignes, std::int32_t ALigne) {
    return ALigne >= 0 && static_cast<std::size_t>(ALigne) < ALignes.size();
}

// Names come out in the order of AChoix, not in row order, and rows outside the list are dropped
// silently. A caller that needs row order has to sort first, as Valider does.
TypeListeNoms Textes(const TypeListeNoms& ALignes, const TLignesSelec& AChoix) {
    TypeListeNoms r;
    for (const std::int32_t l : AChoix)
        if (Valide(ALignes, l)) r.push_back(ALignes[static_cast<std::size_t>(l)]);
    return r;
}

// Gives "a, b" for the names a and b, and an empty text for an empty list. TexteProposition tests
// for the empty list itself, to show a label instead.
String Joindre(const TypeListeNoms& ANoms) {
    String r;
    for (const String& n : ANoms) {
        if (!r.empty()) r += u", ";
        r += n;
    }
    return r;
}

}  // namespace

// --- lists of names ---

TContenuSelecNomsConfigHttp::TContenuSelecNomsConfigHttp(RefPtr<IConfigClientsHttp> AConfigHttp,
                                                         TypeOperationsNoms AOperations,
                                                         TypeListeNoms ACoches)
    : FConfigHttp(std::move(AConfigHttp)),
      FOperations(std::move(AOperations)),
      FCoches(std::move(ACoches)) {}

// An empty result is ambiguous for the proxies, whose first row really has the name "". Code that
// must tell a missing row from that one has to call Valide, as EstEnLectureSeule and Valider do.
String TContenuSelecNomsConfigHttp::Nom(std::int32_t ALigne) const {
    return Valide(FNoms, ALigne) ? FNoms[static_cast<std::size_t>(ALigne)] : String();
}

// The callback is tested before the call because calling an empty std::function throws. A list
// that leaves Modifiable unset can have each of its rows changed.
bool TContenuSelecNomsConfigHttp::NomModifiable(const String& ANom) const {
    return !FOperations.Modifiable || FOperations.Modifiable(ANom);
}

bool TContenuSelecNomsConfigHttp::SaisirTexte(TListeSelec* AListe, std::int32_t ALigne,
                                              String& ATexte) {
    // A missing list or grid counts as a cancelled entry, so Editer stops without touching the
    // configuration.
    TVelmontListe* grille = AListe ? AListe->GetMoteurListe() : nullptr;
    if (!grille) return false;
    TypeToucheDeValidation touche = tvAucune;
    // The grid has its own numbering, so the content's column 0 and row are converted before the
    // editor is placed over the cell.
    if (!SaisiesListe::SaisirTexteDansCellule(*grille, AListe->GetColonneGrille(0),
                                              AListe->GetLigneGrille(ALigne), 0, true, false,
                                              nullptr, touche, ATexte, nullptr))
        return false;
    // Trimming comes before the test, so an entry made of spaces counts as empty. ATexte may have
    // been changed even when the answer is false; Editer passes a local copy for that reason.
    ATexte = Trim(ATexte);
    return !ATexte.empty();
}

// The rows are read again from the configuration, so an added, renamed or deleted name shows up
// here. Ticks are found by name and not by row number: with FNoms "", "p1", "p2" and FCoches "P1",
// ACoches becomes {1} and ANbLignes 3.
bool TContenuSelecNomsConfigHttp::Remplir(TListeSelec*, TLignesSelec& ACoches, TLignesSelec&,
                                          std::int32_t& ANbLignes, bool) {
    FNoms = FOperations.Lire();
    ACoches.clear();
    for (std::size_t i = 0; i < FNoms.size(); ++i) {
        // A remembered name that the configuration no longer lists matches no row and simply
        // yields no tick.
        if (LigneDe(FCoches, FNoms[i]) < 0) continue;
        ACoches.push_back(static_cast<std::int32_t>(i));
        // Two rows may match the same name when case is ignored; stopping at the first keeps a
        // single choice.
        if (FOperations.ChoixUnique) break;
    }
    ANbLignes = static_cast<std::int32_t>(FNoms.size());
    return false;
}

String TContenuSelecNomsConfigHttp::GetTexteCellule(TListeSelec*, std::int32_t,
                                                    std::int32_t ALigne) {
    return Nom(ALigne);
}

// The range test comes first so that a row outside FNoms is not reported as read-only. Otherwise
// its empty name would be handed to the Modifiable callback.
bool TContenuSelecNomsConfigHttp::EstEnLectureSeule(TListeSelec*, std::int32_t,
                                                    std::int32_t ALigne) {
    return Valide(FNoms, ALigne) && !NomModifiable(Nom(ALigne));
}

// A selection of zero or several rows is refused before AMessage is set, which also makes the
// access to ALignes[0] valid.
bool TContenuSelecNomsConfigHttp::AutoriserSuppression(TListeSelec*, const TLignesSelec& ALignes,
                                                       String& AMessage) {
    if (ALignes.size() != 1) return false;
    AMessage = Nom(ALignes[0]);
    return NomModifiable(AMessage);
}

// The callback receives names, taken from the FNoms of the last fill. FNoms itself is left as it
// is and follows the configuration at the next Remplir.
bool TContenuSelecNomsConfigHttp::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    FOperations.Supprimer(Textes(FNoms, ALignes));
    return true;
}

// Handles creation and renaming in one path: check that the row may change, ask for the text,
// check it, then call the configuration. A false answer before that call means nothing was
// changed.
bool TContenuSelecNomsConfigHttp::Editer(TListeSelec* AListe, TypeModeEditionSelec AMode,
                                         std::int32_t, std::int32_t& ALigne) {
    const bool creation = AMode == cEditSelecNouveau;
    // The old name is kept apart from the edited text because Renommer needs both. A creation
    // starts from an empty text.
    const String avant = creation ? String() : Nom(ALigne);
    if (!creation && !NomModifiable(avant)) return false;
    String texte = avant;
    if (!SaisirTexte(AListe, ALigne, texte)) return false;
    // The message about a badly formed URL is shown by the check itself, so the edit just ends
    // here.
    if (FOperations.Urls && !VerifierUrlSaisie(texte)) return false;
    // A name the configuration refuses may raise: the list reports it.
    const bool fait = creation ? FOperations.Ajouter(texte) : FOperations.Renommer(avant, texte);
    // Makes the entered name the choice, so the next Remplir finds its row and selects it. When
    // the configuration raises, this line is not reached and the previous choice stays.
    if (FOperations.ChoixUnique) FCoches = {texte};
    return fait;
}

// Applies what was waiting for the window's validation. Without a Choisir callback there is
// nothing to apply and the validation is accepted, as for the list of test URLs.
bool TContenuSelecNomsConfigHttp::Valider(TListeSelec*, const TLignesSelec& ACoches,
                                          const TLignesSelec&) {
    if (!FOperations.Choisir) return true;
    if (FOperations.ChoixUnique) {
        // Choisir gets exactly one name here, which the single-choice callbacks rely on when they
        // read element 0. With no valid row the current setting is kept.
        if (!ACoches.empty() && Valide(FNoms, ACoches[0])) FOperations.Choisir({Nom(ACoches[0])});
        return true;
    }
    // Ticks may arrive in another order than the rows: {4, 1} is sorted to {1, 4}, so the names
    // are stored in row order. A copy is sorted because the parameter is constant. With no tick,
    // Choisir still runs and receives an empty list.
    TLignesSelec lignes = ACoches;
    std::sort(lignes.begin(), lignes.end());
    FOperations.Choisir(Textes(FNoms, lignes));
    return true;
}

// The parsed URL is discarded; only whether it parses matters, and the text is kept as typed. The
// caller need not report a failure again.
bool VerifierUrlSaisie(const String& ATexte) {
    TypeUrlDecomposee url;
    if (url.TrySetUrlComplete(ATexte)) return true;
    I_MessageSimple::AfficherInformation(
        Format(ChargerChaineRessource(FicheConfigClientsHttp_RS_UrlInvalide_S), {ATexte}), u"");
    return false;
}

// --- proxies ---

namespace {

TContenuSelecNomsConfigHttp::TypeOperationsNoms OperationsProxies(IConfigClientsHttp& AConfig,
                                                                  bool AHttps) {
    // The callbacks capture a plain pointer, which does not keep the configuration alive. They
    // depend on the reference the content holds in FConfigHttp, so the record must not outlive
    // that content.
    IConfigClientsHttp* c = &AConfig;
    TContenuSelecNomsConfigHttp::TypeOperationsNoms o;
    // The empty name is put in front of the known proxies and stands for no proxy, so the first
    // known proxy is row 1. Choosing row 0 stores "" as the protocol's proxy.
    o.Lire = [c] {
        TypeListeNoms r{String()};
        for (const String& p : c->GetTabProxiesConnus()) r.push_back(p);
        return r;
    };
    o.Modifiable = [c](const String& AProxy) { return c->ProxyConnuModifiable(AProxy); };
    // A name the thread refuses ("/") raises.
    o.Ajouter = [c](const String& AProxy) {
        c->AjouterProxyConnu(AProxy);
        return true;
    };
    o.Renommer = [c](const String& AAvant, const String& AApres) {
        c->RenommerProxyConnu(AAvant, AApres);
        return true;
    };
    o.Supprimer = [c](const TypeListeNoms& AProxies) { c->SupprimerTabProxiesConnus(AProxies); };
    // AHttps is captured by value when the window is built and decides which of the two settings
    // is written. AChoix must hold one name, which Valider ensures for single-choice lists.
    o.Choisir = [c, AHttps](const TypeListeNoms& AChoix) {
        if (AHttps)
            c->SetProxyHttpsVelmont(AChoix[0]);
        else
            c->SetProxyHttpVelmont(AChoix[0]);
    };
    o.ChoixUnique = true;
    return o;
}

}  // namespace

// The configuration is copied, not moved, into the base class, because the other arguments still
// read through it and their evaluation order is not fixed. The protocol's current proxy is the
// initial choice; when it is "", the fill selects row 0.
TContenuSelecProxy::TContenuSelecProxy(RefPtr<IConfigClientsHttp> AConfigHttp,
                                       RefPtr<IAttente> AAttente, bool AHttps)
    : TContenuSelecNomsConfigHttp(
          AConfigHttp, OperationsProxies(*AConfigHttp, AHttps),
          {AHttps ? AConfigHttp->GetProxyHttpsVelmont() : AConfigHttp->GetProxyHttpVelmont()}),
      FAttente(std::move(AAttente)),
      FLibellePasDeProxy(ChargerChaineRessource(FicheConfigClientsHttp_RS_PasDeProxy)) {}

// The label replaces the empty name on display only. Nom still returns "", so the label text is
// not what Choisir stores or what a test is run with.
String TContenuSelecProxy::GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    const String p = Nom(ALigne);
    return p.empty() ? FLibellePasDeProxy : p;
}

// --- exceptions ---

namespace {

// ChoixUnique stays false, so several rows can be ticked and Choisir hands over the whole ticked
// set. Ajouter and Renommer pass on the configuration's own answer, whereas the proxy versions
// answer true once the call returns.
TContenuSelecNomsConfigHttp::TypeOperationsNoms OperationsExceptions(IConfigClientsHttp& AConfig) {
    IConfigClientsHttp* c = &AConfig;
    TContenuSelecNomsConfigHttp::TypeOperationsNoms o;
    o.Lire = [c] { return c->GetTabExceptionsProxiesConnues(); };
    o.Modifiable = [c](const String& AException) {
        return c->ExceptionProxiesConnueModifiable(AException);
    };
    o.Ajouter = [c](const String& AException) {
        return c->AjouterExceptionProxiesConnue(AException);
    };
    o.Renommer = [c](const String& AAvant, const String& AApres) {
        return c->RenommerExceptionProxiesConnue(AAvant, AApres);
    };
    o.Supprimer = [c](const TypeListeNoms& AExceptions) {
        c->SupprimerTabExceptionsProxiesConnues(AExceptions);
    };
    o.Choisir = [c](const TypeListeNoms& ACochees) { c->SetTabExceptionsProxiesVelmont(ACochees); };
    return o;
}

}  // namespace

TContenuSelecException::TContenuSelecException(RefPtr<IConfigClientsHttp> AConfigHttp)
    : TContenuSelecNomsConfigHttp(AConfigHttp, OperationsExceptions(*AConfigHttp),
                                  AConfigHttp->GetTabExceptionsProxiesVelmont()) {}

// --- configuration URLs ---

namespace {

// Modifiable is left unset, so each URL can be renamed or deleted. Urls makes Editer check the
// entered text before the configuration sees it.
TContenuSelecNomsConfigHttp::TypeOperationsNoms OperationsUrlConfig(IConfigClientsHttp& AConfig) {
    IConfigClientsHttp* c = &AConfig;
    TContenuSelecNomsConfigHttp::TypeOperationsNoms o;
    o.Lire = [c] { return c->GetTabUrlConfigProxiesConnues(); };
    o.Ajouter = [c](const String& AUrl) {
        c->AjouterUrlConfigProxiesConnue(AUrl);
        return true;
    };
    o.Renommer = [c](const String& AAvant, const String& AApres) {
        c->RenommerUrlConfigProxiesConnue(AAvant, AApres);
        return true;
    };
    o.Supprimer = [c](const TypeListeNoms& AUrls) {
        c->SupprimerTabUrlConfigProxiesConnues(AUrls);
    };
    o.Choisir = [c](const TypeListeNoms& AChoix) { c->SetUrlConfigProxies(AChoix[0]); };
    o.Urls = true;
    o.ChoixUnique = true;
    return o;
}

}  // namespace

TContenuSelecUrlConfig::TContenuSelecUrlConfig(RefPtr<IConfigClientsHttp> AConfigHttp,
                                               RefPtr<IAttente> AAttente)
    : TContenuSelecNomsConfigHttp(AConfigHttp, OperationsUrlConfig(*AConfigHttp),
                                  {AConfigHttp->GetUrlConfigProxies()}),
      FAttente(std::move(AAttente)) {}

// --- proposals ---

String TexteProposition(const TypePropositionModifConfigClientsHttp& AProposition) {
    auto gras = [](const ChaineRessource& ATexte) {
        return u"<b>" + ChargerChaineRessource(ATexte) + u"</b>";
    };
    const String pasDeProxy = ChargerChaineRessource(FicheConfigClientsHttp_RS_PasDeProxy);
    // Captures pasDeProxy by reference, which is fine because the lambda is used only inside this
    // function.
    auto ouPasDeProxy = [&](const String& AProxy) { return AProxy.empty() ? pasDeProxy : AProxy; };
    switch (AProposition.GenreConfigProxy) {
        case gcpConfigSysteme:
            return gras(FicheConfigClientsHttp_RS_ConfigSysteme);
        case gcpConfigVelmont: {
            const String exceptions =
                AProposition.TabExceptionsProxiesVelmont.empty()
                    ? ChargerChaineRessource(FicheConfigClientsHttp_RS_AucuneException)
                    : Joindre(AProposition.TabExceptionsProxiesVelmont);
            // Produces a bold title and a table of three rows: HTTP proxy, HTTPS proxy and direct
            // servers. An empty proxy or an empty list shows a label, so no cell is left blank for
            // them. GetHauteurLigne of the proposals content makes the rows taller to give this
            // text room.
            return gras(FicheConfigClientsHttp_RS_ConfigVelmont) + u"<br/><table><tr><td>" +
                   ChargerChaineRessource(FicheConfigClientsHttp_RS_ProxyHttp) + u"</td><td>" +
                   ouPasDeProxy(AProposition.ProxyHttpVelmont) + u"</td></tr><tr><td>" +
                   ChargerChaineRessource(FicheConfigClientsHttp_RS_ProxyHttps) + u"</td><td>" +
                   ouPasDeProxy(AProposition.ProxyHttpsVelmont) + u"</td></tr><tr><td>" +
                   Format(ChargerChaineRessource(ChainesStd_RS_Libelle_S),
                          {ChargerChaineRessource(FicheConfigClientsHttp_RS_Exceptions)}) +
                   u"</td><td>" + exceptions + u"</td></tr></table>";
        }
        case gcpUrlConfig:
            return gras(FicheConfigClientsHttp_RS_UrlConfigProxies) + u"<br/>" +
                   AProposition.UrlConfigProxies;
        case gcpWpad:
            return gras(FicheConfigClientsHttp_RS_Wpad);
    }
    // Reached when the kind matches none of the cases; the proposal's text is then empty.
    return {};
}

}  // namespace vx
