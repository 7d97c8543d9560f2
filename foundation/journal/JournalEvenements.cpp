/*
 * Turns a source word, a priority text and two texts into one entry of the event log, and starts
 * the program that shows that log. Ecrire derives the type and the identifier with two static
 * functions, then leaves the writing to the logger it owns. The viewer's name is one value for the
 * whole process, whichever journal object is used.
 */
#include "foundation/journal/JournalEvenements.h"

#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/processus/ProcessusExterne.h"

namespace vx {

namespace {

// Returned by reference, so that DefinirObservateurJournal can assign through it. The string is
// built at the first call and keeps the last name given.
String& Observateur() {
    static String programme = u"gnome-logs";
    return programme;
}

}  // namespace

TJournalEvenementsWindows::TJournalEvenementsWindows(StringView AMillesime)
    : FLogger(std::make_unique<TEventLogger>(TLigneDeCommande::ParamStr(0), AMillesime)) {}

TTypeEvenement TJournalEvenementsWindows::TypeDePriorite(StringView APriorite) {
    // Priorities are compared exactly, case included, with the resource as loaded at this moment.
    // A text that matches none of the four falls through to Erreur, as does an empty one.
    if (APriorite == ChargerChaineRessource(I_JournalEvenements_RS_PrioriteInfo))
        return TTypeEvenement::Information;
    if (APriorite == ChargerChaineRessource(I_JournalEvenements_RS_PrioriteWarning))
        return TTypeEvenement::Avertissement;
    if (APriorite == ChargerChaineRessource(I_JournalEvenements_RS_PrioriteSuccesSecurite))
        return TTypeEvenement::SuccesAudit;
    if (APriorite == ChargerChaineRessource(I_JournalEvenements_RS_PrioriteEchecSecurite))
        return TTypeEvenement::EchecAudit;
    return TTypeEvenement::Erreur;
}

std::uint32_t TJournalEvenementsWindows::IdentifiantEvenement(StringView ASource) {
    return ASource == u"Application" ? kEvenementApplication : kEvenementAutreSource;
}

void TJournalEvenementsWindows::Ecrire(StringView ASource, StringView APriorite, StringView ATexteA,
                                       StringView ATexteB) {
    String message(ASource);
    message += u"\r\n";
    message += ATexteA;
    message += u"\r\n";
    message += ATexteB;
    message += u"\r\n";
    // Every part ends with CR LF, the last too: "Application", "a" and "" give
    // "Application\r\na\r\n\r\n". The category is 0 for each entry.
    FLogger->LogMessage(message, TypeDePriorite(APriorite), IdentifiantEvenement(ASource), 0);
}

bool TJournalEvenementsWindows::OuvrirObservateur() {
    return ProcessusExterne::Executer(ObservateurJournal(), u"", u"", u"open", false, SW_SHOW,
                                      true);
}

String TJournalEvenementsWindows::ObservateurJournal() {
    return Observateur();
}

void TJournalEvenementsWindows::DefinirObservateurJournal(StringView AProgramme) {
    Observateur() = String(AProgramme);
}

}  // namespace vx
