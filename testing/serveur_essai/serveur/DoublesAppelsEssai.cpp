#include "testing/serveur_essai/serveur/DoublesAppelsEssai.h"

#include "foundation/text/Utf.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

namespace {

String Liste(const std::vector<String>& ATextes) {
    String texte;
    for (const String& t : ATextes) texte += t + u",";
    return texte;
}

String Numeros(const TypeNumerosVersionSvcMaj& AVersion) {
    String texte;
    for (std::size_t i = 0; i < AVersion.size(); ++i)
        texte += (i ? u"." : u"") + Utf8VersUtf16(std::to_string(AVersion[i]));
    return texte;
}

String Nombre(std::int64_t AValeur) {
    return Utf8VersUtf16(std::to_string(AValeur));
}

struct EntreeEssai {
    const char* Date;
    const char* Categorie;
    int Statut;
    const char* Message;
};

// Newest last, as the journal's file holds them.
constexpr EntreeEssai kJournalVivant[] = {
    {"2026-03-04T08:00:00", "HIST", 0, "Démarrage du serveur"},
    {"2026-03-04T08:05:00", "SECURITE", 1, "Adresse suspendue 10.0.0.9"},
    {"2026-03-04T08:10:00", "HIST", 0, "Publication lancée"},
    {"2026-03-04T08:15:00", "SECURITE", 2, "Échec d'authentification"},
    {"2026-03-04T08:20:00", "HIST", 1, "Base des utilisateurs rechargée"},
};
constexpr EntreeEssai kJournalAncien[] = {
    {"2026-03-03T18:00:00", "HIST", 0, "Arrêt du serveur"},
};

template <std::size_t N>
String Page(const EntreeEssai (&AEntrees)[N], const std::vector<String>& ACategories,
            bool APrecedent, bool ASuivant) {
    std::string xml = "<ROOT><JOURNALPRECEDENT>";
    xml += APrecedent ? "true" : "false";
    xml += "</JOURNALPRECEDENT><JOURNALSUIVANT>";
    xml += ASuivant ? "true" : "false";
    xml += "</JOURNALSUIVANT><EVENTS>";
    for (const EntreeEssai& e : AEntrees) {
        bool demandee = ACategories.empty();
        for (const String& c : ACategories) demandee = demandee || Utf16VersUtf8(c) == e.Categorie;
        if (!demandee) continue;
        xml += std::string("<EVENT><DATE>") + e.Date + "</DATE><CATEGORIE>" + e.Categorie +
               "</CATEGORIE><STATUT>" + std::to_string(e.Statut) + "</STATUT><MESSAGE>" +
               e.Message + "</MESSAGE></EVENT>";
    }
    xml += "</EVENTS></ROOT>";
    return Utf8VersUtf16(xml);
}

}  // namespace

void TConfigMajEssai::GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                                      TypeNumerosVersionSvcMaj& AMeilleureVersion) {
    Noter(u"GetInformations");
    AParam = FParam;
    AConnecte = FConnecte;
    AMeilleureVersion = FMeilleureVersion;
}

void TConfigMajEssai::SetParam(const TypeParamClientSvcMaj& AParam) {
    int options = 0;
    for (TypeOptionSvcMaj o : {osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion})
        if (AParam.OptionsMaj.Contient(o)) options |= 1 << static_cast<int>(o);
    Noter(u"SetParam " + Nombre(options) + u" " + Nombre(AParam.HeureMaj) + u" " +
          (AParam.MajDemarrage ? u"1" : u"0"));
    FParam = AParam;
}

void TConfigMajEssai::SetMeilleureVersion(const TypeNumerosVersionSvcMaj& AVersion) {
    Noter(u"SetMeilleureVersion " + Numeros(AVersion));
    FMeilleureVersion = AVersion;
}

void TConfigMajEssai::ChercherDerniereVersionEx(bool, TypeNumerosVersionSvcMaj& AVersion) {
    Noter(u"ChercherDerniereVersionEx");
    AVersion = FMeilleureVersion;
}

bool TConfigMajEssai::VersionDisponible(const TypeNumerosVersionSvcMaj& AVersion) {
    Noter(u"VersionDisponible " + Numeros(AVersion));
    return !AVersion.empty() && AVersion == FMeilleureVersion;
}

void TConfigMajEssai::TelechargerVersion(const TypeNumerosVersionSvcMaj& AVersion) {
    Noter(u"TelechargerVersion " + Numeros(AVersion));
}

std::int32_t TConfigMajEssai::NombreAutresClientsDeMemeExecutable() {
    Noter(u"NombreAutresClientsDeMemeExecutable");
    return 0;
}

