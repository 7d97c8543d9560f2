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
    std::vector<TLigneCertificat> lignes;
    if (!ACertificat) return lignes;
    Ajouter(lignes, C::DelivreA, PresentationCertificat_RS_DelivreA,
            ACertificat->NomSujet(CERT_X500_NAME_STR));
    Ajouter(lignes, C::DelivrePar, PresentationCertificat_RS_DelivrePar,
            ACertificat->NomEmetteur(CERT_X500_NAME_STR));
    Ajouter(lignes, C::ValideDu, PresentationCertificat_RS_ValideDu,
            TexteDateCertificat(ACertificat->DebutValidite()));
    Ajouter(lignes, C::ValideAu, PresentationCertificat_RS_ValideAu,
            TexteDateCertificat(ACertificat->FinValidite()));
    const PCertificat contexte = ACertificat->Contexte(false);
    Ajouter(lignes, C::NumeroSerie, PresentationCertificat_RS_NumeroSerie,
            contexte ? TexteNumeroSerie(contexte->NumeroSerie()) : String());
    Ajouter(lignes, C::Empreinte, PresentationCertificat_RS_Empreinte,
            THlpCertificat::EmpreinteSha1DeCertificat(ACertificat));
    Ajouter(lignes, C::UsagesCle, PresentationCertificat_RS_UsagesCle,
            TexteUsagesCle(ACertificat->UsagesCle()));
    Ajouter(
        lignes, C::ClePrivee, PresentationCertificat_RS_ClePrivee,
        ChargerChaineRessource(ACertificat->AClePrivee() ? PresentationCertificat_RS_ClePresente
                                                         : PresentationCertificat_RS_CleAbsente));
    if (String nom = ACertificat->NomConvivial(); !nom.empty())
        Ajouter(lignes, C::NomConvivial, PresentationCertificat_RS_NomConvivial, std::move(nom));
    return lignes;
}

String ValeurChamp(const std::vector<TLigneCertificat>& ALignes, TChampCertificat AChamp) {
    const auto trouve = std::find_if(ALignes.begin(), ALignes.end(),
                                     [AChamp](const auto& L) { return L.Champ == AChamp; });
    return trouve == ALignes.end() ? String() : trouve->Valeur;
}

String TexteDateCertificat(std::int64_t AInstant, bool AAvecHeure) {
    const TDateTime locale = VXTickCount::HeureSystemeVersDateTime(AInstant, false);
    return FormaterDateHeure(AAvecHeure ? u"dd/mm/yyyy hh:nn:ss" : u"dd/mm/yyyy", locale);
}

String TexteNumeroSerie(const plateforme::OctetsCert& APetitBoutiste) {
    if (APetitBoutiste.empty()) return u"00";
    String texte;
    for (auto octet = APetitBoutiste.rbegin(); octet != APetitBoutiste.rend(); ++octet) {
        if (!texte.empty()) texte += u' ';
        texte += Format(u"%.2x", {static_cast<int>(*octet)});
    }
    return texte;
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
    String texte;
    for (const auto& [drapeaux, nom] : kNoms) {
        if ((AUsages & drapeaux) != drapeaux) continue;
        if (!texte.empty()) texte += u", ";
        texte += ChargerChaineRessource(*nom);
    }
    return texte;
}

}  // namespace vx
