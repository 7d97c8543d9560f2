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

bool Valide(const TypeListeNoms& ALignes, std::int32_t ALigne) {
    return ALigne >= 0 && static_cast<std::size_t>(ALigne) < ALignes.size();
}

TypeListeNoms Textes(const TypeListeNoms& ALignes, const TLignesSelec& AChoix) {
    TypeListeNoms r;
    for (const std::int32_t l : AChoix)
        if (Valide(ALignes, l)) r.push_back(ALignes[static_cast<std::size_t>(l)]);
    return r;
}

String Joindre(const TypeListeNoms& ANoms) {
    String r;
    for (const String& n : ANoms) {
        if (!r.empty()) r += u", ";
        r += n;
    }
    return r;
}

}  // namespace

// --- in-place entry ---

bool TContenuSelecSaisieConfigHttp::SaisirTexte(TListeSelec* AListe, std::int32_t ALigne,
                                                String& ATexte) {
    TVelmontListe* grille = AListe ? AListe->GetMoteurListe() : nullptr;
    if (!grille) return false;
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisiesListe::SaisirTexteDansCellule(*grille, AListe->GetColonneGrille(0),
                                              AListe->GetLigneGrille(ALigne), 0, true, false,
                                              nullptr, touche, ATexte, nullptr))
        return false;
    ATexte = Trim(ATexte);
    return !ATexte.empty();
}

bool TContenuSelecSaisieConfigHttp::AutoriserSuppressionUnique(const TLignesSelec& ALignes,
                                                               const String& ATexte,
                                                               bool AModifiable, String& AMessage) {
    if (ALignes.size() != 1) return false;
    AMessage = ATexte;
    return AModifiable;
}

bool VerifierUrlSaisie(const String& ATexte) {
    TypeUrlDecomposee url;
    if (url.TrySetUrlComplete(ATexte)) return true;
    I_MessageSimple::AfficherInformation(
        Format(ChargerChaineRessource(FicheConfigClientsHttp_RS_UrlInvalide_S), {ATexte}), u"");
    return false;
}

// --- proxies ---

TContenuSelecProxy::TContenuSelecProxy(RefPtr<IConfigClientsHttp> AConfigHttp,
                                       RefPtr<IAttente> AAttente, bool AHttps)
    : TContenuSelecSaisieConfigHttp(std::move(AConfigHttp)),
      FAttente(std::move(AAttente)),
      FHttps(AHttps),
      FLibellePasDeProxy(ChargerChaineRessource(FicheConfigClientsHttp_RS_PasDeProxy)) {
    FProxyCourant =
        FHttps ? FConfigHttp->GetProxyHttpsVelmont() : FConfigHttp->GetProxyHttpVelmont();
}

String TContenuSelecProxy::GetProxy(std::int32_t ALigne) const {
    return Valide(FTabProxies, ALigne) ? FTabProxies[static_cast<std::size_t>(ALigne)] : String();
}

bool TContenuSelecProxy::Remplir(TListeSelec*, TLignesSelec& ACoches, TLignesSelec&,
                                 std::int32_t& ANbLignes, bool) {
    FTabProxies = {String()};
    for (const String& p : FConfigHttp->GetTabProxiesConnus()) FTabProxies.push_back(p);
    ACoches.clear();
    const std::int32_t courant = LigneDe(FTabProxies, FProxyCourant);
    if (courant >= 0) ACoches.push_back(courant);
    ANbLignes = static_cast<std::int32_t>(FTabProxies.size());
    return false;
}

String TContenuSelecProxy::GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    const String p = GetProxy(ALigne);
    return p.empty() ? FLibellePasDeProxy : p;
}

bool TContenuSelecProxy::EstEnLectureSeule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    return ALigne >= 0 && !FConfigHttp->ProxyConnuModifiable(GetProxy(ALigne));
}

