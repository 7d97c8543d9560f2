#include "application/rapports/GestionRapportErreur.h"

#include <algorithm>

#include "application/rapports/ServiceRapportErreur.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/text/Format.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/traces/TraceSimple.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "platform/systeme/Disques.h"
#include "platform/systeme/InfoSysteme.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {

namespace {

std::function<String()>& SourceIdentifiantClient() {
    static std::function<String()> source;
    return source;
}

String DescriptionSysteme() {
    plateforme::IdentiteNoyau noyau;
    String texte = Utf8VersUtf16(plateforme::NomDistribution());
    if (plateforme::LireIdentiteNoyau(noyau))
        texte += u" (" + Utf8VersUtf16(noyau.Systeme + " " + noyau.Version) + u")";
    return texte;
}

bool ExecutableDistant() {
    std::string exe;
    return plateforme::CheminExecutable(exe) &&
           plateforme::GenreVolumeDe(exe) == plateforme::GenreVolume::Distant;
}

}  // namespace

TGestionRapportErreur::TGestionRapportErreur(RefPtr<IInformationApplication> AInformation,
                                             std::vector<TClasseException> AClassesSilencieuses,
                                             std::vector<TClasseException> AClassesMessageSimple)
    : FInformation(std::move(AInformation)),
      FClassesSilencieuses(std::move(AClassesSilencieuses)),
      FClassesMessageSimple(std::move(AClassesMessageSimple)) {}

void TGestionRapportErreur::AjouterFournisseur(
    IFournisseurInformationsRapportErreur* AFournisseur) {
    if (std::none_of(FFournisseurs.begin(), FFournisseurs.end(),
                     [&](const auto& AF) { return AF.get() == AFournisseur; }))
        FFournisseurs.emplace_back(AFournisseur);
}

void TGestionRapportErreur::SupprimerFournisseur(
    IFournisseurInformationsRapportErreur* AFournisseur) {
    std::erase_if(FFournisseurs, [&](const auto& AF) { return AF.get() == AFournisseur; });
}

int TGestionRapportErreur::ClasserException(const Exception& AException) const {
    auto dans = [&](const std::vector<TClasseException>& AClasses) {
        return std::any_of(AClasses.begin(), AClasses.end(),
                           [&](const TClasseException& AC) { return AC(AException); });
    };
    if (dans(FClassesMessageSimple)) return 1;
    if (dans(FClassesSilencieuses)) return 2;
    return 0;
}

void TGestionRapportErreur::DefinirIdentifiantClient(std::function<String()> ASource) {
    SourceIdentifiantClient() = std::move(ASource);
}

String TGestionRapportErreur::Commentaire(std::int32_t ANombre, TDateTime APremiereDate,
                                          const String& ACommentaire) {
    if (ANombre < 2) return ACommentaire;
    const String date = FormaterDateHeure(u"dd/mm/yyyy", APremiereDate) + u" à " +
                        FormaterDateHeure(u"hh:nn:ss", APremiereDate);
    const String texte =
        Format(ChargerChaineRessource(GestionRapportErreur_RS_ApparueNFois_DS), {ANombre, date});
    return ACommentaire.empty() ? texte : Format(u"%s (%s)", {ACommentaire, texte});
}

void TGestionRapportErreur::EnvoyerRapport(const String& AClasse, const String& AMessage,
                                           TDateTime APremiereDate, TDateTime ADateErreur,
                                           std::int32_t ANombre, const String& ACommentaire) {
    try {
        TypeContenuRapportErreur contenu;
        contenu.NomProduit = FInformation->GetNom();
        contenu.NomComposant = FInformation->GetCodeGenre();
        contenu.PaysDistrib =
            String(Type_PaysDistribution::CodePays(FInformation->GetPaysDistribution()));
        contenu.Plateforme =
            FInformation->GetPlateforme() == TypePlateforme::win32 ? u"32bit" : u"64bit";
        contenu.Version = FInformation->GetVersion();
        // C++ exceptions carry no code address.
        contenu.AdresseErreur = u"0000000000000000";
        contenu.DateErreur = ADateErreur;
        TypeInformationsRapportErreur informations;
        for (const auto& fournisseur : std::vector(FFournisseurs))
            fournisseur->AjouterInformations(informations);
        if (SourceIdentifiantClient()) contenu.IdClient = SourceIdentifiantClient()();
        contenu.Os = DescriptionSysteme();
        contenu.IdMachine = UtilitairesIpHlpApi::GetNomCompletMachine();
        contenu.FormatDecimal = ParametresFormat().DecimalSeparator;
        contenu.AffichageCourant = informations[u"AffichageCourant"];
        contenu.Admin = EstMembreAdministrateurs();
        contenu.DisqueDistant = ExecutableDistant();
        contenu.Debug = OptionsCommunProduits().debug;
        contenu.ClassName = AClasse;
        contenu.CauseTechnique = AMessage;
        contenu.Commentaire = Commentaire(ANombre, APremiereDate, ACommentaire);
        RefPtr<TServiceRapportErreur>(Creer<TServiceRapportErreur>())->Envoyer(contenu);
    } catch (const std::exception& e) {
        // Reporting an error never raises; the failure is kept in the traces.
        TTraceSimple::Tracer(u"RapportsErreur",
                             u"Rapport d'erreur abandonné : " + Utf8VersUtf16(e.what()), 1);
    }
}

}  // namespace vx
