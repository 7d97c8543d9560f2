#include "transport/tcp/EnvoiHost.h"

#include <array>

#include "foundation/core/Guid.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/types/TypeInfo.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

constexpr std::array<const char16_t*, 9> kNomsGenresProcess = {
    u"GP_Inconnu",           u"GP_Controleur", u"GP_Serveur",    u"GP_Client",
    u"GP_ServeurHttp",       u"GP_Relais",     u"GP_ServiceWeb", u"GP_AdminClientControleur",
    u"GP_ClientEchangeData",
};

constexpr std::array<const char16_t*, 3> kCodesOptions = {u"MAJ", u"SAV", u"RCNX"};

// --- Writing

void AjouterElement(IDOMNode* AParent, const String& ANom, const String& AValeur) {
    RefPtr<IDOMDocument> document = AParent->GetOwnerDocument();
    RefPtr<IDOMElement> element = document->CreateElement(ANom);
    if (!AValeur.empty()) element->AppendChild(document->CreateTextNode(AValeur).get());
    AParent->AppendChild(element.get());
}

String TexteBooleen(bool AValeur) {
    return AValeur ? u"true" : u"false";
}

template <typename E>
String NomMembre(E AValeur) {
    return NomValeurEnumeration(DescriptionType<E>::Get(), static_cast<std::int64_t>(AValeur));
}

// --- Reading

std::vector<RefPtr<IDOMNode>> Elements(IDOMNode* ARacine, StringView ANom) {
    std::vector<RefPtr<IDOMNode>> trouves;
    for (RefPtr<IDOMNode>& n : ARacine->GetChildNodes())
        if (n->GetNodeType() == TypeNoeudDOM::Element && n->GetNodeName() == ANom)
            trouves.push_back(std::move(n));
    return trouves;
}

String TexteDe(IDOMNode* AElement) {
    String texte;
    for (const RefPtr<IDOMNode>& n : AElement->GetChildNodes())
        if (n->GetNodeType() == TypeNoeudDOM::Texte || n->GetNodeType() == TypeNoeudDOM::CData)
            texte += n->GetNodeValue();
    return texte;
}

// The text of the first element of that name; False when there is none.
bool LireTexte(IDOMNode* ARacine, StringView ANom, String& ATexte) {
    const auto trouves = Elements(ARacine, ANom);
    if (trouves.empty()) return false;
    ATexte = TexteDe(trouves.front().get());
    return true;
}

String TexteOuDefaut(IDOMNode* ARacine, StringView ANom, const String& ADefaut) {
    String t;
    return LireTexte(ARacine, ANom, t) ? t : ADefaut;
}

bool BooleenOuDefaut(IDOMNode* ARacine, StringView ANom, bool ADefaut) {
    String t;
    if (!LireTexte(ARacine, ANom, t) || t.empty()) return ADefaut;
    return CompareText(t, u"true") == 0 || t == u"1";
}

template <typename E>
bool LireMembre(IDOMNode* ARacine, StringView ANom, E& AValeur) {
    String t;
    if (!LireTexte(ARacine, ANom, t)) return false;
    std::int64_t ordinal = 0;
    AValeur = ValeurEnumerationDeNom(DescriptionType<E>::Get(), t, ordinal)
                  ? static_cast<E>(ordinal)
                  : static_cast<E>(255);
    return true;
}

}  // namespace

// --- TEnvoiHost

TEnvoiHost::TEnvoiHost() : FVersionFormatPaquet(kVersionFormatPaquetCourante) {}

bool TEnvoiHost::EstFormatXml(const Octets& ABuffer) {
    return ABuffer.size() > 2 && ABuffer[0] == '<' && ABuffer[1] == '?';
}

String TEnvoiHost::OptionsEnTexte(TypeOptionsLancement AOptions) {
    String texte = u";";
    for (std::size_t i = 0; i < kCodesOptions.size(); ++i)
        if (AOptions.Contient(static_cast<TypeOptionLancement>(i)))
            (texte += kCodesOptions[i]) += u';';
    return texte;
}

TypeOptionsLancement TEnvoiHost::TexteEnOptions(StringView ATexte) {
    TypeOptionsLancement options;
    for (std::size_t i = 0; i < kCodesOptions.size(); ++i) {
        const String code = String(u";") + kCodesOptions[i] + u";";
        if (ATexte.find(code) != StringView::npos)
            options.Inclure(static_cast<TypeOptionLancement>(i));
    }
    return options;
}

