/*
 * Replaces, for the length of one test, the process-wide services a support mail relies on by
 * objects the fixture owns. The constructor installs the registry folder, the special folders, the
 * message box display and the service settings; the destructor withdraws the folders and settings
 * and restores the common options. Between the two, Courrier builds an initialised mail on these
 * services and Remplir gives it valid data. Mails made within one test share the same registry
 * folder, so what one stores the next one reads. A mail should not outlive the fixture, whose
 * server, sessions and wait it uses.
 */
#pragma once
// What the tests of the support mail share: the Qt loop and window system
// (the clipboard, the wait windows), the user's registry store and the
// special folders in a temporary folder, the loopback peer of the support
// API with the settings pointed at it, message boxes and simple messages
// noted, and attachments of the test's own.

#include <gtest/gtest.h>

#include <filesystem>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/tests/BoitesMessagesNotees.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "platform/registre/Registre.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "support/assistance/ParametresServicesAssistance.h"
#include "support/courrier/CourrierAssistance.h"
#include "support/tests/ContactAssistanceEssai.h"
#include "support/tests/OutilsSupportEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/ServeurAssistanceEssai.h"
#include "testing/ServeurHttpsEssai.h"

namespace vx::tests {

// The special folders under one root: "<root>/<base>-<level>/<sub-folder>/".
class TDossiersSupportEssai : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    explicit TDossiersSupportEssai(std::filesystem::path ARacine) : FRacine(std::move(ARacine)) {}
    // Builds the path from the numbers alone: base 5, level 1 and sub-folder "SAV" give
    // "<root>/5-1/SAV/". Different bases or levels therefore never share a folder.
    String GetDossier(std::uint8_t ABase, TypeNiveauDossierSpecial ANiveau, std::uint8_t AOptions,
                      StringView ASousDossier) override {
        std::filesystem::path p =
            FRacine / (std::to_string(ABase) + "-" + std::to_string(static_cast<int>(ANiveau)));
        // The sub-folder must be relative: with std::filesystem, appending an absolute path would
        // replace the root and leave the temporary folder.
        if (!ASousDossier.empty()) p /= Utf16VersUtf8(ASousDossier);
        // Without this option the path is returned all the same, and the folder may not exist.
        if (AOptions & kDossierCreer) std::filesystem::create_directories(p);
        return Utf8VersUtf16(p.string() + "/");
    }
    // The name is ignored, so two names with the same base, level and sub-folder give the same
    // folder.
    String GetDossierNomme(StringView, std::uint8_t ABase, TypeNiveauDossierSpecial ANiveau,
                           std::uint8_t AOptions, StringView ASousDossier) override {
        return GetDossier(ABase, ANiveau, AOptions, ASousDossier);
    }
    String GetDossierContexte(IContexteExecution*) override { return u""; }
    String GetDossierApplication() override { return u""; }
    bool SetDossierApplication(StringView) override { return false; }

private:
    std::filesystem::path FRacine;
};

// An attachment of given bytes; EcrireDansFlux fails when Echec is set.
class TPieceJointeEssai : public Implements<TObjetInterfacable, IPieceJointeCourrierAssistance> {
public:
    // By default the attachment can be sent: available and selected. Simple and Echec are not
    // parameters; a test sets them on the object afterwards.
    TPieceJointeEssai(String ANom, std::string AOctets, bool ADisponible = true,
                      bool ASelectionnee = true)
        : Nom(std::move(ANom)),
          Contenu(std::move(AOctets)),
          Disponible(ADisponible),
          Selectionnee(ASelectionnee) {}
    bool EstSelectionnee() override { return Selectionnee; }
    void SetSelectionnee(bool A) override { Selectionnee = A; }
    bool EstDisponible() override { return Disponible; }
    bool EstPieceJointeSimple() override { return Simple; }
    String GetLibelle() override { return u"libellé " + Nom; }
    String GetNomFichier() override { return Nom; }
    bool EcrireDansFlux(TStream& AFlux) override {
        // Fails before the first byte, so the stream is left as it was.
        if (Echec) return false;
        // An empty attachment writes nothing and still succeeds.
        if (!Contenu.empty())
            AFlux.WriteBuffer(Contenu.data(), static_cast<std::int64_t>(Contenu.size()));
        return true;
    }
    String Nom;
    std::string Contenu;
    bool Disponible;
    bool Selectionnee;
    bool Simple = true;
    bool Echec = false;
};