bool TContenuSelecProxy::AutoriserSuppression(TListeSelec*, const TLignesSelec& ALignes,
                                              String& AMessage) {
    if (ALignes.size() != 1) return false;
    const String p = GetProxy(ALignes[0]);
    return AutoriserSuppressionUnique(ALignes, p, FConfigHttp->ProxyConnuModifiable(p), AMessage);
}

bool TContenuSelecProxy::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    FConfigHttp->SupprimerTabProxiesConnus(Textes(FTabProxies, ALignes));
    return true;
}

bool TContenuSelecProxy::Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t,
                                std::int32_t& ALigne) {
    const bool creation = AMode == cEditSelecNouveau;
    const String avant = creation ? String() : GetProxy(ALigne);
    if (!creation && !FConfigHttp->ProxyConnuModifiable(avant)) return false;
    String texte = avant;
    if (!SaisirTexte(AListe, ALigne, texte)) return false;
    // A name the thread refuses ("/") raises: the list reports it.
    if (creation)
        FConfigHttp->AjouterProxyConnu(texte);
    else
        FConfigHttp->RenommerProxyConnu(avant, texte);
    FProxyCourant = texte;
    return true;
}

bool TContenuSelecProxy::Valider(TListeSelec*, const TLignesSelec& ACoches, const TLignesSelec&) {
    if (ACoches.empty() || !Valide(FTabProxies, ACoches[0])) return true;
    const String p = GetProxy(ACoches[0]);
    if (FHttps)
        FConfigHttp->SetProxyHttpsVelmont(p);
    else
        FConfigHttp->SetProxyHttpVelmont(p);
    return true;
}

// --- exceptions ---

TContenuSelecException::TContenuSelecException(RefPtr<IConfigClientsHttp> AConfigHttp)
    : TContenuSelecSaisieConfigHttp(std::move(AConfigHttp)),
      FTabExceptionsCochees(FConfigHttp->GetTabExceptionsProxiesVelmont()) {}

bool TContenuSelecException::Remplir(TListeSelec*, TLignesSelec& ACoches, TLignesSelec&,
                                     std::int32_t& ANbLignes, bool) {
    FTabExceptions = FConfigHttp->GetTabExceptionsProxiesConnues();
    ACoches.clear();
    for (std::size_t i = 0; i < FTabExceptions.size(); ++i)
        if (LigneDe(FTabExceptionsCochees, FTabExceptions[i]) >= 0)
            ACoches.push_back(static_cast<std::int32_t>(i));
    ANbLignes = static_cast<std::int32_t>(FTabExceptions.size());
    return false;
}

String TContenuSelecException::GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    return Valide(FTabExceptions, ALigne) ? FTabExceptions[static_cast<std::size_t>(ALigne)]
                                          : String();
}

bool TContenuSelecException::EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                                               std::int32_t ALigne) {
    return Valide(FTabExceptions, ALigne) && !FConfigHttp->ExceptionProxiesConnueModifiable(
                                                 GetTexteCellule(AListe, AColonne, ALigne));
}

bool TContenuSelecException::AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                                                  String& AMessage) {
    if (ALignes.size() != 1) return false;
    const String e = GetTexteCellule(AListe, 0, ALignes[0]);
    return AutoriserSuppressionUnique(ALignes, e, FConfigHttp->ExceptionProxiesConnueModifiable(e),
                                      AMessage);
}

bool TContenuSelecException::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    FConfigHttp->SupprimerTabExceptionsProxiesConnues(Textes(FTabExceptions, ALignes));
    return true;
}

bool TContenuSelecException::Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t,
                                    std::int32_t& ALigne) {
    const bool creation = AMode == cEditSelecNouveau;
    const String avant = creation ? String() : GetTexteCellule(AListe, 0, ALigne);
    if (!creation && !FConfigHttp->ExceptionProxiesConnueModifiable(avant)) return false;
    String texte = avant;
    if (!SaisirTexte(AListe, ALigne, texte)) return false;
    return creation ? FConfigHttp->AjouterExceptionProxiesConnue(texte)
                    : FConfigHttp->RenommerExceptionProxiesConnue(avant, texte);
}