TypeGenreProcess TEnvoiHost::GenreApplicationEnGenreProcess(TypeGenreApplicationVelmont AGenre) {
    switch (AGenre) {
        case GAI_Client:
            return GP_Client;
        case GAI_ServeurDonnees:
            return GP_Serveur;
        case GAI_Relais:
            return GP_Relais;
        case GAI_ServeurHttp:
            return GP_ServeurHttp;
        case GAI_Controleur:
            return GP_Controleur;
        case GAI_ServiceWeb:
            return GP_ServiceWeb;
        case GAI_AdminServeurDonnees:
        case GAI_AdminRelais:
        case GAI_AdminServeurHttp:
        case GAI_AdminControleur:
        case GAI_AdminServiceWeb:
        case GAI_AdminClientEchangeData:
            return GP_AdminClientControleur;
        case GAI_ClientEchangeData:
            return GP_ClientEchangeData;
        default:
            return GP_Inconnu;
    }
}

TypeGenreApplicationVelmont TEnvoiHost::GenreProcessEnGenreApplication(TypeGenreProcess AGenre) {
    switch (AGenre) {
        case GP_Controleur:
            return GAI_Controleur;
        case GP_Serveur:
            return GAI_ServeurDonnees;
        case GP_Client:
            return GAI_Client;
        case GP_ServeurHttp:
            return GAI_ServeurHttp;
        case GP_Relais:
            return GAI_Relais;
        case GP_ServiceWeb:
            return GAI_ServiceWeb;
        case GP_AdminClientControleur:
            return GAI_AdminControleur;
        case GP_ClientEchangeData:
            return GAI_ClientEchangeData;
        default:
            return GAI_Indefini;
    }
}

void TEnvoiHost::EcrireChamps(IDOMNode* ARacine) const {
    AjouterElement(ARacine, u"GenreProduit", NomMembre(FGenreProduit));
    AjouterElement(ARacine, u"GenreApplication", NomMembre(FGenreApplication));
    AjouterElement(ARacine, u"GenreProcess",
                   kNomsGenresProcess[GenreApplicationEnGenreProcess(FGenreApplication)]);
    for (std::uint32_t numero : FVersion.Numeros())
        AjouterElement(ARacine, u"NumeroVersion", UIntToStr(numero));
    AjouterElement(ARacine, u"StrVersion", FStrVersion);
    AjouterElement(ARacine, u"PaysDistribution", NomMembre(FPaysDeDistribution));
    AjouterElement(ARacine, u"VersionFormatPaquet", IntToStr(FVersionFormatPaquet));
    AjouterElement(ARacine, u"VersionWindows", FVersionWindows);
}

bool TEnvoiHost::LireChamps(IDOMNode* ARacine) {
    bool resultat = LireMembre(ARacine, u"GenreProduit", FGenreProduit);
    if (!LireMembre(ARacine, u"GenreApplication", FGenreApplication)) {
        String t;
        if (LireTexte(ARacine, u"GenreProcess", t)) {
            TypeGenreProcess genre = GP_Inconnu;
            for (std::size_t i = 0; i < kNomsGenresProcess.size(); ++i)
                if (CompareText(t, kNomsGenresProcess[i]) == 0)
                    genre = static_cast<TypeGenreProcess>(i);
            FGenreApplication = GenreProcessEnGenreApplication(genre);
        } else {
            resultat = false;
        }
    }
    std::vector<std::uint32_t> numeros;
    for (const RefPtr<IDOMNode>& n : Elements(ARacine, u"NumeroVersion")) {
        std::uint32_t numero = 0;
        if (!TryStrToUInt(TexteDe(n.get()), numero)) {
            numero = 0;
            resultat = false;
        }
        numeros.push_back(numero);
    }
    FVersion = TypeVersion(std::move(numeros));
    String t;
    if (LireTexte(ARacine, u"StrVersion", t)) FStrVersion = t;
    LireMembre(ARacine, u"PaysDistribution", FPaysDeDistribution);
    std::int32_t format = 1;
    if (!LireTexte(ARacine, u"VersionFormatPaquet", t) || !TryStrToInt(t, format)) format = 1;
    FVersionFormatPaquet = static_cast<std::uint8_t>(format);
    FVersionWindows = TexteOuDefaut(ARacine, u"VersionWindows", String());
    return resultat;
}

Octets TEnvoiHost::SerialiserDocument() const {
    RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocumentAvecRacine(u"Root");
    EcrireChamps(document->GetDocumentElement().get());
    return document->Save();
}

bool TEnvoiHost::DeserialiserDocument(const Octets& ABuffer) {
    RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocument();
    try {
        document->Load(ABuffer);
    } catch (const Exception&) {
        return false;
    }
    RefPtr<IDOMElement> racine = document->GetDocumentElement();
    if (!racine) return false;
    return LireChamps(racine.get());
}

