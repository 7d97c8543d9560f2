/*
 * Builds a registry of administered servers around one application description and turns its add
 * and remove notifications into journal lines. The constructor creates the registry, subscribes
 * the journal, then initialises, and refuses to finish without a start signalling manager. The
 * destructor undoes this in reverse, so the subscriber outlives its subscription.
 */
#include "testing/console_essai/ConsoleLocaleEssai.h"

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/services/ParametresServicesNT.h"
#include "foundation/text/Utf.h"
#include "testing/console_essai/ServeurLocalEssai.h"

namespace vx::essai {

class TAbonneJournalServeurs
    : public Implements<TObjetInterfacable, IAbonneGestionServeursAdministres> {
public:
    // AJournal must be callable: an empty std::function is accepted here but throws
    // std::bad_function_call at the first line written.
    explicit TAbonneJournalServeurs(TConsoleLocaleEssai::TJournal AJournal)
        : FJournal(std::move(AJournal)) {}
    void SurAjoutServeur(TGestionServeurAdministreSignale* AGestion) override {
        FJournal("AJOUT " + Utf16VersUtf8(AGestion->Identifiant()));
    }
    void SurSuppressionServeur(TGestionServeurAdministreSignale* AGestion) override {
        FJournal("SUPPRESSION " + Utf16VersUtf8(AGestion->Identifiant()));
    }
    // Required by the interface; a change of active server leaves no journal line.
    void SurChangementServeurActif(TEntiteAdministrable*, TEntiteAdministrable*, bool) override {}

private:
    TConsoleLocaleEssai::TJournal FJournal;
};

TConsoleLocaleEssai::TConsoleLocaleEssai(const OptionsConsoleLocaleEssai& AOptions,
                                         RefPtr<IGestionTraitementDiffere> ATraitements,
                                         RefPtr<IAttente> AAttente, TJournal AJournal)
    : FInformation(Creer<TInformationApplication>(
          u"ORVANNE", static_cast<TypeProduitVelmont>(AOptions.Produit), GAI_AdminServeurHttp,
          TypeVersion(AOptions.Version), TypePlateforme::linux64,
          static_cast<TypePaysDistribution>(AOptions.Pays), 0)) {
    const String prefixe = NomTubeSignalementApplication(FInformation.get());
    FRegistre = Creer<TGestionServeursAdministres>(
        RefPtr<IInstanciateurGestionServeurAdministre>(
            Creer<TInstanciateurServeurLocalEssai>(ATraitements, FInformation, AAttente)),
        prefixe, 100, u"Ajouter un serveur", u"", u"", u"",
        TypeInfosAdministrationADistanceConsole{}, nullptr, ATraitements, FInformation, AAttente,
        RefPtr<IDossierSpecial>(Creer<TDossierSpecial>(FInformation.get(), nullptr, nullptr)));
    // Kept in a member because the destructor must unsubscribe this same object.
    FAbonne = Creer<TAbonneJournalServeurs>(std::move(AJournal));
    // Subscribed before Initialiser, so that no server announced from then on is missed.
    FRegistre->GetAbonnes()->Abonner(RefPtr<IAbonneGestionServeursAdministres>(FAbonne.get()));
    FRegistre->Initialiser(nullptr);
    // The registry's own manager, made in the local mode.
    if (!FRegistre->Signalement())
        throw Exception(u"Le registre des serveurs n'a pas de signalement des démarrages.");
}

TConsoleLocaleEssai::~TConsoleLocaleEssai() {
    // Unsubscribing comes before Vider, so emptying the registry writes no SUPPRESSION lines to a
    // journal whose owner may be going away.
    FRegistre->GetAbonnes()->Desabonner(RefPtr<IAbonneGestionServeursAdministres>(FAbonne.get()));
    FRegistre->Vider();
    // Releases this reference while FAbonne and FInformation are still held; member order alone
    // would release FAbonne first.
    FRegistre = nullptr;
}

// Copies the identifiers with the journal's own conversion, so an entry "S1" matches the line
// "AJOUT S1". The result is a snapshot, empty for an empty registry.
std::vector<std::string> TConsoleLocaleEssai::Identifiants() const {
    std::vector<std::string> r;
    for (TGestionServeurAdministreSignale* serveur : FRegistre->GetServeurs())
        r.push_back(Utf16VersUtf8(serveur->Identifiant()));
    return r;
}

}  // namespace vx::essai
