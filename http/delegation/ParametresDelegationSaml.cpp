#include "http/delegation/ParametresDelegationSaml.h"

#include "foundation/text/ConversionsTexte.h"
#include "http/delegation/InterpreteurMetadata.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

namespace N = NamespacesMetadata;

[[maybe_unused]] const bool kDeclare =
    (TObjetSerialisable::DeclarerMetaInfoClasse<TParametresDelegationSaml>(), true);

constexpr StringView kUrlMetadata = u"URLMetadataServeur";
constexpr StringView kLoginDirect = u"LoginDirect";
constexpr StringView kToutLeTemps = u"LoginDirectToutLeTemps";
constexpr StringView kPasDeReponse = u"LoginDirectPasDeReponse";
constexpr StringView kIdentifiantUnique = u"IdentifiantUnique";
constexpr StringView kAccesInvite = u"AccesInvite";

}  // namespace

TParametresDelegationSaml::TParametresDelegationSaml(
    const TGUID& AId, const String& ANom, const TGUID& AIdSourceIdentifiant,
    IGenreEspaceAdaptateur* AGenreEspaceAdaptateur, IDossierSpecial* ADossierSpecial,
    IGestionnaireMiseAjourFichiers* AGestionnaire,
    IFournisseurUrlSecondaires* AFournisseurUrlSecondaires)
    : Implements(AGenreEspaceAdaptateur),
      FFournisseurUrlSecondaires(AFournisseurUrlSecondaires),
      FCopie(FId, AGestionnaire, ADossierSpecial, u"saml_%s.xml",
             [this] { InterpreterMetadata(); }) {
    FId = AId;
    FNom = ANom;
    FIdSourceIdentifiant = AIdSourceIdentifiant;
    FProtocole = daSAML;
    FCopie.Declarer();
}

TParametresDelegationSaml::~TParametresDelegationSaml() = default;

void TParametresDelegationSaml::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) {
    AttacherInstanciateurParametres<TInstanciateurParametresDelegationSaml>(AMetaInfoClasse);
}

void TParametresDelegationSaml::InterpreterMetadata() {
    auto resultat =
        TInterpreteurMetadataSaml::Interpreter(FCopie.GetFichier(), FUrlMetadataServeur);
    if (!FCopie.Retenir(resultat, FUrlMetadataServeur)) return;
    FUrlLogin = std::move(resultat.UrlLogin);
    FClaims = std::move(resultat.Claims);
}

void TParametresDelegationSaml::SetUrlMetadataServeur(const String& AUrl) {
    if (AUrl == FUrlMetadataServeur) return;
    FCopie.ChangerUrl(FUrlMetadataServeur, AUrl);
    FUrlMetadataServeur = AUrl;
    if (AUrl.empty()) FCopie.Oublier();
}

void TParametresDelegationSaml::AffecterDepuis(IParametresDelegationAuthentification* ASource) {
    TParametresDelegationAuthentification::AffecterDepuis(ASource);
    auto saml = Supports<IParametresDelegationAuthentificationSaml>(ASource);
    if (!saml) throw EIntfCastError(MetadataDelegation_RS_InterfaceNonSupportee);
    FCopie.Declarer();
    FUrlMetadataServeur = saml->GetUrlMetadataServeur();
    FIdentifiantUnique = saml->GetIdentifiantUnique();
    FLoginDirect = saml->GetLoginDirect();
    FDirectToutLeTemps = saml->GetDirectToutLeTemps();
    FDirectPasDeReponse = saml->GetDirectPasDeReponse();
    FAccesInvite = saml->GetAccesInvite();
    FCopie.Recharger(FUrlMetadataServeur);
}

