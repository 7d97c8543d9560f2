#include "http/delegation/ParametresDelegationCas.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/core/Guid.h"
#include "foundation/text/Format.h"
#include "http/delegation/TexteParametresDelegation.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

constexpr StringView kRacine = u"Cas";

[[maybe_unused]] const bool kDeclare = (DeclarerClassesDelegationCas(), true);

bool ValeursIdentiques(const std::vector<String>& A, const std::vector<String>& B) {
    if (A.size() != B.size()) return false;
    return std::all_of(A.begin(), A.end(), [&](const String& v) {
        return std::find(B.begin(), B.end(), v) != B.end();
    });
}

void JournaliserCause(ICustomJournal* AJournal, const String& ALigne) {
    if (AJournal) AJournal->AjouterLigne(ALigne);
}

// The settings text of a binary form.
TypeParamAuthCas LireTexteBinaire(IFormatter* AFormateur, const TypeParamAuthCas& AAvant) {
    return LireTexteParametres(AFormateur->ReadString(), AAvant, &ParamAuthCasDepuisTexte);
}

}  // namespace

void DeclarerClassesDelegationCas() {
    TObjetSerialisable::DeclarerMetaInfoClasse<TParametresASDelegationCAS>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TDelegationCASAS>();
}

String ParamAuthCasEnTexte(const TypeParamAuthCas& AParamAuthCas) {
    auto document = TXMLUtils::NouveauDocumentAvecRacine(String(kRacine));
    AParamAuthCas.SerialiserDansXml(document->GetDocumentElement().get());
    return TXMLUtils::DocumentEnChaine(document.get(), false);
}

bool ParamAuthCasDepuisTexte(const String& ATexte, TypeParamAuthCas& AParamAuthCas,
                             ICustomJournal* AJournal) {
    auto document = TXMLUtils::NouveauDocument();
    try {
        document->LoadXML(ATexte);
    } catch (const EDOMError& e) {
        JournaliserCause(
            AJournal, Format(ChargerChaineRessource(ParametresDelegationCas_RS_DocumentIllisible_S),
                             {e.Message()}));
        return false;
    }
    auto racine = document->GetDocumentElement();
    if (!racine || racine->GetTagName() != kRacine) {
        JournaliserCause(
            AJournal, Format(ChargerChaineRessource(ParametresDelegationCas_RS_RacineIncorrecte_S),
                             {racine ? racine->GetTagName() : String()}));
        return false;
    }
    AParamAuthCas.DeserialiserDepuisXml(racine.get(), nullptr);
    return true;
}

bool ParamAuthCasIdentiques(const TypeParamAuthCas& A, const TypeParamAuthCas& B) {
    if (A.IDModeleConfig != B.IDModeleConfig || A.ModelePersonnalisee != B.ModelePersonnalisee ||
        A.LoginDirect != B.LoginDirect || A.AccesInviteSansCAS != B.AccesInviteSansCAS ||
        A.DirectToutLeTemps != B.DirectToutLeTemps ||
        A.DirectPasDeReponse != B.DirectPasDeReponse || A.ConfigStandard != B.ConfigStandard)
        return false;
    if (A.UrlServeurCas != B.UrlServeurCas || A.UrlLoginCas != B.UrlLoginCas ||
        A.UrlValidationCas != B.UrlValidationCas)
        return false;
    if (A.ModePremiereConnexion != B.ModePremiereConnexion ||
        A.UtiliserAttributLogin != B.UtiliserAttributLogin ||
        A.IdentifiantIntegrateur != B.IdentifiantIntegrateur || A.ActiverEMail != B.ActiverEMail ||
        A.AdresseEMail != B.AdresseEMail)
        return false;
    if (A.NomsAttributs != B.NomsAttributs) return false;
    for (std::size_t p = 0; p < kNombreProfilsCas; ++p)
        if (!ValeursIdentiques(A.FiltresCategories[p].Valeurs, B.FiltresCategories[p].Valeurs))
            return false;
    return A.ErreursAEnvoyer == B.ErreursAEnvoyer;
}

TObject* TInstanciateurParametresDelegationCas::Instancier() {
    return Creer<TParametresDelegationCas>(NouveauGuid(), String(), NouveauGuid(), nullptr);
}

