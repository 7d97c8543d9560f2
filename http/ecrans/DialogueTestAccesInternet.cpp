/*
 * Tests internet access for a calling feature and, on failure, guides the user towards a repair.
 * The tests run behind a wait window; success may show a message, while failure opens a modal HTML
 * help box with one link. Following the link closes the box, opens the configuration dialog when
 * the sessions object offers one, and runs the tests a second time. The final result decides
 * whether the subscriber is called, and standard exceptions raised on the way end as a message and
 * the answer false.
 */
#include "http/ecrans/DialogueTestAccesInternet.h"

#include <filesystem>
#include <memory>

#include "application/identite/I_InformationApplication.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/progression/IProgression.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "http/configuration/ResultatTestConfigClientsHttp.h"
#include "http/ecrans/SessionsClientsHttpAppGraphique.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/patience/VXFichePatience.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

// The numbered placeholders let two arguments serve the whole text: %0:s is the application's
// name, and %1:s the executable's, used twice. The link's target is not a real address; the box
// intercepts the click before anything is browsed.
VX_RESOURCESTRING(
    Type_ResultatTestConfigClientsHttp_RS_AVerifier_S,
    u"<div style=\"font-weight: bold;\">%0:s ne parvient pas à accéder à internet.</div><br/>\r\n"
    u"<ul style=\"list-style-type: dash; text-align: justify;\">\r\n"
    u"<li style=\"margin-bottom: 10px;\">Testez la configuration HTTP depuis le menu "
    u"<a href=\"ConfHtml\">\"Configuration > Configuration HTTP...\"</a><br/>"
    u"(Configuration serveur proxy souvent nécessaire dans les établissements).</li>\r\n"
    u"<li style=\"margin-bottom: 10px;\">Vérifiez que toutes les mises à jour Windows sont "
    u"appliquées, y compris les mises à jour facultatives comme la mise à jour des certificats "
    u"racines.</li>\r\n"
    u"<li style=\"margin-bottom: 10px;\">Vérifiez que votre anti-virus ne bloque pas le processus "
    u"%1:s.</li>\r\n"
    u"<li style=\"margin-bottom: 10px;\">Vérifiez que le pare-feu de votre ordinateur autorise le "
    u"processus %1:s à utiliser les ports http (80) et https (443).</li>\r\n"
    u"<li style=\"margin-bottom: 10px;\">Le cas échéant, vérifiez que le pare-feu de votre réseau "
    u"ne filtre pas ce qui transite par les ports http (80) et https (443).</li>\r\n"
    u"</ul>");

namespace {

// The width is used as it stands, both for laying out the text and for the viewer. The height is
// an upper limit.
constexpr int kLargeurMaxAide = 550, kHauteurMaxAide = 400;

TypeTabResultatsTestsConfigClientsHttp TesterAvecAttente(ISessionsClientsHttp* ASessions,
                                                         IAttente* AAttente) {
    const RefPtr<IProgression> attente = CreerAttente(
        {VXPOInfinie}, ChargerChaineRessource(DialogueTestAccesInternet_RS_TitreConnexionInternet));
    // The wait window is optional: without one the tests run all the same.
    if (attente) attente->Afficher();
    // Hides the window from a destructor, so it disappears when TesterConfig raises too. The
    // object is declared after the reference it points into and is therefore destroyed before it.
    struct Masquer {
        IProgression* P;
        ~Masquer() {
            if (P) P->Masquer();
        }
    } masquer{attente.get()};
    return ASessions->TesterConfig(AAttente);
}

// Prefers the name given by the registered application information and falls back on the
// application's title when none is registered.
String NomApplication() {
    RefPtr<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(information) &&
        information)
        return information->GetNom();
    return TitreApplication();
}

// Keeps the last component of the program's path, so a path ending in bin/app.exe gives app.exe.
// The help text names it as the process to allow in the firewall and the anti-virus.
String NomExecutable() {
    return Utf8VersUtf16(
        std::filesystem::path(Utf16VersUtf8(TLigneDeCommande::ParamStr(0))).filename().string());
}

}  // namespace

// The order of the arguments matters: the first fills %0:s and the second %1:s.
String HtmlProblemeAccesInternet(const String& ANom, const String& AExecutable) {
    return Format(ChargerChaineRessource(Type_ResultatTestConfigClientsHttp_RS_AVerifier_S),
                  {ANom, AExecutable});
}