class TestCourrierAssistance : public TestOutilsSupport {
protected:
    TestCourrierAssistance() {
        // Comes before any mail is created, as Init reads the user's stored data from this
        // registry.
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant,
                                           (FDossier / "registre").string());
        // Held by a member, so the object stays alive for as long as it is registered through its
        // plain pointer.
        FDossiers = RefPtr<IDossierSpecial>(Creer<TDossiersSupportEssai>(FDossier / "dossiers"));
        TSingletonDictionnaireExtensions::AjouterExtensions({IDossierSpecial::IID},
                                                            FDossiers.get());
        // Message boxes go to Boites, whose texts and styles the tests read afterwards.
        ReglerEchange(&DefinirAfficheurBoitesMessages,
                      RefPtr<IAfficheurBoitesMessages>(Boites.get()));
        FSessions = RefPtr<ISessionsClientsHttp>(
            Creer<TSessionsClientsHttp>(FEnvHttp.DossierCommun(), String(u"Essai/1.0")));
        // Only the address and key of the API are given; the other settings keep their default
        // values.
        TypeParametresServicesAssistance p;
        p.AdresseApi = FServeur.UrlApi();
        p.CleApi = TypeMotDePasseChiffre::Create(CleApiEssai());
        DefinirParametresServicesAssistance(p);
    }
    // Everything is withdrawn in the body, while the members the process-wide services refer to
    // still exist.
    ~TestCourrierAssistance() override {
        DefinirParametresServicesAssistance({});
        OptionsCommunProduits() = FOptions;
        TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant, "");
    }

    // The tests find these values again in the registry key ("ORVANNE", "2024"), the subject, the
    // HTML body and the mail headers, so changing one here changes their expected texts.
    static RefPtr<IInformationApplication> Information(TypePaysDistribution APays = FRANCE) {
        return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, APays, 0));
    }

    // The web API is forced unless a test asks otherwise, so a method stored earlier has no effect
    // by default.
    std::unique_ptr<TCourrierAssistance> Courrier(
        TypeStrategieMethodeEnvoiCA AStrategie = SME_ForcerEnvoiHttp) {
        auto c =
            std::make_unique<TCourrierAssistance>(Information(), FSessions, FAttente, AStrategie);
        // Reads the stored customer data, so a mail created later in the same test starts with
        // what an earlier one saved.
        c->Init();
        return c;
    }

    // A request that passes every check.
    static void Remplir(TCourrierAssistance& C) {
        C.SetNumeroClient(u"1234");
        C.SetNomExpediteur(u"Anne Martin");
        // The telephone alone satisfies the check; the mobile number is left untouched, and so
        // keeps any value stored earlier.
        C.SetTelephoneIndicatif(u"33");
        C.SetTelephone(u"0123456789");
        C.SetAdresseExpediteur(u"anne.martin@ecole.fr");
        C.SetEMailContact(u"support@exemple.fr");
        C.SetDescription(u"Le serveur ne démarre plus.");
    }

    // Declared first, hence destroyed last, after the objects that use files below it.
    TDossierTemporaire FDossier;
    RefPtr<IDossierSpecial> FDossiers;
    RefPtr<TBoitesMessagesNotees> Boites{Creer<TBoitesMessagesNotees>()};
    TEnvironnementSessionsHttp FEnvHttp;
    TPkiHttpsEssai FPki;
    // Takes its certificate from FPki, which must therefore be declared before it.
    TServeurAssistanceEssai FServeur{FPki.Serveur};
    RefPtr<ISessionsClientsHttp> FSessions;
    // The UI thread's wait, over the Qt loop.
    RefPtr<IAttente> FAttente{
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()))};
    TypeOptionsCommunProduits FOptions = OptionsCommunProduits();
};

}  // namespace vx::tests