// --- TEnvoiHostServeur

Octets TEnvoiHostServeur::Serialiser(TypeVersionHostServeur AVersion) const {
    if (AVersion != VHS_HostServeur) return {};
    return SerialiserDocument();
}

bool TEnvoiHostServeur::Deserialiser(const Octets& ABuffer) {
    if (!EstFormatXml(ABuffer)) return false;
    FVersionDeserialisation = VHS_HostServeur;
    return DeserialiserDocument(ABuffer);
}

TypeVersionHostServeur TEnvoiHostServeur::GetVersionDepuisClient(
    TypeVersionHostClient AVersionClient) {
    switch (AVersionClient) {
        case VHC_HostClientOldQZ:
            return VHS_HostServeurOldQZ;
        case VHC_HostClientAvant2012:
        case VHC_HostClientAvant2013:
            return VHS_HostServeur2;
        default:
            return VHS_HostServeur;
    }
}

void TEnvoiHostServeur::EcrireChamps(IDOMNode* ARacine) const {
    TEnvoiHost::EcrireChamps(ARacine);
    AjouterElement(ARacine, u"NomFichier", FNomFichier);
    AjouterElement(ARacine, u"Host", FHost);
    AjouterElement(ARacine, u"PortTcp", IntToStr(FPortTCP));
    AjouterElement(ARacine, u"IdentServeurDonnees", UIntToStr(FIdentServeurDonnees));
    AjouterElement(ARacine, u"NomPlanning", FNomPlanning);
    AjouterElement(ARacine, u"IdentifiantBase", FIdentifiantBase);
    AjouterElement(ARacine, u"EstUneBaseClient", TexteBooleen(FEstUneBaseClient));
    for (const String& url : FUrlsEspaces) AjouterElement(ARacine, u"UrlEspace", url);
}

bool TEnvoiHostServeur::LireChamps(IDOMNode* ARacine) {
    bool resultat = TEnvoiHost::LireChamps(ARacine);
    String t;
    if (!LireTexte(ARacine, u"NomFichier", FNomFichier)) resultat = false;
    if (!LireTexte(ARacine, u"Host", FHost)) resultat = false;
    if (LireTexte(ARacine, u"PortTcp", t)) {
        std::int32_t port = 0;
        FPortTCP = TryStrToInt(t, port) ? static_cast<std::uint16_t>(port) : 0;
    } else {
        resultat = false;
    }
    if (LireTexte(ARacine, u"IdentServeurDonnees", t)) {
        if (!TryStrToUInt(t, FIdentServeurDonnees)) FIdentServeurDonnees = 0;
    } else {
        resultat = false;
    }
    if (!LireTexte(ARacine, u"IdentifiantBase", FIdentifiantBase)) resultat = false;
    FNomPlanning = TexteOuDefaut(ARacine, u"NomPlanning", u"???");
    FEstUneBaseClient = BooleenOuDefaut(ARacine, u"EstUneBaseClient", false);
    FUrlsEspaces.clear();
    for (const RefPtr<IDOMNode>& n : Elements(ARacine, u"UrlEspace"))
        FUrlsEspaces.push_back(TexteDe(n.get()));
    return resultat;
}

