/*
 * Keeps the web spaces' names and switches in four records, which the setters write and GetInfos
 * copies out whole. The interface's setters pass through SetNom for text and SetBooleen for flags;
 * both ask FEchecs first, under the method name handed to them, so an armed refusal leaves the
 * records as they were. SetEspaces asks nothing, being called by the constructor and the control
 * command. Servir lists this same object on an end point, so clients of different end points share
 * one state.
 */
#include "testing/serveur_essai/serveurhttp/EspacesOVEssai.h"

#include "foundation/values/Type_HttpEspace.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

namespace {

// The ranges are spelt out so that only ASCII letters pass: u'é' is 0xE9, above u'z' at 0x7A, and
// fails. A slash (0x2F) falls between u'.' (0x2E) and u'0' (0x30) and fails too.
bool EstCaractereNomPage(char16_t ACaractere) {
    return (ACaractere >= u'a' && ACaractere <= u'z') ||
           (ACaractere >= u'A' && ACaractere <= u'Z') ||
           (ACaractere >= u'0' && ACaractere <= u'9') || ACaractere == u'-' || ACaractere == u'.' ||
           ACaractere == u'_';
}

String NomParDefaut(TypeHttpEspace AEspace) {
    return String(THttpEspace::URLDefautEspace(AEspace));
}

}  // namespace

// Only the names and the three optional spaces need a value here; the other switches start from
// the empty initialisers in the class.
TEspacesOVEssai::TEspacesOVEssai(std::shared_ptr<TEchecsServeurHttpEssai> AEchecs)
    : FEchecs(std::move(AEchecs)) {
    FNoms.NomPageAccueil = NomParDefaut(HttpEspace_Accueil);
    FNoms.NomEspaceEnseignants = NomParDefaut(HttpEspace_Enseignants);
    FNoms.NomEspaceSecretariat = NomParDefaut(HttpEspace_Secretariat);
    FNoms.NomEspaceAppariteur = NomParDefaut(HttpEspace_Appariteur);
    FNoms.NomEspaceEtudiants = NomParDefaut(HttpEspace_Etudiants);
    FNoms.NomEspaceInvites = NomParDefaut(HttpEspace_Invites);
    FNoms.NomEspaceParents = NomParDefaut(HttpEspace_Parents);
    FNoms.NomEspaceEntreprise = NomParDefaut(HttpEspace_Entreprise);
    SetEspaces(true, true, true);
}

void TEspacesOVEssai::GetInfos(TypeInfosNomEspaces& ANomsEspaces,
                               TypeInfosPreciserNomEspaces& APreciserNomsEspaces,
                               TypeInfosIntegrerKlx& ATypeInfosIntegrerKlx,
                               TypeInfosEspaces& AInfosEspaces) {
    // Verifier looks up the whole string, so this must match the name given to Armer letter for
    // letter. It runs before the outputs are written, so a refused call fills none of them.
    FEchecs->Verifier(u"IServiceASPublicationEspacesOV.GetInfos");
    ANomsEspaces = FNoms;
    APreciserNomsEspaces = FPreciser;
    ATypeInfosIntegrerKlx = FIntegrerKlx;
    AInfosEspaces = FEspaces;
}

// ANom is a reference to one field of FNoms. It is assigned only once the refusal and every
// character have been checked, so a call that raises keeps the former name.
void TEspacesOVEssai::SetNom(StringView AMethode, String& ANom, const String& AValeur) {
    FEchecs->Verifier(AMethode);
    // "salle-1" passes to the end; "a/b" stops at the slash and raises with the whole value quoted
    // in the message. An empty value skips the loop and is stored.
    for (const char16_t c : AValeur)
        if (!EstCaractereNomPage(c))
            throw EExceptionSerialisable(EspacesOVEssai_RS_NomInvalide_S, {AValeur});
    ANom = AValeur;
}

// Either boolean is acceptable, so an armed refusal is the only thing that stops the write.
void TEspacesOVEssai::SetBooleen(StringView AMethode, bool& AChamp, bool AValeur) {
    FEchecs->Verifier(AMethode);
    AChamp = AValeur;
}

