/*
 * Assembles the question texts from resource strings and the values the server sent; it keeps no
 * state and shows nothing itself.
 */
#include "console/connexion/QuestionsConfirmationConnexion.h"

#include "foundation/text/Format.h"

namespace vx {

namespace {

const char16_t kFinDeLigne[] = u"\r\n";

String Texte(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

}  // namespace

// The arguments must follow the order of the %s marks in each resource: old name, new name, old
// addresses, new addresses. With only the station changed, from A to B, the middle line names A
// then B and both address lists go unused.
String QuestionConfirmationPosteOuAdressesIP(bool AChangementPoste, const String& AAncienNom,
                                             const String& ANouveauNom, bool AChangementAdressesIP,
                                             const String& AAnciennesAdresses,
                                             const String& ANouvellesAdresses) {
    String detail;
    // Without a change of station the address text is chosen whatever AChangementAdressesIP says,
    // so that flag counts only when the name has changed too.
    if (!AChangementPoste)
        detail = Format(Texte(QuestionsConfirmationConnexion_RS_ReinitIP),
                        {AAnciennesAdresses, ANouvellesAdresses});
    else if (AChangementAdressesIP)
        detail = Format(Texte(QuestionsConfirmationConnexion_RS_ReinitNomEtIP),
                        {AAncienNom, ANouveauNom, AAnciennesAdresses, ANouvellesAdresses});
    else
        detail =
            Format(Texte(QuestionsConfirmationConnexion_RS_ReinitNom), {AAncienNom, ANouveauNom});
    return Texte(QuestionsConfirmationConnexion_RS_AutrePoste) + kFinDeLigne + detail +
           kFinDeLigne + Texte(QuestionsConfirmationConnexion_RS_ConfirmezLancement);
}

String QuestionConfirmationReInitialisationAdresseEcoute(const String& AAncienneAdresse,
                                                         bool APlusieursAdressesPossibles) {
    // Two lines: the address that cannot be listened on, then the request to confirm.
    String question =
        Format(Texte(QuestionsConfirmationConnexion_RS_EcouteImpossible), {AAncienneAdresse}) +
        kFinDeLigne + Texte(QuestionsConfirmationConnexion_RS_ConfirmezReinitEcoute);
    if (APlusieursAdressesPossibles)
        question += Texte(QuestionsConfirmationConnexion_RS_ConseilEcoute);
    return question;
}

}  // namespace vx
