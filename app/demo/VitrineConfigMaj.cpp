/*
 * Shows four update settings frames, each driven by a stub client instead of a live service. The
 * constructor installs a journal opener that does nothing, then gives the section layout one
 * callback per frame; each callback builds a client from fixed flags, parameters and a version and
 * passes it to Construire. Construire replaces the keyboard state just while the frame is created,
 * since that is when the mode is chosen. The first frame alone is remembered, for MontrerFocus.
 */
#include "app/demo/VitrineConfigMaj.h"

#include "app/demo/SectionsVitrine.h"
#include "application/identite/InformationApplication.h"
#include "console/miseajour/FrameConfigMaj.h"
#include "database/netbase/EtatClavier.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "ui/controls/cases/VXRadioCheck.h"

namespace vx {

namespace {

// A client that answers the states it is given and keeps the settings.
class TClientSvcMajVitrine : public Implements<TObjetInterfacable, IClientSvcMaj> {
public:
    // The application's own version is fixed at 2024.1.0.5, so AMeilleure decides what there is to
    // install: 2024.1.2.5 is newer, 2024.1.0.5 is the version already there, and a default
    // TypeVersion names none in particular.
    TClientSvcMajVitrine(bool AConnecte, bool ATelechargement, TypeParamClientSvcMaj AParam,
                         TypeVersion AMeilleure)
        : FConnecte(AConnecte),
          FTelechargement(ATelechargement),
          FParam(AParam),
          FMeilleure(std::move(AMeilleure)),
          FInfo(Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                               TypeVersion{2024, 1, 0, 5}, TypePlateforme::linux64,
                                               FRANCE, 1)) {}

    RefPtr<IDOMDocument> GetDocumentJournal(const TypeCategoriesJournal&, std::int32_t) override {
        return CreerDocumentDOM();
    }
    RefPtr<IDOMDocument> GetDocumentExtraction(const String&) override {
        return CreerDocumentDOM();
    }
    bool EstConnecte() override { return FConnecte; }
    bool ServiceTelechargementAccessible() override { return FTelechargement; }
    TypeParamClientSvcMaj GetParam() override { return FParam; }
    void SetParam(const TypeParamClientSvcMaj& AParam) override { FParam = AParam; }
    RefPtr<IInformationApplication> GetInformationApplication() override { return FInfo; }
    TypeVersion GetMeilleureVersion() override { return FMeilleure; }
    void SetMeilleureVersion(const TypeVersion& AVersion) override { FMeilleure = AVersion; }
    void Demarrer() override {}
    void Connecter() override {}
    bool RechercherMiseAJour() override { return false; }
    // The output references are left untouched, so a caller must not read them after this false.
    bool MajProgrammee(TypeProduitVelmont&, TypeGenreApplicationVelmont&, TypeVersion&,
                       std::int32_t&, TypeNatureDelaiAvantMaj&) override {
        return false;
    }
    // Subscribers are not kept, so a change made through SetParam or SetMeilleureVersion is stored
    // but announced to nobody; it is seen at the next call to the getter.
    void AjouterAbonne(const RefPtr<IAbonneClientSvcMaj>&) override {}
    void EnleverAbonne(const RefPtr<IAbonneClientSvcMaj>&) override {}
    RefPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() override { return nullptr; }

private:
    bool FConnecte, FTelechargement;
    TypeParamClientSvcMaj FParam;
    TypeVersion FMeilleure;
    RefPtr<IInformationApplication> FInfo;
};

// Gives one answer for both keys, because the advanced mode is shown as Shift and Ctrl held
// together.
class TClavierVitrine : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    explicit TClavierVitrine(bool ATenu) : FTenu(ATenu) {}
    bool ShiftEnfonce() override { return FTenu; }
    bool ControleEnfonce() override { return FTenu; }

private:
    bool FTenu;
};

// Value-initialising p means that an option absent from AOptions starts out unset. With
// osmMajAutomatique alone, the fixed hour stays unselected even though an hour is still passed and
// stored.
TypeParamClientSvcMaj Param(std::initializer_list<TypeOptionSvcMaj> AOptions, std::int32_t AHeure,
                            bool ADemarrage) {
    TypeParamClientSvcMaj p{};
    for (TypeOptionSvcMaj o : AOptions) p.OptionsMaj.Inclure(o);
    p.HeureMaj = AHeure;
    p.MajDemarrage = ADemarrage;
    return p;
}

TFrameConfigMaj* Construire(TWinControl* AZone, bool AAvance, RefPtr<IClientSvcMaj> AClient) {
    // The advanced mode is chosen as the frame is made.
    EtatClavier::Installer(Creer<TClavierVitrine>(AAvance));
    // The zone is passed as the owner, which frees the frame, so callers may ignore the returned
    // pointer, as three of the four sections do.
    auto* cadre = new TFrameConfigMaj(AZone);
    EtatClavier::Installer(nullptr);
    cadre->SetParent(AZone);
    cadre->SetAlign(alClient);
    cadre->Show(AClient);
    return cadre;
}

}  // namespace

TVitrineConfigMaj::TVitrineConfigMaj(TComponent* AOwner) : TForm(AOwner) {
    // The journal button shows; the showcase opens no journal.
    DefinirOuvreurJournalMaj([](const RefPtr<IClientSvcMaj>&, const TypeCategoriesJournal&) {});
    TWinControl* fiche = HabillerVitrine(*this, u"Vitrine de la mise à jour automatique",
                                         u"Paramètres de mise à jour", kLargeur, kHauteur);
    DisposerSectionsParDeux(
        *this, fiche, kLargeur, kHauteur,
        {{u"À heure fixe, le service n'accède pas à internet",
          [this](TWinControl* AZone) {
              FPremier = Construire(
                  AZone, false,
                  Creer<TClientSvcMajVitrine>(
                      true, false,
                      Param({osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion}, 90, true),
                      TypeVersion{}));
          }},
         {u"Dès que possible, une version plus récente existe",
          [](TWinControl* AZone) {
              Construire(
                  AZone, false,
                  Creer<TClientSvcMajVitrine>(true, true, Param({osmMajAutomatique}, 0, true),
                                              TypeVersion{2024, 1, 2, 5}));
          }},
         {u"Mode avancé (Maj et Ctrl enfoncées)",
          [](TWinControl* AZone) {
              Construire(AZone, true,
                         Creer<TClientSvcMajVitrine>(
                             true, true, Param({osmMajAutomatique, osmMajHeureFixe}, 1395, false),
                             TypeVersion{2024, 1, 0, 5}));
          }},
         {u"Le service de mise à jour ne répond pas", [](TWinControl* AZone) {
              // The version is newer than the client's own here too, so the disabled buttons come
              // from the missing connection and not from a lack of updates.
              Construire(
                  AZone, false,
                  Creer<TClientSvcMajVitrine>(false, false, Param({osmMajHeureFixe}, 600, false),
                                              TypeVersion{2024, 1, 2, 5}));
          }}});
}

void TVitrineConfigMaj::MontrerFocus() {
    // FPremier is filled by the first section's callback; the test covers a call made while no
    // frame has been built.
    if (FPremier) FPremier->cbMajHeureFixe->SetFocus();
}

}  // namespace vx
