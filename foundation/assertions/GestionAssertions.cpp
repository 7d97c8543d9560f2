#include "foundation/assertions/GestionAssertions.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Assertion.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/debogage/Debogueur.h"
#include "platform/processus/Processus.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace {

// Static initialisation runs on the main thread.
const std::thread::id GThreadPrincipal = std::this_thread::get_id();

std::atomic<std::uint8_t> GOptionThreadPrincipal{cAssertStd};
std::atomic<std::uint8_t> GOptionAutreThread{cAssertStd};
std::atomic<TGestionnaireAssertion> GGestionnaireGarde{nullptr};

// Assertions ignored for good (low 32 bits of their address), and the
// debugger; any thread may fail an assertion.
std::mutex GVerrou;
TypeEnsemble<std::uint32_t> GDesactivees;
TDebogueurAssertions GDebogueur;

TDebogueurAssertions DebogueurPlateforme() {
    return {&plateforme::DebogueurPresent, &plateforme::PointArret,
            [](const String& ATexte) { plateforme::EcrireSortieDebogueur(Utf16VersUtf8(ATexte)); }};
}

TDebogueurAssertions Debogueur() {
    std::lock_guard verrou(GVerrou);
    TDebogueurAssertions d = GDebogueur;
    const TDebogueurAssertions p = DebogueurPlateforme();
    if (!d.Present) d.Present = p.Present;
    if (!d.PointArret) d.PointArret = p.PointArret;
    if (!d.Sortie) d.Sortie = p.Sortie;
    return d;
}

bool EstDesactivee(std::uint32_t AAdresse) {
    std::lock_guard verrou(GVerrou);
    return GDesactivees.Contains(AAdresse);
}

void Desactiver(std::uint32_t AAdresse) {
    std::lock_guard verrou(GVerrou);
    GDesactivees.Add(AAdresse);
}

void ViderDesactivees() {
    std::lock_guard verrou(GVerrou);
    GDesactivees.Clear();
}

// The name after the last "/".
String NomSansDossier(const String& AFichier) {
    const std::size_t p = AFichier.find_last_of(u'/');
    return p == String::npos ? AFichier : AFichier.substr(p + 1);
}

String NomExecutable() {
    std::string chemin;
    return plateforme::CheminExecutable(chemin) ? Utf8VersUtf16(chemin) : String();
}

}  // namespace

void DefinirOptionsAssertions(std::uint8_t AOptionAssertThreadPrincipal,
                              std::uint8_t AOptionAssertAutreThread) {
    GOptionThreadPrincipal = AOptionAssertThreadPrincipal;
    GOptionAutreThread = AOptionAssertAutreThread;
}

TDebogueurAssertions DefinirDebogueurAssertions(TDebogueurAssertions ADebogueur) {
    std::lock_guard verrou(GVerrou);
    std::swap(GDebogueur, ADebogueur);
    return ADebogueur;
}

void InstallerGestionAssertions() {
    ViderDesactivees();
    const TGestionnaireAssertion precedent = DefinirGestionnaireAssertion(&GererAssertion);
    if (precedent != &GererAssertion) GGestionnaireGarde = precedent;
}

void RetirerGestionAssertions() {
    ViderDesactivees();
    if (GestionnaireAssertion() == &GererAssertion)
        DefinirGestionnaireAssertion(GGestionnaireGarde.exchange(nullptr));
}

void GererAssertion(const String& AMessage, const String& AFichier, std::int32_t ALigne,
                    std::uintptr_t AAdresse) {
    const std::uint8_t mode = std::this_thread::get_id() == GThreadPrincipal
                                  ? GOptionThreadPrincipal.load()
                                  : GOptionAutreThread.load();
    if (mode == cAssertStd) {
        TGestionnaireAssertion garde = GGestionnaireGarde.load();
        (garde ? garde : &GestionnaireAssertionParDefaut)(AMessage, AFichier, ALigne, AAdresse);
        return;
    }
    const TDebogueurAssertions debogueur = Debogueur();
    if (mode == cAssertDialogue) {
        const auto adresse = static_cast<std::uint32_t>(AAdresse);
        if (EstDesactivee(adresse)) return;
        if (debogueur.Present())
            debogueur.Sortie(
                Format(ChargerChaineRessource(GestionAssertions_RS_SortieDebogueur_SDS),
                       {AFichier, ALigne, AMessage}));

        const String position = Format(ChargerChaineRessource(GestionAssertions_RS_Position_SD),
                                       {NomSansDossier(AFichier), ALigne});
        String titre, montre;
        if (Trim(AMessage).empty()) {
            titre = Format(ChargerChaineRessource(GestionAssertions_RS_Titre_S), {position});
            montre = ChargerChaineRessource(GestionAssertions_RS_AucunMessage);
        } else if (AMessage == ChargerChaineRessource(Assertion_RS_EchecAssertion)) {
            titre = AMessage;
            montre = AMessage;
        } else {
            titre = Format(ChargerChaineRessource(GestionAssertions_RS_Titre_S), {AMessage});
            montre = AMessage;
        }
        const String texte = position + u"\r\n\r\n" + montre;
        const String confirmation = Format(
            ChargerChaineRessource(GestionAssertions_RS_Confirmation_SD), {AFichier, ALigne});
        switch (DialogueAssertion(titre, texte, confirmation)) {
            case raToujoursIgnorer:
                Desactiver(adresse);
                return;
            case raContinuer:
                return;
            case raArreter:
                break;
        }
    }
    if (debogueur.Present()) debogueur.PointArret();
}

TypeReponseAssertion DialogueAssertion(const String& ATitre, const String& ATexte,
                                       const String& AConfirmation) {
    TypeNomsBoutons noms;
    noms[IDYES - 1] = ChargerChaineRessource(GestionAssertions_RS_BoutonArreter);
    noms[IDNO - 1] = ChargerChaineRessource(GestionAssertions_RS_BoutonContinuer);
    noms[IDCANCEL - 1] = ChargerChaineRessource(GestionAssertions_RS_BoutonIgnorer);
    for (;;) {
        switch (MessageBoutonsPersonnalises(ATitre, ATexte, MB_YESNOCANCEL | MB_ICONSTOP, noms)) {
            case IDCANCEL: {
                const String texte =
                    AConfirmation + u"\r\n\r\n" +
                    ChargerChaineRessource(GestionAssertions_RS_RetourEcranPrecedent);
                if (MessageBoutonsPersonnalises(
                        ChargerChaineRessource(GestionAssertions_RS_TitreConfirmation), texte,
                        MB_YESNO | MB_ICONQUESTION, {}) == IDYES)
                    return raToujoursIgnorer;
                break;
            }
            case IDYES:
                if (Debogueur().Present()) return raArreter;
                MessageBoutonsPersonnalises(
                    ChargerChaineRessource(GestionAssertions_RS_OperationImpossible),
                    Format(ChargerChaineRessource(GestionAssertions_RS_AucunDebogueur_SD),
                           {NomExecutable(), plateforme::IdentifiantProcessus()}),
                    MB_OK | MB_ICONSTOP, {});
                break;
            default:
                // "Continuer", or a box that could not be shown.
                return raContinuer;
        }
    }
}

}  // namespace vx