void TParametresDelegationSaml::SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) {
    TParametresDelegationAuthentification::SerialiserDansXml(ANoeud, AComplet);
    if (!AComplet) return;
    TXMLUtils::AjouterNoeudTexte(ANoeud, String(kUrlMetadata), FUrlMetadataServeur);
    TXMLUtils::AjouterNoeudBool(ANoeud, String(kLoginDirect), FLoginDirect);
    TXMLUtils::AjouterNoeudBool(ANoeud, String(kToutLeTemps), FDirectToutLeTemps);
    TXMLUtils::AjouterNoeudBool(ANoeud, String(kPasDeReponse), FDirectPasDeReponse);
    TXMLUtils::AjouterNoeudTexte(ANoeud, String(kIdentifiantUnique), FIdentifiantUnique);
    TXMLUtils::AjouterNoeudBool(ANoeud, String(kAccesInvite), FAccesInvite);
}

bool TParametresDelegationSaml::DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) {
    const bool resultat =
        TParametresDelegationAuthentification::DeserialiserDepuisXml(ANoeud, AVersion);
    FUrlMetadataServeur = TXMLUtils::ValeurTexte(ANoeud, String(kUrlMetadata), String());
    FLoginDirect = TXMLUtils::ValeurBool(ANoeud, String(kLoginDirect), false);
    FDirectToutLeTemps = TXMLUtils::ValeurBool(ANoeud, String(kToutLeTemps), false);
    FDirectPasDeReponse = TXMLUtils::ValeurBool(ANoeud, String(kPasDeReponse), false);
    FIdentifiantUnique = TXMLUtils::ValeurTexte(ANoeud, String(kIdentifiantUnique), String());
    FAccesInvite = TXMLUtils::ValeurBool(ANoeud, String(kAccesInvite), false);
    FCopie.Reprendre(FUrlMetadataServeur);
    return resultat;
}

void TParametresDelegationSaml::Serialiser(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) {
    TParametresDelegationAuthentification::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FUrlMetadataServeur);
    AFormateur->WriteString(FUrlLogin);
    AFormateur->WriteString(FIdentifiantUnique);
    AFormateur->WriteBoolean(FLoginDirect);
    AFormateur->WriteBoolean(FDirectToutLeTemps);
    AFormateur->WriteBoolean(FDirectPasDeReponse);
    AFormateur->WriteBoolean(FAccesInvite);
}

void TParametresDelegationSaml::Deserialiser(IFormatter* AFormateur,
                                             TypeClasseFormatSerialisation AFormat) {
    TParametresDelegationAuthentification::Deserialiser(AFormateur, AFormat);
    FUrlMetadataServeur = AFormateur->ReadString();
    FUrlLogin = AFormateur->ReadString();
    FIdentifiantUnique = AFormateur->ReadString();
    FLoginDirect = AFormateur->ReadBoolean();
    FDirectToutLeTemps = AFormateur->ReadBoolean();
    FDirectPasDeReponse = AFormateur->ReadBoolean();
    FAccesInvite = AFormateur->ReadBoolean();
}

void TParametresDelegationSaml::AlimenterMetadata(IDOMNode* ANoeudPere, ICertificat* ACertificat) {
    const String ns(N::kMetadata);
    auto descripteur = TXMLUtils::AjouterNoeudFilsNS(ANoeudPere, ns, u"SPSSODescriptor");
    descripteur->SetAttribute(u"protocolSupportEnumeration", String(N::kProtocole));
    descripteur->SetAttribute(u"WantAssertionsSigned", u"true");
    std::int32_t index = 0;
    for (const String& url :
         UrlsDeServiceMetadata(CommeInterface(), FFournisseurUrlSecondaires.get())) {
        for (StringView liaison : {N::kLiaisonRedirect, N::kLiaisonPost}) {
            auto service =
                TXMLUtils::AjouterNoeudFilsNS(descripteur.get(), ns, u"AssertionConsumerService");
            service->SetAttribute(u"Binding", String(liaison));
            service->SetAttribute(u"Location", url);
            service->SetAttribute(u"index", IntToStr(index));
            service->SetAttribute(u"isDefault", index == 0 ? u"true" : u"false");
            ++index;
        }
    }
    if (ACertificat) AjouterDescripteurCleChiffrement(descripteur.get(), ACertificat);
}

}  // namespace vx
