#include "ui/forms/certificats/PresentationCertificat.h"

#include <algorithm>

#include "foundation/text/Format.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/time/VXTickCount.h"

namespace vx {

namespace {

void Ajouter(std::vector<TLigneCertificat>& ALignes, TChampCertificat AChamp,
             const ChaineRessource& ALibelle, String AValeur) {
    ALignes.push_back({AChamp, ChargerChaineRessource(ALibelle), std::move(AValeur)});
}

}  // namespace

std::vector<TLigneCertificat> DecrireCertificat(const RefPtr<ICertificat>& ACertificat) {
    using C = TChampCertificat;
    std::vector<TLigneCertificat> LLignes;
    if (!ACertificat) return LLignes;
    Ajouter(LLignes, C::DelivreA, PresentationCertificat_RS_DelivreA,
            ACertificat->NomSujet(CERT_X500_NAME_STR));
    Ajouter(LLignes, C::DelivrePar, PresentationCertificat_RS_DelivrePar,
            ACertificat->NomEmetteur(CERT_X500_NAME_STR));
    Ajouter(LLignes, C::ValideDu, PresentationCertificat_RS_ValideDu,
            TexteDateCertificat(ACertificat->DebutValidite()));
    Ajouter(LLignes, C::ValideAu, PresentationCertificat_RS_ValideAu,
            TexteDateCertificat(ACertificat->FinValidite()));
    const PCertificat LContexte = ACertificat->Contexte(false);
    Ajouter(LLignes, C::NumeroSerie, PresentationCertificat_RS_NumeroSerie,
            LContexte ? TexteNumeroSerie(LContexte->NumeroSerie()) : String());
    Ajouter(LLignes, C::Empreinte, PresentationCertificat_RS_Empreinte,
            THlpCertificat::EmpreinteSha1DeCertificat(ACertificat));
    Ajouter(LLignes, C::UsagesCle, PresentationCertificat_RS_UsagesCle,
            TexteUsagesCle(ACertificat->UsagesCle()));
    Ajouter(
        LLignes, C::ClePrivee, PresentationCertificat_RS_ClePrivee,
        ChargerChaineRessource(ACertificat->AClePrivee() ? PresentationCertificat_RS_ClePresente
                                                         : PresentationCertificat_RS_CleAbsente));
    if (String LNom = ACertificat->NomConvivial(); !LNom.empty())
        Ajouter(LLignes, C::NomConvivial, PresentationCertificat_RS_NomConvivial, std::move(LNom));
    return LLignes;
}

String ValeurChamp(const std::vector<TLigneCertificat>& ALignes, TChampCertificat AChamp) {
    const auto LTrouve = std::find_if(ALignes.begin(), ALignes.end(),
                                      [AChamp](const auto& L) { return L.Champ == AChamp; });
    return LTrouve == ALignes.end() ? String() : LTrouve->Valeur;
}

String TexteDateCertificat(std::int64_t AInstant, bool AAvecHeure) {
    const TDateTime LLocale = VXTickCount::HeureSystemeVersDateTime(AInstant, false);
    return FormaterDateHeure(AAvecHeure ? u"dd/mm/yyyy hh:nn:ss" : u"dd/mm/yyyy", LLocale);
}

String TexteNumeroSerie(const plateforme::OctetsCert& APetitBoutiste) {
    if (APetitBoutiste.empty()) return u"00";
    String LTexte;
    for (auto LOctet = APetitBoutiste.rbegin(); LOctet != APetitBoutiste.rend(); ++LOctet) {
        if (!LTexte.empty()) LTexte += u' ';
        LTexte += Format(u"%.2x", {static_cast<int>(*LOctet)});
    }
    return LTexte;
}

String TexteUsagesCle(std::uint32_t AUsages) {
    if (AUsages == 0) return ChargerChaineRessource(PresentationCertificat_RS_UsagesNonRestreints);
    // From the extension's first bit (digital signature) to its last.
    static const std::pair<std::uint32_t, const ChaineRessource*> kNoms[] = {
        {UsageCleSignatureNumerique, &PresentationCertificat_RS_SignatureNumerique},
        {UsageCleNonRepudiation, &PresentationCertificat_RS_NonRepudiation},
        {UsageCleChiffrementCle, &PresentationCertificat_RS_ChiffrementCle},
        {UsageCleChiffrementDonnees, &PresentationCertificat_RS_ChiffrementDonnees},
        {UsageCleAccordCle, &PresentationCertificat_RS_AccordCle},
        {UsageCleSignatureCertificat, &PresentationCertificat_RS_SignatureCertificat},
        {UsageCleSignatureCRL, &PresentationCertificat_RS_SignatureCRL},
        {UsageCleChiffrementSeul, &PresentationCertificat_RS_ChiffrementSeul},
    };
    String LTexte;
    for (const auto& [LDrapeaux, LNom] : kNoms) {
        if ((AUsages & LDrapeaux) != LDrapeaux) continue;
        if (!LTexte.empty()) LTexte += u", ";
        LTexte += ChargerChaineRessource(*LNom);
    }
    return LTexte;
}

String NomCourtSujet(ICertificat& ACertificat) {
    return ACertificat.NomSujet(CERT_SIMPLE_NAME_STR);
}

String NomCourtEmetteur(ICertificat& ACertificat) {
    return ACertificat.NomEmetteur(CERT_SIMPLE_NAME_STR);
}

}  // namespace vx
