#include "mail/smtp/Type_CourrierSmtp.h"

#include <algorithm>

#include "foundation/core/Exception.h"

namespace vx {

TypeCourrierSmtp TypeCourrierSmtp::Create(StringView AIdentifiant,
                                          const TypeNomEtAdresseEMail& AExpediteur,
                                          const TypeDestinatairesEMail& ADestinataires,
                                          StringView AObjet, bool AAvecAttachement,
                                          StringView ADonnees, StringView AComplErreur) {
    return {String(AIdentifiant), AExpediteur,      ADestinataires,      String(AObjet),
            AAvecAttachement,     String(ADonnees), String(AComplErreur)};
}

TypeCourrierSmtp TypeCourrierSmtp::Dupliquer() const {
    TypeCourrierSmtp copie = *this;  // std::u16string copies never share storage
    copie.Expediteur = Expediteur.Dupliquer();
    for (TypeNomsEtAdressesEMail& liste : copie.Destinataires)
        for (TypeNomEtAdresseEMail& adresse : liste) adresse = adresse.Dupliquer();
    return copie;
}

std::vector<String> TypeCourrierSmtp::AdressesDestinataires() const {
    std::vector<String> adresses;
    for (const TypeNomsEtAdressesEMail& liste : Destinataires)
        for (const TypeNomEtAdresseEMail& adresse : liste) adresses.push_back(adresse.Adresse);
    if (adresses.empty()) throw Exception(Type_CourrierSmtp_RS_AucunDestinataire);
    std::sort(adresses.begin(), adresses.end());
    adresses.erase(std::unique(adresses.begin(), adresses.end()), adresses.end());
    return adresses;
}

}  // namespace vx
