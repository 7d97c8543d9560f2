/*
 * Walks through a chain of checks (the caller's right, the user's record, the chosen strategy, the
 * administrator's answer) and only then asks the server for the new PIN and shows it. A refusal at
 * a check returns false before the service is reached. From the service lookup to the display, a
 * thrown exception becomes a message and false.
 */
#include "console/listeutilisateurs/SupAffUtilisateurs.h"

#include "console/users/ChoixUtilisateurs.h"
#include "foundation/text/Utf.h"
#include "printing/echange/FrameEchangeMessage.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/Qui.h"
#include "users/securite/ServiceGestionDoubleAuthentification.h"

namespace vx {

bool ReInitialiserCodePIN(TBaseXiUTI& ABase,
                          RefPtr<IInformationApplication> AInformationApplication,
                          std::uint32_t ANumeroUtilisateur,
                          const TypeDialoguesCodePIN& ADialogues) {
    // No identity on the base counts as a refusal, exactly like an identity without the right.
    TQui* qui = ABase.GetQui();
    if (!qui || !qui->EstSuperAdministrateur()) {
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(SupAffUtilisateurs_RS_SeulZIRPeutReInitialiserCodePIN), {});
        return false;
    }
    TypeUtilisateur u;
    // A user whose record cannot be read ends the call without a message, unlike the refusals
    // around it.
    if (!ABase.Utilisateur->LireArticle(ANumeroUtilisateur, &u)) return false;
    if (u.GestionDoubleAuthentification.Mode != MGDA_SaisieCodePIN) {
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(SupAffUtilisateurs_RS_PasDeStrategieCodePIN), {});
        return false;
    }
    // Filled by reference by the dialog; starting at false, it asks for no erasure when the dialog
    // leaves it alone.
    bool effacerSources = false;
    const String question = ChargerChaineRessource(SupAffUtilisateurs_RS_ConfirmerNouveauCodePIN);
    const bool confirme = ADialogues.Confirmer ? ADialogues.Confirmer(question, effacerSources)
                                               : ConfirmerNouveauCodePIN(question, effacerSources);
    if (!confirme) return false;
    try {
        RefPtr<IServiceGestionDoubleAuthentification> service =
            ABase.GetService<IServiceGestionDoubleAuthentification>();
        // Caught below, so an absent service reaches the administrator through the same message as
        // a failed call.
        if (!service) throw Exception(u"Le serveur de la base des utilisateurs est injoignable.");
        String codePIN;
        service->ReInitialiserCodePIN(ANumeroUtilisateur, effacerSources, codePIN);
        const RefPtr<IFournisseurChiffreurs> chiffreurs =
            ABase.Utilisateur->GetFournisseurChiffreurs();
        typeInfoDestinataireEchange destinataire;
        destinataire.Genre = kGenreDestinataireUtilisateur;
        destinataire.Civilite = u.Civilite;
        destinataire.Nom = u.Nom;
        destinataire.Prenom = u.Prenom;
        // The record holds the address and the telephone number enciphered, so both are deciphered
        // for the recipient.
        destinataire.AdresseMail = ABase.Utilisateur->DechiffrerChaineSensible(u.Email);
        destinataire.AccepteMail = true;
        destinataire.AccepteSMS = true;
        destinataire.Telephone = u.TelephonePortable.GetNumero(chiffreurs.get());
        if (ADialogues.Afficher)
            ADialogues.Afficher(codePIN, destinataire, AInformationApplication);
        else
            TFrameEchangeMessage::AfficherCodePINReinitialise(codePIN, destinataire,
                                                              AInformationApplication, {});
        return true;
    } catch (const std::exception& e) {
        I_MessageSimple::AfficherInformation(Utf8VersUtf16(e.what()), {});
        return false;
    }
}

}  // namespace vx