// Here and in the setters below, the literal must be the method's name as the interface declares
// it: Armer checks names against that declaration, and a different spelling here would leave the
// armed refusal waiting.
void TEspacesOVEssai::SetNomPageAccueil(const String& aNom) {
    SetNom(u"SetNomPageAccueil", FNoms.NomPageAccueil, aNom);
}
void TEspacesOVEssai::SetNomEspaceEnseignants(const String& aNom) {
    SetNom(u"SetNomEspaceEnseignants", FNoms.NomEspaceEnseignants, aNom);
}
void TEspacesOVEssai::SetNomEspaceSecretariat(const String& aNom) {
    SetNom(u"SetNomEspaceSecretariat", FNoms.NomEspaceSecretariat, aNom);
}
void TEspacesOVEssai::SetNomEspaceAppariteur(const String& aNom) {
    SetNom(u"SetNomEspaceAppariteur", FNoms.NomEspaceAppariteur, aNom);
}
void TEspacesOVEssai::SetNomEspaceEtudiants(const String& aNom) {
    SetNom(u"SetNomEspaceEtudiants", FNoms.NomEspaceEtudiants, aNom);
}
void TEspacesOVEssai::SetNomEspaceParents(const String& aNom) {
    SetNom(u"SetNomEspaceParents", FNoms.NomEspaceParents, aNom);
}
void TEspacesOVEssai::SetNomEspaceEntreprise(const String& aNom) {
    SetNom(u"SetNomEspaceEntreprise", FNoms.NomEspaceEntreprise, aNom);
}
void TEspacesOVEssai::SetNomEspaceInvites(const String& aNom) {
    SetNom(u"SetNomEspaceInvites", FNoms.NomEspaceInvites, aNom);
}
// These flags are independent of the names: setting a name does not raise its flag, and clearing a
// flag keeps the name stored.
void TEspacesOVEssai::SetPreciserNomPageAccueil(bool aPreciser) {
    SetBooleen(u"SetPreciserNomPageAccueil", FPreciser.PreciserNomPageAccueil, aPreciser);
}
void TEspacesOVEssai::SetPreciserNomEspaceEnseignants(bool aPreciser) {
    SetBooleen(u"SetPreciserNomEspaceEnseignants", FPreciser.PreciserNomEspaceEnseignants,
               aPreciser);
}
void TEspacesOVEssai::SetPreciserNomEspaceSecretariat(bool aPreciser) {
    SetBooleen(u"SetPreciserNomEspaceSecretariat", FPreciser.PreciserNomEspaceSecretariat,
               aPreciser);
}
void TEspacesOVEssai::SetPreciserNomEspaceAppariteur(bool aPreciser) {
    SetBooleen(u"SetPreciserNomEspaceAppariteur", FPreciser.PreciserNomEspaceAppariteur, aPreciser);
}
void TEspacesOVEssai::SetPreciserNomEspaceEtudiants(bool aPreciser) {
    SetBooleen(u"SetPreciserNomEspaceEtudiants", FPreciser.PreciserNomEspaceEtudiants, aPreciser);
}
void TEspacesOVEssai::SetPreciserNomEspaceInvites(bool aPreciser) {
    SetBooleen(u"SetPreciserNomEspaceInvites", FPreciser.PreciserNomEspaceInvites, aPreciser);
}
void TEspacesOVEssai::SetPreciserNomEspaceParents(bool aPreciser) {
    SetBooleen(u"SetPreciserNomEspaceParents", FPreciser.PreciserNomEspaceParents, aPreciser);
}
void TEspacesOVEssai::SetPreciserNomEspaceEntreprise(bool aPreciser) {
    SetBooleen(u"SetPreciserNomEspaceEntreprise", FPreciser.PreciserNomEspaceEntreprise, aPreciser);
}
// This switch sits in FEspaces beside the flags SetEspaces writes, so that record has two writers:
// clients and the control command.
void TEspacesOVEssai::SetOptionActiverLesLogs(bool AValeur) {
    SetBooleen(u"SetOptionActiverLesLogs", FEspaces.OptionActiverLesLogs, AValeur);
}
void TEspacesOVEssai::SetIntegrerLesKLXPourLesEnseignants(bool aValeur) {
    SetBooleen(u"SetIntegrerLesKLXPourLesEnseignants",
               FIntegrerKlx.IntegrerLesKLXPourLesEnseignants, aValeur);
}
void TEspacesOVEssai::SetIntegrerLesKLXPourLesEtudiants(bool aValeur) {
    SetBooleen(u"SetIntegrerLesKLXPourLesEtudiants", FIntegrerKlx.IntegrerLesKLXPourLesEtudiants,
               aValeur);
}
void TEspacesOVEssai::SetIntegrerLesKLXPourLesDiplomes(bool aValeur) {
    SetBooleen(u"SetIntegrerLesKLXPourLesDiplomes", FIntegrerKlx.IntegrerLesKLXPourLesDiplomes,
               aValeur);
}
void TEspacesOVEssai::SetIntegrerLesKLXPourLesSalles(bool aValeur) {
    SetBooleen(u"SetIntegrerLesKLXPourLesSalles", FIntegrerKlx.IntegrerLesKLXPourLesSalles,
               aValeur);
}

// Assigns the three fields one by one rather than replacing FEspaces, which would lose
// OptionActiverLesLogs. The names and flags of a space taken away stay stored, so giving it back
// finds them unchanged.
void TEspacesOVEssai::SetEspaces(bool AEtudiants, bool AParents, bool AEntreprise) {
    FEspaces.AvecEspaceEtudiants = AEtudiants;
    FEspaces.AvecEspaceParents = AParents;
    FEspaces.AvecEspaceEntreprise = AEntreprise;
}

// The cast picks the service's own interface among the bases before the pointer is held as an
// IInterface.
void TEspacesOVEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    ServirServiceEssai(AProxies, TypeInfo_IServiceASPublicationEspacesOV(),
                       RefPtr<IInterface>(static_cast<IServiceASPublicationEspacesOV*>(this)));
}

}  // namespace vx::essai