PParametresDelegationAuthentification TInstanciateurParametresDelegationCas::Instancier(
    const TGUID& AIdParametres, const String& ANom, const TGUID& AIdSourceIdentifiant) {
    return CommeParametres(Creer<TParametresDelegationCas>(
        AIdParametres, NomOuDefaut(ANom, ParametresDelegationCas_RS_NomParDefaut),
        AIdSourceIdentifiant, GetGenreEspaceAdaptateur()));
}

TParametresDelegationCas::TParametresDelegationCas(const TGUID& AId, const String& ANom,
                                                   const TGUID& AIdSourceIdentifiant,
                                                   IGenreEspaceAdaptateur* AGenreEspaceAdaptateur)
    : Implements(AGenreEspaceAdaptateur) {
    FParamAuthCas.Initialiser();
    FProtocole = daCAS;
    FId = AId;
    FNom = ANom;
    FIdSourceIdentifiant = AIdSourceIdentifiant;
}

void TParametresDelegationCas::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse) {
    AttacherInstanciateurParametres<TInstanciateurParametresDelegationCas>(AMetaInfoClasse);
}

void TParametresDelegationCas::SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) {
    Base::SerialiserDansXml(ANoeud, AComplet);
    if (AComplet) FParamAuthCas.SerialiserDansXml(ANoeud);
}

bool TParametresDelegationCas::DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) {
    const bool resultat = Base::DeserialiserDepuisXml(ANoeud, AVersion);
    FParamAuthCas.DeserialiserDepuisXml(ANoeud, nullptr);
    if (AVersion == 2) FActif = TXMLUtils::ValeurBool(ANoeud, u"ActiverAuth", false);
    return resultat;
}

bool TParametresDelegationCas::EstIdentique(IParametresDelegationAuthentification* AAutre) {
    if (!Base::EstIdentique(AAutre)) return false;
    auto cas = Supports<IParametresDelegationAuthentificationCAS>(AAutre);
    return cas && ParamAuthCasIdentiques(FParamAuthCas, cas->GetParamAuthCas());
}

bool TParametresDelegationCas::EstMemeSource(IParametresDelegationAuthentification* AAutre) {
    if (!Base::EstMemeSource(AAutre)) return false;
    auto cas = Supports<IParametresDelegationAuthentificationCAS>(AAutre);
    if (!cas) return false;
    const TypeParamAuthCas autre = cas->GetParamAuthCas();
    if (FParamAuthCas.ConfigStandard)
        return autre.ConfigStandard && FParamAuthCas.UrlServeurCas == autre.UrlServeurCas;
    if (autre.ConfigStandard || FParamAuthCas.UrlLoginCas != autre.UrlLoginCas) return false;
    return FParamAuthCas.UrlValidationCas == autre.UrlValidationCas;
}

void TParametresDelegationCas::AffecterDepuis(IParametresDelegationAuthentification* ASource) {
    Base::AffecterDepuis(ASource);
    if (auto cas = Supports<IParametresDelegationAuthentificationCAS>(ASource))
        FParamAuthCas = cas->GetParamAuthCas();
}

void TParametresDelegationCas::Serialiser(IFormatter* AFormateur,
                                          TypeClasseFormatSerialisation AFormat) {
    Base::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(ParamAuthCasEnTexte(FParamAuthCas));
}

void TParametresDelegationCas::Deserialiser(IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) {
    Base::Deserialiser(AFormateur, AFormat);
    FParamAuthCas = LireTexteBinaire(AFormateur, FParamAuthCas);
}

TParametresASDelegationCAS* TParametresASDelegationCAS::CreerPourUrl(const String& AUrlDeService) {
    auto* p = Creer<TParametresASDelegationCAS>();
    p->FUrlDeService = AUrlDeService;
    return p;
}

void TParametresASDelegationCAS::Serialiser(IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) {
    TParametresASDelegationAuthentification::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FUrlDeService);
    AFormateur->WriteString(ParamAuthCasEnTexte(FParamAuthCas));
}

void TParametresASDelegationCAS::Deserialiser(IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation AFormat) {
    TParametresASDelegationAuthentification::Deserialiser(AFormateur, AFormat);
    FUrlDeService = AFormateur->ReadString();
    FParamAuthCas = LireTexteBinaire(AFormateur, FParamAuthCas);
}

}  // namespace vx