bool TContenuSelecException::Valider(TListeSelec*, const TLignesSelec& ACoches,
                                     const TLignesSelec&) {
    TLignesSelec lignes = ACoches;
    std::sort(lignes.begin(), lignes.end());
    FConfigHttp->SetTabExceptionsProxiesVelmont(Textes(FTabExceptions, lignes));
    return true;
}

// --- configuration URLs ---

TContenuSelecUrlConfig::TContenuSelecUrlConfig(RefPtr<IConfigClientsHttp> AConfigHttp,
                                               RefPtr<IAttente> AAttente)
    : TContenuSelecSaisieConfigHttp(std::move(AConfigHttp)),
      FAttente(std::move(AAttente)),
      FUrlCourante(FConfigHttp->GetUrlConfigProxies()) {}

bool TContenuSelecUrlConfig::Remplir(TListeSelec*, TLignesSelec& ACoches, TLignesSelec&,
                                     std::int32_t& ANbLignes, bool) {
    FTabUrl = FConfigHttp->GetTabUrlConfigProxiesConnues();
    ACoches.clear();
    const std::int32_t courante = LigneDe(FTabUrl, FUrlCourante);
    if (courante >= 0) ACoches.push_back(courante);
    ANbLignes = static_cast<std::int32_t>(FTabUrl.size());
    return false;
}

String TContenuSelecUrlConfig::GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    return Valide(FTabUrl, ALigne) ? FTabUrl[static_cast<std::size_t>(ALigne)] : String();
}

bool TContenuSelecUrlConfig::AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                                                  String& AMessage) {
    if (ALignes.size() != 1) return false;
    return AutoriserSuppressionUnique(ALignes, GetTexteCellule(AListe, 0, ALignes[0]), true,
                                      AMessage);
}

bool TContenuSelecUrlConfig::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    FConfigHttp->SupprimerTabUrlConfigProxiesConnues(Textes(FTabUrl, ALignes));
    return true;
}

bool TContenuSelecUrlConfig::Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t,
                                    std::int32_t& ALigne) {
    const bool creation = AMode == cEditSelecNouveau;
    const String avant = creation ? String() : GetTexteCellule(AListe, 0, ALigne);
    String texte = avant;
    if (!SaisirTexte(AListe, ALigne, texte)) return false;
    if (!VerifierUrlSaisie(texte)) return false;
    if (creation)
        FConfigHttp->AjouterUrlConfigProxiesConnue(texte);
    else
        FConfigHttp->RenommerUrlConfigProxiesConnue(avant, texte);
    FUrlCourante = texte;
    return true;
}

bool TContenuSelecUrlConfig::Valider(TListeSelec*, const TLignesSelec& ACoches,
                                     const TLignesSelec&) {
    if (!ACoches.empty() && Valide(FTabUrl, ACoches[0]))
        FConfigHttp->SetUrlConfigProxies(FTabUrl[static_cast<std::size_t>(ACoches[0])]);
    return true;
}

// --- proposals ---

String TexteProposition(const TypePropositionModifConfigClientsHttp& AProposition) {
    auto gras = [](const ChaineRessource& ATexte) {
        return u"<b>" + ChargerChaineRessource(ATexte) + u"</b>";
    };
    const String pasDeProxy = ChargerChaineRessource(FicheConfigClientsHttp_RS_PasDeProxy);
    auto ouPasDeProxy = [&](const String& AProxy) { return AProxy.empty() ? pasDeProxy : AProxy; };
    switch (AProposition.GenreConfigProxy) {
        case gcpConfigSysteme:
            return gras(FicheConfigClientsHttp_RS_ConfigSysteme);
        case gcpConfigVelmont: {
            const String exceptions =
                AProposition.TabExceptionsProxiesVelmont.empty()
                    ? ChargerChaineRessource(FicheConfigClientsHttp_RS_AucuneException)
                    : Joindre(AProposition.TabExceptionsProxiesVelmont);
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
    return {};
}

}  // namespace vx