TypeCompatibiliteApplications TEnvoiHostServeur::EvaluerCompatibilite(
    const TypeIdentiteApplicationLocale& ALocale, int ANombreNumeros, int ATolerancePlus,
    int AToleranceMoins, std::uint32_t AProduits, std::uint32_t AGenres,
    TypeCauseIncompatibiliteApplication& ACause) const {
    const TypeVersion& l = ALocale.Version;
    const TypeVersion& s = FVersion;
    bool tolere = TypeVersion(l, ANombreNumeros) == TypeVersion(s, ANombreNumeros);
    if (!tolere && (ATolerancePlus > 0 || AToleranceMoins > 0) &&
        TypeVersion(l, 3) == TypeVersion(s, 3)) {
        // A version of fewer than four numbers counts a missing fourth as 0.
        const std::int64_t d = static_cast<std::int64_t>(TypeVersion(s, 4).Numeros()[3]) -
                               static_cast<std::int64_t>(TypeVersion(l, 4).Numeros()[3]);
        if (d > 0)
            tolere = ATolerancePlus > 0 && d <= ATolerancePlus;
        else
            tolere = AToleranceMoins > 0 && -d <= AToleranceMoins;
    }
    const bool memeMillesime = TypeVersion(l, 2) == TypeVersion(s, 2);
    const bool paysAdmis = FPaysDeDistribution == ALocale.Pays || !ALocale.ControlerPays;
    const bool produitAdmis =
        static_cast<unsigned>(FGenreProduit) < 32 && (AProduits >> FGenreProduit & 1u) != 0;
    const bool genreAdmis =
        (FGenreApplication == GAI_ServeurDonnees || FGenreApplication == GAI_Relais ||
         FGenreApplication == GAI_Controleur) &&
        (AGenres >> FGenreApplication & 1u) != 0;
    if (!produitAdmis) {
        ACause = CIA_ProduitsIncompatibles;
        return CA_ApplicationsIncompatibles;
    }
    if (!genreAdmis) {
        ACause = CIA_ApplicationsIncompatibles;
        return CA_ApplicationsIncompatibles;
    }
    if (!paysAdmis) {
        ACause = CIA_DistributionsIncompatibles;
        return CA_ApplicationsIncompatibles;
    }
    if (!memeMillesime) {
        ACause = CIA_VersionsIncompatibles;
        return CA_InstallationMillesimeObligatoire;
    }
    if (l == s) return CA_MiseAJourInutile;
    if (l < s) {
        if (tolere) return CA_MiseAJourPossible;
        ACause = CIA_VersionsIncompatibles;
        return CA_MiseAJourObligatoire;
    }
    if (tolere) return CA_VersionsCompatibles;
    ACause = CIA_VersionsIncompatibles;
    return CA_VersionsIncompatibles;
}

// --- TEnvoiHostClient

Octets TEnvoiHostClient::Serialiser(TypeVersionHostClient AVersion) const {
    if (AVersion != VHC_HostClient) return {};
    return SerialiserDocument();
}

bool TEnvoiHostClient::Deserialiser(const Octets& ABuffer) {
    if (!EstFormatXml(ABuffer)) return false;
    FVersionDeserialisation = VHC_HostClient;
    return DeserialiserDocument(ABuffer);
}

void TEnvoiHostClient::EcrireChamps(IDOMNode* ARacine) const {
    TEnvoiHost::EcrireChamps(ARacine);
    AjouterElement(ARacine, u"Host", FHost);
    AjouterElement(ARacine, u"IdPoste", FIdPoste);
    AjouterElement(ARacine, u"Options", OptionsEnTexte(FOptions));
    AjouterElement(ARacine, u"IdSession", FIdSession);
    AjouterElement(ARacine, u"TailleBufferReception", IntToStr(FTailleBufferReception));
    AjouterElement(ARacine, u"TailleBufferEmission", IntToStr(FTailleBufferEmission));
    AjouterElement(ARacine, u"AdresseDistant", FAdresseServeurDistant);
    AjouterElement(ARacine, u"PortDistant", UIntToStr(FPortServeurDistant));
    AjouterElement(ARacine, u"ConnexionInterne", TexteBooleen(FConnexionInterne));
    AjouterElement(ARacine, u"ProcessId", UIntToStr(FProcessId));
}

bool TEnvoiHostClient::LireChamps(IDOMNode* ARacine) {
    bool resultat = TEnvoiHost::LireChamps(ARacine);
    if (!LireTexte(ARacine, u"Host", FHost)) resultat = false;
    FIdPoste = TexteOuDefaut(ARacine, u"IdPoste", String());
    FAdresseServeurDistant = TexteOuDefaut(ARacine, u"AdresseDistant", String());
    String t;
    FOptions = LireTexte(ARacine, u"Options", t) ? TexteEnOptions(t) : TypeOptionsLancement{};
    if (!LireTexte(ARacine, u"IdSession", FIdSession)) FIdSession = GuidEnTexte(NouveauGuid());
    auto entier = [&](StringView ANom, std::int32_t ADefaut) {
        std::int32_t v = ADefaut;
        String texte;
        if (LireTexte(ARacine, ANom, texte) && !TryStrToInt(texte, v)) v = ADefaut;
        return v;
    };
    FTailleBufferReception = entier(u"TailleBufferReception", 65536);
    FTailleBufferEmission = entier(u"TailleBufferEmission", 65536);
    FPortServeurDistant = static_cast<std::uint16_t>(entier(u"PortDistant", 0));
    std::uint32_t pid = 0;
    FProcessId = LireTexte(ARacine, u"ProcessId", t) && TryStrToUInt(t, pid) ? pid : 0;
    FConnexionInterne = BooleenOuDefaut(ARacine, u"ConnexionInterne", true);
    return resultat;
}

}  // namespace vx
