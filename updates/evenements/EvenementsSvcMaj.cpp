#include "updates/evenements/EvenementsSvcMaj.h"

#include <unordered_map>

#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "updates/evenements/TextesEvenementsSvcMaj.h"

namespace vx {

VX_RESOURCESTRING(EvenementsSvcMaj_RS_CardinalIncorrect_S,
                  u"'%s' n'est pas une valeur entière correcte");
VX_RESOURCESTRING(EvenementsSvcMaj_RS_BooleenIncorrect_S,
                  u"'%s' n'est pas une valeur booléenne correcte");

namespace {

using G = GenreChampEvenement;

String Texte(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

// Arguments of the field-dependent texts.
String TexteRelServNT(const TEvenementSvcMaj& AEvenement) {
    const String& service = AEvenement.Texte(u"servNT");
    const auto raison = static_cast<std::uint32_t>(AEvenement.Nombre(u"raisonarret"));
    switch (AEvenement.Nombre(u"statut")) {
        case SRSW_Succes:
            return Format(Texte(EvenementsSvcMaj_RS_RelanServiceNT),
                          {service, Texte(EvenementsSvcMaj_RS_OperationServiceReussie)});
        case SRSW_Echec:
            if (raison != 0)
                return Format(Texte(EvenementsSvcMaj_RS_DemarrageRefuse_SD), {service, raison});
            return Format(Texte(EvenementsSvcMaj_RS_OperationServiceImpossible_S),
                          {service, Texte(EvenementsSvcMaj_RS_RaisonInconnue)});
        case SRSW_Exception:
            return Format(Texte(EvenementsSvcMaj_RS_OperationServiceImpossible_S),
                          {service, AEvenement.Texte(u"message")});
        case SRSW_DemarrageLongEnCours:
            return Format(Texte(EvenementsSvcMaj_RS_RelanServiceNT),
                          {service, Texte(EvenementsSvcMaj_RS_OperationServiceRetarde)});
        default:
            return String();
    }
}

String TexteEchecServiceNT(const TEvenementSvcMaj& AEvenement) {
    String raison;
    switch (AEvenement.Nombre(u"statut")) {
        case SEASW_Echec:
            raison = Texte(EvenementsSvcMaj_RS_RaisonInconnue);
            break;
        case SEASW_Exception:
            raison = AEvenement.Texte(u"message");
            break;
        case SEASW_ArretLongEnCours:
            raison = Texte(EvenementsSvcMaj_RS_OperationServiceRetarde);
            break;
        default:
            return String();
    }
    return Format(Texte(EvenementsSvcMaj_RS_EchecServiceNT), {AEvenement.Texte(u"servNT"), raison});
}

String TexteChangOpt(const TEvenementSvcMaj& AEvenement) {
    const String& produit = AEvenement.Texte(u"produit");
    if (AEvenement.Nombre(u"majAuto") == 0)
        return Format(Texte(EvenementsSvcMaj_RS_ChangementOptionDes), {produit});
    if (AEvenement.Nombre(u"heureFixe") == 0)
        return Format(Texte(EvenementsSvcMaj_RS_ChangementOptionActivation), {produit});
    const auto horaire = static_cast<std::uint32_t>(AEvenement.Nombre(u"horaire"));
    String minutes = UIntToStr(horaire % 60);
    if (minutes.size() < 2) minutes.insert(0, u"0");
    return Format(Texte(EvenementsSvcMaj_RS_ChangementOptionFixe),
                  {produit, horaire / 60, minutes});
}

String TexteTelechargementLangue(const TEvenementSvcMaj& AEvenement) {
    const String& url = AEvenement.Texte(u"url");
    const String& erreur = AEvenement.Texte(u"chaineerreur");
    const String& code = AEvenement.Texte(u"codehttp");
    switch (AEvenement.Nombre(u"natureevenement")) {
        case 0:
            return Format(Texte(EvenementsSvcMaj_RS_ReussiteTelechargement_SS),
                          {url, AEvenement.Texte(u"fichier")});
        case 1:
            if (!code.empty())
                return Format(Texte(EvenementsSvcMaj_RS_EchecTelechargement_SSS),
                              {url, erreur, code});
            return Format(Texte(EvenementsSvcMaj_RS_EchecTelechargement_SS), {url, erreur});
        case 2:
            return Format(Texte(EvenementsSvcMaj_RS_ExceptionTelechargement_S), {erreur});
        default:
            return String();
    }
}

String TexteUtilisationCache(const TEvenementSvcMaj& AEvenement) {
    const String& exe = AEvenement.Texte(u"exeinstallation");
    const String& erreur = AEvenement.Texte(u"erreur");
    if (!erreur.empty())
        return Format(Texte(EvenementsSvcMaj_RS_EchecUtilisationCache_SSD),
                      {static_cast<std::int32_t>(AEvenement.Nombre(u"etape")), exe, erreur});
    return Format(Texte(EvenementsSvcMaj_RS_ReussiteUtilisationCache_S), {exe});
}

String TexteInstallationMajeure(const TEvenementSvcMaj& AEvenement) {
    const String& produit = AEvenement.Texte(u"produitmajeur");
    const String& erreur = AEvenement.Texte(u"erreur");
    const String& chemin = AEvenement.Texte(u"chemininstall");
    if (!erreur.empty())
        return Format(Texte(EvenementsSvcMaj_RS_EchecInstallationMajeure_SS), {produit, erreur});
    if (!chemin.empty())
        return Format(Texte(EvenementsSvcMaj_RS_SuccesInstallationMajeure_SS), {produit, chemin});
    return Format(Texte(EvenementsSvcMaj_RS_DebutInstallationMajeure_S), {produit});
}

std::vector<TDescripteurEvenement> Table() {
    std::vector<TDescripteurEvenement> t = {
        {u"TEvenementNouvelleVersion",
         {{u"produit", G::Texte}, {u"version", G::Texte}},
         &EvenementsSvcMaj_RS_NouvelleVersion_SS,
         {1, 0}},
        {u"TEvenementServeurOccupe",
         {{u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_ServeurOccupeMaj,
         {0}},
        {u"TEvenementPlaceDisponibleInsuffisante",
         {{u"produit", G::Texte}, {u"placelibre", G::Entier}, {u"lecteur", G::Texte}},
         &EvenementsSvcMaj_RS_PlaceDisponibleInsuffisante_SSD,
         {0, 2, 1}},
        {u"TEvenementFichierNonSigne",
         {{u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_FichierNonSigne,
         {0}},
        {u"TEvenementFinInstallation",
         {{u"produit", G::Texte}, {u"chemin", G::Texte}},
         &EvenementsSvcMaj_RS_FinInstallation,
         {0, 1}},
        {u"TEvenementDemInst",
         {{u"produit", G::Texte}, {u"chemin", G::Texte}},
         &EvenementsSvcMaj_RS_DemInstallation,
         {0, 1}},
        {u"TEvenementDemInstReEntrante",
         {{u"produit", G::Texte}, {u"chemin", G::Texte}},
         &EvenementsSvcMaj_RS_DemInstallationReEntrante,
         {0, 1}},
        {u"TEvenementRelServNT",
         {{u"servNT", G::Texte},
          {u"message", G::Texte},
          {u"statut", G::StatutRelancement},
          {u"raisonarret", G::Cardinal}},
         nullptr,
         {}},
        {u"TEvenementStopNT", {{u"servNT", G::Texte}}, &EvenementsSvcMaj_RS_StopServiceNT, {0}},
        {u"TEvenementEchecServiceNT",
         {{u"servNT", G::Texte}, {u"message", G::Texte}, {u"statut", G::StatutEchecArret}},
         nullptr,
         {}},
        {u"TEvenementRelanProc",
         {{u"processus", G::Texte}},
         &EvenementsSvcMaj_RS_RelanProcessus,
         {0}},
        {u"TEvenementEffacTele", {{u"chemin", G::Texte}}, &EvenementsSvcMaj_RS_EffacTele, {0}},
        {u"TEvenementInstChang", {{u"produit", G::Texte}}, &EvenementsSvcMaj_RS_InstChang, {0}},
        {u"TEvenementPathProcessus",
         {{u"processus", G::Texte}},
         &EvenementsSvcMaj_RS_PathProcessus,
         {0}},
        {u"TEvenementKillProc",
         {{u"processus", G::Texte}},
         &EvenementsSvcMaj_RS_KillProcessus,
         {0}},
        {u"TEvenementEchecKillProc",
         {{u"processus", G::Texte}, {u"exitCode", G::Cardinal}},
         &EvenementsSvcMaj_RS_EchecKillProcessus,
         {0, 1}},
        {u"TEvenementDebutInst",
         {{u"produitTelecharge", G::Texte}, {u"cheminInstalle", G::Texte}, {u"param", G::Texte}},
         &EvenementsSvcMaj_RS_DebutInstallation,
         {0, 1}},
        {u"TEvenementArretApp",
         {{u"nomApplication", G::Texte}},
         &EvenementsSvcMaj_RS_DemandeArretApp,
         {0}},
        {u"TEvenementErrImp",
         {{u"erreurProc", G::Cardinal}},
         &EvenementsSvcMaj_RS_ErreurImpFromInstallShield,
         {0}},
        {u"TEvenementErrPre",
         {{u"stringErreur", G::Texte}},
         &EvenementsSvcMaj_RS_ErreurPreFromeInstallShield,
         {0}},
        {u"TEvenementErrInstCreatProc",
         {{u"cardinalErreur", G::Cardinal}},
         &EvenementsSvcMaj_RS_ErreurInstCreatProc,
         {0}},
        {u"TEvenementErreurTeleIna",
         {{u"StringErreur", G::Texte}, {u"CheminExe", G::Texte}},
         &EvenementsSvcMaj_RS_ErreurTeleIna,
         {1, 0}},
        {u"TEvenementTimeOut", {{u"timeOut", G::Cardinal}}, &EvenementsSvcMaj_RS_ErreurTimeOut, {}},
        {u"TEvenementEnreProd",
         {{u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_EnregistrementProduit,
         {0}},
        {u"TEvenementEnreNouvInstProd",
         {{u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_EnregNouvInstProduit,
         {0}},
        {u"TEvenementEnreMajProd",
         {{u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_EnregMajProd,
         {0}},
        {u"TEvenementErrConnex",
         {{u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_ErreurConnexion,
         {0}},
        {u"TEvenementErrNamedPipeMess",
         {{u"message", G::Texte}},
         &EvenementsSvcMaj_RS_ErreurNamePipeMess,
         {0}},
        {u"TEvenementErrNamedPipe",
         {{u"produit", G::Texte}, {u"processInfo", G::Texte}},
         &EvenementsSvcMaj_RS_ErreurNamePipe,
         {0, 1}},
        {u"TEvenementChangOpt",
         {{u"produit", G::Texte},
          {u"majAuto", G::Booleen},
          {u"heureFixe", G::Booleen},
          {u"horaire", G::Cardinal}},
         nullptr,
         {}},
        {u"TEvenementMeillVers",
         {{u"version", G::Texte}, {u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_MeilleureVersion,
         {1, 0}},
        {u"TEvenementTraceInfo",
         {{u"produit", G::Texte}, {u"version", G::Texte}},
         &EvenementsSvcMaj_RS_TraceInfo,
         {1, 0}},
        {u"TEvenementDossierInaccessible",
         {{u"produit", G::Texte}, {u"dossier", G::Texte}},
         &EvenementsSvcMaj_RS_DossierInaccessible_SS,
         {0, 1}},
        {u"TEvenementRefusArret",
         {{u"produit", G::Texte}, {u"message", G::Texte}, {u"chemin", G::Texte}},
         &EvenementsSvcMaj_RS_RefusArret,
         {0, 1, 2}},
        {u"TEvenementVersionExacte",
         {{u"version", G::Texte}, {u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_VersionExacte,
         {1, 0}},
        {u"TEvenementFinTele",
         {{u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_FinTelechargement,
         {0}},
        {u"TEvenementDebTel",
         {{u"produit", G::Texte}, {u"url", G::Texte}},
         &EvenementsSvcMaj_RS_DebutTelechargement,
         {0, 1}},
        {u"TEvenementClean", {{u"produit", G::Texte}}, &EvenementsSvcMaj_RS_Nettoyage, {0}},
        {u"TEvenementPertInter", {}, &EvenementsSvcMaj_RS_PerteConnexionInternet, {}},
        {u"TEvenementFermeture", {}, &EvenementsSvcMaj_RS_FermetureSMAJ, {}},
        {u"TEvenementInterOK", {}, &EvenementsSvcMaj_RS_ConnexionInternet, {}},
        {u"TEvenementDegradationProtocole", {}, &EvenementsSvcMaj_RS_DegradationProtocole, {}},
        {u"TEvenementDemarrage", {}, &EvenementsSvcMaj_RS_EvenementDemarrage, {}},
        {u"TEvenementChangProx", {}, &EvenementsSvcMaj_RS_ChangProx, {}},
        {u"TEvenementErrTele",
         {{u"produit", G::Texte}, {u"message", G::Texte}},
         &EvenementsSvcMaj_RS_ErreurTelechargement,
         {0, 1}},
        {u"TEvenementTypeMimeInvalid",
         {{u"produit", G::Texte}, {u"typeMime", G::Texte}, {u"message", G::Texte}},
         &EvenementsSvcMaj_RS_TypeMimeInvalid,
         {0, 1, 2}},
        {u"TEvenementErrHttp", {{u"status", G::Texte}}, &EvenementsSvcMaj_RS_ErreurHttp, {0}},
        {u"TEvenementErrConnecWinHttp",
         {{u"codeErreur", G::Entier}},
         &EvenementsSvcMaj_RS_ErreurConnectivite,
         {0}},
        {u"TEvenementErrConnecWinHttpV2",
         {{u"messageerreurhttp", G::Texte}},
         &EvenementsSvcMaj_RS_ErreurConnectiviteV2,
         {0}},
        {u"TEvenementErrSoapServeur",
         {{u"message", G::Texte}, {u"produit", G::Texte}},
         &EvenementsSvcMaj_RS_SOAPServeur,
         {1, 0}},
        {u"TEvenementTelechargementLangue",
         {{u"natureevenement", G::Entier},
          {u"codehttp", G::Texte},
          {u"chaineerreur", G::Texte},
          {u"url", G::Texte},
          {u"fichier", G::Texte}},
         nullptr,
         {}},
        {u"TEvenementRangeAbsent", {}, &EvenementsSvcMaj_RS_RangeAbsent, {}},
        {u"TEvenementUtilisationCacheTelechargement",
         {{u"exeinstallation", G::Texte}, {u"erreur", G::Texte}, {u"etape", G::Entier}},
         nullptr,
         {}},
        {u"TEvenementInstallationMajeure",
         {{u"produitmajeur", G::Texte}, {u"erreur", G::Texte}, {u"chemininstall", G::Texte}},
         nullptr,
         {}},
    };
    const std::pair<const char16_t*, TMessageCalcule> calcules[] = {
        {u"TEvenementRelServNT", &TexteRelServNT},
        {u"TEvenementEchecServiceNT", &TexteEchecServiceNT},
        {u"TEvenementChangOpt", &TexteChangOpt},
        {u"TEvenementTelechargementLangue", &TexteTelechargementLangue},
        {u"TEvenementUtilisationCacheTelechargement", &TexteUtilisationCache},
        {u"TEvenementInstallationMajeure", &TexteInstallationMajeure},
    };
    for (auto& d : t)
        for (const auto& [classe, message] : calcules)
            if (StringView(d.Classe) == classe) d.Message = message;
    return t;
}

const char16_t* const kStatutsRelancement[] = {u"SRSW_Succes", u"SRSW_Echec", u"SRSW_Exception",
                                               u"SRSW_DemarrageLongEnCours"};
const char16_t* const kStatutsEchecArret[] = {u"SEASW_Echec", u"SEASW_Exception",
                                              u"SEASW_ArretLongEnCours"};

bool MemeTexteSansCasse(StringView A, StringView B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        auto bas = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (bas(A[i]) != bas(B[i])) return false;
    }
    return true;
}

template <std::size_t N>
String IdentifiantEnumeration(const char16_t* const (&ANoms)[N], std::int64_t AValeur) {
    return AValeur >= 0 && static_cast<std::size_t>(AValeur) < N ? String(ANoms[AValeur])
                                                                 : String();
}

template <std::size_t N>
std::int64_t ValeurEnumeration(const char16_t* const (&ANoms)[N], StringView ATexte) {
    for (std::size_t i = 0; i < N; ++i)
        if (MemeTexteSansCasse(ANoms[i], ATexte)) return static_cast<std::int64_t>(i);
    return kValeurHorsEnumeration;
}

// The run time's text-to-Boolean conversion: a number (non-zero is True),
// or True/False in any case.
bool LireBooleen(const String& ATexte) {
    std::int64_t nombre = 0;
    if (TryStrToInt64(ATexte, nombre)) return nombre != 0;
    if (MemeTexteSansCasse(ATexte, u"True")) return true;
    if (MemeTexteSansCasse(ATexte, u"False")) return false;
    throw EConvertError(EvenementsSvcMaj_RS_BooleenIncorrect_S, {ATexte});
}

// Cardinals are read as what they are, unsigned 32 bits, so that every
// value written reads back.
std::uint32_t LireCardinal(const String& ATexte) {
    std::uint32_t valeur = 0;
    if (ATexte.find(u'-') != String::npos || !TryStrToUInt(ATexte, valeur))
        throw EConvertError(EvenementsSvcMaj_RS_CardinalIncorrect_S, {ATexte});
    return valeur;
}

String EcrireValeur(const TChampEvenement& AChamp, const TValeurChampEvenement& AValeur) {
    switch (AChamp.Genre) {
        case G::Texte:
            return AValeur.Texte;
        case G::Entier:
            return IntToStr(static_cast<std::int32_t>(AValeur.Nombre));
        case G::Cardinal:
            return UIntToStr(static_cast<std::uint32_t>(AValeur.Nombre));
        case G::Booleen:
            return AValeur.Nombre ? u"True" : u"False";
        case G::StatutRelancement:
            return IdentifiantEnumeration(kStatutsRelancement, AValeur.Nombre);
        case G::StatutEchecArret:
            return IdentifiantEnumeration(kStatutsEchecArret, AValeur.Nombre);
    }
    return String();
}

void LireValeur(const TChampEvenement& AChamp, const String& ATexte,
                TValeurChampEvenement& AValeur) {
    switch (AChamp.Genre) {
        case G::Texte:
            AValeur.Texte = ATexte;
            return;
        case G::Entier:
            AValeur.Nombre = StrToInt(ATexte);
            return;
        case G::Cardinal:
            // The exit code of a killed process is only shown: garbage is 0.
            if (StringView(AChamp.Attribut) == u"exitCode") {
                std::uint32_t code = 0;
                AValeur.Nombre =
                    ATexte.find(u'-') == String::npos && TryStrToUInt(ATexte, code) ? code : 0;
            } else {
                AValeur.Nombre = LireCardinal(ATexte);
            }
            return;
        case G::Booleen:
            AValeur.Nombre = LireBooleen(ATexte) ? 1 : 0;
            return;
        case G::StatutRelancement:
            AValeur.Nombre = ValeurEnumeration(kStatutsRelancement, ATexte);
            return;
        case G::StatutEchecArret:
            AValeur.Nombre = ValeurEnumeration(kStatutsEchecArret, ATexte);
            return;
    }
}

ArgFormat Argument(const TChampEvenement& AChamp, const TValeurChampEvenement& AValeur) {
    switch (AChamp.Genre) {
        case G::Texte:
            return AValeur.Texte;
        case G::Cardinal:
            return static_cast<std::uint32_t>(AValeur.Nombre);
        default:
            return static_cast<std::int32_t>(AValeur.Nombre);
    }
}

}  // namespace

const std::vector<TDescripteurEvenement>& DescripteursEvenementsSvcMaj() {
    static const std::vector<TDescripteurEvenement> table = Table();
    return table;
}

const TDescripteurEvenement* DescripteurEvenementSvcMaj(StringView AClasse) {
    static const auto index = [] {
        std::unordered_map<StringView, const TDescripteurEvenement*> r;
        for (const auto& d : DescripteursEvenementsSvcMaj()) r.emplace(d.Classe, &d);
        return r;
    }();
    auto it = index.find(AClasse);
    return it == index.end() ? nullptr : it->second;
}

TEvenementSvcMaj::TEvenementSvcMaj(bool ALibererSurDernierRelease, StringView AClasse)
    : Implements(ALibererSurDernierRelease), FDescripteur(DescripteurEvenementSvcMaj(AClasse)) {
    if (!FDescripteur) throw ERangeError(String(u"Evénement inconnu : ") + String(AClasse));
    FValeurs.resize(FDescripteur->Champs.size());
}

RefPtr<IMetaInfoClasse> TEvenementSvcMaj::GetMetaInfoClasse() {
    return TObjetSerialisable::GetMetaInfoClasse();
}

std::size_t TEvenementSvcMaj::Indice(StringView AAttribut) const {
    for (std::size_t i = 0; i < FDescripteur->Champs.size(); ++i)
        if (StringView(FDescripteur->Champs[i].Attribut) == AAttribut) return i;
    throw ERangeError(String(FDescripteur->Classe) + u" n'a pas d'attribut " + String(AAttribut));
}

const TValeurChampEvenement& TEvenementSvcMaj::Valeur(StringView AAttribut) const {
    return FValeurs[Indice(AAttribut)];
}

void TEvenementSvcMaj::Definir(StringView AAttribut, String ATexte) {
    FValeurs[Indice(AAttribut)].Texte = std::move(ATexte);
}

void TEvenementSvcMaj::Definir(StringView AAttribut, std::int64_t ANombre) {
    FValeurs[Indice(AAttribut)].Nombre = ANombre;
}

void TEvenementSvcMaj::SerialiserDansXml(IDOMElement* ANoeud) {
    for (std::size_t i = 0; i < FValeurs.size(); ++i)
        ANoeud->SetAttribute(FDescripteur->Champs[i].Attribut,
                             EcrireValeur(FDescripteur->Champs[i], FValeurs[i]));
}

void TEvenementSvcMaj::DeserialiserDepuisXml(IDOMElement* ANoeud) {
    for (std::size_t i = 0; i < FValeurs.size(); ++i) {
        const TChampEvenement& champ = FDescripteur->Champs[i];
        LireValeur(champ, ANoeud->GetAttribute(champ.Attribut), FValeurs[i]);
    }
}

String TEvenementSvcMaj::GetMessageEvenement() {
    try {
        if (FDescripteur->Message) return FDescripteur->Message(*this);
        const String texte = ChargerChaineRessource(*FDescripteur->Texte);
        auto arg = [&](std::size_t AIndice) {
            const std::uint8_t c = FDescripteur->Arguments[AIndice];
            return Argument(FDescripteur->Champs[c], FValeurs[c]);
        };
        switch (FDescripteur->Arguments.size()) {
            case 0:
                return Format(texte, {});
            case 1:
                return Format(texte, {arg(0)});
            case 2:
                return Format(texte, {arg(0), arg(1)});
            default:
                return Format(texte, {arg(0), arg(1), arg(2)});
        }
    } catch (const Exception&) {
        // A translation whose placeholders do not fit its arguments: the
        // viewer then shows the text stored with the entry.
        AbandonnerErreur(u"TEvenementSvcMaj.GetMessageEvenement");
        return String();
    }
}

TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(bool ALibererSurDernierRelease)
    : TEvenementSvcMaj(ALibererSurDernierRelease, u"TEvenementErrConnecWinHttp") {}

TEvenementErrConnecWinHttp::TEvenementErrConnecWinHttp(std::int32_t ACodeErreur)
    : TEvenementErrConnecWinHttp(true) {
    Definir(u"codeErreur", std::int64_t{ACodeErreur});
}

void DeclarerEvenementsSvcMaj() {
#define VX_DECLARER(Nom) TObjetSerialisable::DeclarerMetaInfoClasse<Nom>();
    VX_EVENEMENTS_SVCMAJ(VX_DECLARER)
#undef VX_DECLARER
    TObjetSerialisable::DeclarerMetaInfoClasse<TEvenementErrConnecWinHttp>();
}

}  // namespace vx
