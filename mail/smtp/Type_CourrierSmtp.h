#pragma once
// One mail ready for SMTP: its envelope (sender, recipients by kind) and its
// complete text, with what the caller needs to find it again in the
// outcome reports.
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/values/Type_NomEtAdresseEMail.h"

namespace vx {

VX_RESOURCESTRING(Type_CourrierSmtp_RS_AucunDestinataire,
                  u"Impossible d'envoyer un courrier électronique sans destinataire.");

struct TypeCourrierSmtp {
    String Identifiant;
    TypeNomEtAdresseEMail Expediteur;  // its address goes into MAIL FROM
    TypeDestinatairesEMail Destinataires;
    String Objet;
    bool AvecAttachement = false;
    // Header block and MIME body, lines ended by CR LF, 7-bit.
    String Donnees;
    String ComplErreur;
    // The copy of a mail that the sender keeps, sent to its own addresses.
    bool CopieConservation = false;

    static TypeCourrierSmtp Create(StringView AIdentifiant,
                                   const TypeNomEtAdresseEMail& AExpediteur,
                                   const TypeDestinatairesEMail& ADestinataires, StringView AObjet,
                                   bool AAvecAttachement, StringView ADonnees,
                                   StringView AComplErreur);
    // A copy sharing nothing, safe to hand to another thread.
    TypeCourrierSmtp Dupliquer() const;
    // Every recipient's address, all kinds together, sorted by code unit and
    // each once. Raises "Impossible d'envoyer un courrier électronique sans
    // destinataire." when there is none.
    std::vector<String> AdressesDestinataires() const;
};
using TypeCourriersSmtp = std::vector<TypeCourrierSmtp>;

}  // namespace vx
