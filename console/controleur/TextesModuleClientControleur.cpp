/*
 * Builds what the administrator reads when a server is refused or the network fails, and keeps no
 * state between calls. One function fills a text and a title from the cause of the refusal. The
 * other wraps the wording chosen for a socket event in a general sentence and adds advice on a
 * second line.
 */
#include "console/controleur/TextesModuleClientControleur.h"

#include "foundation/text/Format.h"
#include "foundation/values/Type_PaysDistribution.h"

namespace vx {
namespace {

constexpr char16_t kCRLF[] = u"\r\n";
constexpr char16_t kSeparateurPays[] = u" - ";

String AvecPays(String ATexte, TypePaysDistribution APays) {
    return ATexte + kSeparateurPays + String(Type_PaysDistribution::CodePays(APays));
}

// Takes an int, not a TErrorEvent, because the failed lookup has a value the enumeration does not
// name. Values not listed get the unknown error text, so the result is always usable.
ChaineRessource TexteEvenementSocket(int AErreur) {
    switch (AErreur) {
        case eeGeneral:
            return ModuleClientControleurOV_RS_ErreurGenerale;
        case eeSend:
            return ModuleClientControleurOV_RS_ErreurEnvoi;
        case eeReceive:
            return ModuleClientControleurOV_RS_ErreurLecture;
        case eeConnect:
        case kErreurSocketRecherche:
            return ModuleClientControleurOV_RS_ConnexionImpossible;
        case eeDisconnect:
            return ModuleClientControleurOV_RS_ErreurFermeture;
        case eeAccept:
            return ModuleClientControleurOV_RS_ErreurAcceptation;
        default:
            return ModuleClientControleurOV_RS_ErreurInconnue;
    }
}

}  // namespace

// Both output strings are set on every path, whatever they held before.
void TexteServeurIncompatible(IInformationApplication& AConsole,
                              TypeGenreApplicationVelmont AGenreAttendu,
                              const TEnvoiHostServeur& AHost,
                              TypeCauseIncompatibiliteApplication ACause, String& ATexte,
                              String& ATitre) {
    // A server of the wrong kind makes the versions irrelevant, hence the early return. Any
    // expected kind but GAI_ServeurDonnees gets the controller wording.
    if (ACause == CIA_ApplicationsIncompatibles) {
        ATitre = ChargerChaineRessource(ModuleClientControleurOV_RS_ParametresIncorrects);
        ATexte = Format(ChargerChaineRessource(
                            AGenreAttendu == GAI_ServeurDonnees
                                ? ModuleClientControleurOV_RS_ServeurAttenduControleurTrouve_S
                                : ModuleClientControleurOV_RS_ControleurAttenduServeurTrouve_S),
                        {AConsole.GetLibelle()});
        return;
    }
    String distant = AHost.FStrVersion;
    String local = AConsole.GetLibelleVersion(4, kLibelleAvecGenre);
    // The two version texts may be identical here, so the country goes on both lines to show what
    // differs.
    if (ACause == CIA_DistributionsIncompatibles) {
        distant = AvecPays(distant, AHost.FPaysDeDistribution);
        local = AvecPays(local, AConsole.GetPaysDistribution());
    }
    ATitre = ChargerChaineRessource(ModuleClientControleurOV_RS_TelechargerVersionCompatible);
    ATexte = local + kCRLF + distant;
}

String TexteErreurSocket(TErrorEvent AErreur) {
    return Format(ChargerChaineRessource(ModuleClientControleurOV_RS_ErreurReseau_S),
                  {ChargerChaineRessource(TexteEvenementSocket(AErreur))}) +
           kCRLF + ChargerChaineRessource(ModuleClientControleurOV_RS_VerifiezParametres);
}

}  // namespace vx