void TConfigMajEssai::InstallerVersion(const TypeNumerosVersionSvcMaj& AVersion) {
    Noter(u"InstallerVersion " + Numeros(AVersion));
}

bool TConfigMajEssai::ServiceTelechargementAccessible() {
    Noter(u"ServiceTelechargementAccessible");
    return true;
}

bool TConfigMajEssai::DroitDEcrireDans(const String& ACheminUnc) {
    Noter(u"DroitDEcrireDans " + ACheminUnc);
    return true;
}

String TConfigMajEssai::GetJournal(const std::vector<String>& ACategories,
                                   std::int32_t AIndiceJournal) {
    Noter(u"GetJournal " + Liste(ACategories) + u" " + Nombre(AIndiceJournal));
    return AIndiceJournal == 0 ? Page(kJournalAncien, ACategories, false, false)
                               : Page(kJournalAncien, {u"-"}, true, false);
}

bool TConfigMajEssai::ArretPossiblePourDemandeMaj(String& ARaisonRefus) {
    Noter(u"ArretPossiblePourDemandeMaj");
    ARaisonRefus.clear();
    return true;
}

void TConfigMajEssai::Demarrer() {
    Noter(u"Demarrer");
}

void TConfigMajEssai::AttendreConnexionServiceMaj() {
    Noter(u"AttendreConnexionServiceMaj");
}

bool TConfigMajEssai::MajProgrammee(TypeProduitVelmont&, TypeGenreApplicationVelmont&,
                                    TypeNumerosVersionSvcMaj&, std::int32_t&,
                                    TypeNatureDelaiAvantMaj&) {
    Noter(u"MajProgrammee");
    return false;
}

String TOptionsDynamiquesEssai::GetFluxXML() {
    FAppels->push_back(u"GetFluxXML");
    return FFlux;
}

void TOptionsDynamiquesEssai::SetFluxXML(const String& AFluxXML,
                                         const std::vector<String>& AOptionsASauvegarder,
                                         const std::vector<String>& AFichiersOptionsASupprimer) {
    FAppels->push_back(u"SetFluxXML " + AFluxXML + u"|" + Liste(AOptionsASauvegarder) + u"|" +
                       Liste(AFichiersOptionsASupprimer));
    FFlux = AFluxXML;
}

String TJournalEvenementsEssai::GetJournal(const std::vector<String>& ACategories,
                                           std::int32_t AIndiceJournal) {
    FAppels->push_back(u"GetJournal " + Liste(ACategories) + u" " + Nombre(AIndiceJournal));
    if (AIndiceJournal == 0) return Page(kJournalVivant, ACategories, false, true);
    if (AIndiceJournal == 1) return Page(kJournalAncien, ACategories, true, false);
    return Page(kJournalAncien, {u"-"}, true, false);
}

String TJournalEvenementsEssai::GetExtractionJournal(const String& ADescripteur) {
    FAppels->push_back(u"GetExtractionJournal " + ADescripteur);
    return Page(kJournalVivant, {}, false, false);
}

String TJournalEvenementsEssai::GetJournalServeurAnnexe(TypeGenreApplicationVelmont,
                                                        const std::vector<String>& ACategories,
                                                        std::int32_t AIndiceJournal) {
    FAppels->push_back(u"GetJournalServeurAnnexe " + Liste(ACategories) + u" " +
                       Nombre(AIndiceJournal));
    return Page(kJournalAncien, {u"-"}, false, false);
}

TDoublesAppelsEssai::TDoublesAppelsEssai()
    : FConfigMaj(Creer<TConfigMajEssai>(FAppels)),
      FOptions(Creer<TOptionsDynamiquesEssai>(FAppels)),
      FJournal(Creer<TJournalEvenementsEssai>(FAppels)) {}

void TDoublesAppelsEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    ServirServiceEssai(AProxies, TypeInfo_IServiceASConfigMaj(),
                       RefPtr<IInterface>(static_cast<IServiceASConfigMaj*>(FConfigMaj.get())));
    ServirServiceEssai(
        AProxies, TypeInfo_IServiceASOptionsDynamiquesServeur(),
        RefPtr<IInterface>(static_cast<IServiceASOptionsDynamiquesServeur*>(FOptions.get())));
    ServirServiceEssai(
        AProxies, TypeInfo_IServiceFournisseurJournalEvenements(),
        RefPtr<IInterface>(static_cast<IServiceFournisseurJournalEvenements*>(FJournal.get())));
    ServirServiceEssai(AProxies, TypeInfo_IServiceScriptAppelsEssai(),
                       RefPtr<IInterface>(static_cast<IServiceScriptAppelsEssai*>(this)));
}

}  // namespace vx::essai