TVXInformationProblemeInternet::TVXInformationProblemeInternet(TComponent* AOwner,
                                                               TVXHTMLViewer* AViewer)
    : TVXInformation(AOwner, AViewer) {
    // The handler does not look at which link was followed, so a second link added to the text
    // would act like the first.
    AViewer->OnBeforeBrowse = [this](TVXCustomHTMLViewer*, THtmlContent*, bool& AExecuter) {
        // The link is ours: nothing is browsed.
        AExecuter = false;
        CliquerLien();
    };
}

void TVXInformationProblemeInternet::CliquerLien() {
    // The flag is what TesterAccesInternet reads afterwards; it ignores the value returned by
    // ShowModal. Closing the box in another way leaves the flag false.
    FLienClique = true;
    SetModalResult(1);
}

bool TesterAccesInternet(ISessionsClientsHttp* ASessions, IAttente* AAttente,
                         std::uint8_t AProtocoles, std::uint8_t AOptions,
                         IAbonneAccesInternet* AAbonne) {
    bool resultat = false;
    try {
        // Taken before the wait window appears, so that the help box and the configuration dialog
        // are attached to the form that was in front when the check began.
        TCustomForm* proprietaire = VXControlsUtils::GetFormePremierPlan();
        TypeTabResultatsTestsConfigClientsHttp r = TesterAvecAttente(ASessions, AAttente);
        const String nom = NomApplication();
        // The mask is split into two requirements: 2 asks for HTTPS alone, 3 for both protocols.
        // With 0 neither is required.
        if (AccesInternetTestConfigClientsHttp(r, (AProtocoles & kAccesInternetHttp) != 0,
                                               (AProtocoles & kAccesInternetHttps) != 0)) {
            resultat = true;
            if (AOptions & kAccesInternetAvecMessageSucces)
                I_MessageSimple::AfficherMessage(
                    true,
                    Format(ChargerChaineRessource(
                               Type_ResultatTestConfigClientsHttp_RS_AccesAInternet_S),
                           {nom}),
                    u"", 3, {bmsOK}, nullptr, false, true, 0, 0);
        } else {
            auto* viewer = new TVXHTMLViewer(nullptr);
            // The viewer has no owner yet, so this guard frees it if measuring the text or
            // creating the box raises.
            std::unique_ptr<TVXHTMLViewer> garde(viewer);
            viewer->SetHTMLString(HtmlProblemeAccesInternet(nom, NomExecutable()));
            // The text is measured at the fixed width, then the height is the text's plus 6,
            // capped at 400: 300 gives 306, while 396 would give 402 and is cut to 400.
            const TRect taille = viewer->CalculerTailleDocument(kLargeurMaxAide);
            viewer->SetBounds(0, 0, kLargeurMaxAide,
                              std::min<int>(kHauteurMaxAide, taille.Bottom - taille.Top + 6));
            std::unique_ptr<TVXInformationProblemeInternet> boite(
                CreerVXForm<TVXInformationProblemeInternet>(proprietaire, viewer));
            // The box holds the viewer now and frees it with itself; the
            // text is laid out again in its window.
            garde.release();
            viewer->SetHTMLString(HtmlProblemeAccesInternet(nom, NomExecutable()));
            // Shown at once, whatever other message waits.
            boite->SetEmpilable(false);
            boite->ShowModal();
            if (boite->LienClique()) {
                // Sessions without the graphical interface give a null reference. The dialog is
                // then skipped, but the tests still run again.
                const RefPtr<ISessionsClientsHttpAppGraphique> graphique =
                    Supports<ISessionsClientsHttpAppGraphique>(ASessions);
                if (graphique)
                    graphique->AfficherConfigClientsHttp(dynamic_cast<TWinControl*>(proprietaire),
                                                         AAttente, true);
                r = TesterAvecAttente(ASessions, AAttente);
                // After the dialog nothing may fail, whatever was required.
                resultat = !AvecEchecTestConfigClientsHttp(r);
            }
            // The box is destroyed before the subscriber is called, so it no longer exists while
            // the subscriber's code runs.
            boite.reset();
        }
        // The call stays inside the try block: a standard exception raised by the subscriber is
        // shown like a failed test.
        if (resultat && AAbonne) AAbonne->SurAccesInternet();
    } catch (const std::exception& e) {
        // The library's own exceptions carry their message as a String; other standard ones give
        // bytes, converted here from UTF-8.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        I_MessageSimple::AfficherMessage(true, ex ? ex->Message() : Utf8VersUtf16(e.what()), u"",
                                         tmsInformation, {bmsOK}, nullptr, false, true, 0, 0);
        // Needed because the result may already be true when the success message or the subscriber
        // raises.
        resultat = false;
    }
    return resultat;
}

}  // namespace vx
