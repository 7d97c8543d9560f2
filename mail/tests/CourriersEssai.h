#pragma once
// The mails a test hands to a recipient guard, owned here: the guard only
// borrows them, as it borrows a batch's.

#include <memory>
#include <vector>

#include "mail/html/CourrierHtml.h"

namespace vx::tests {

class TCourriersEssai {
public:
    // A mail to those recipients.
    TCourrierHtml* Destinataires(const TypeNomsEtAdressesEMail& ADirects,
                                 const TypeNomsEtAdressesEMail& ACopies = {},
                                 const TypeNomsEtAdressesEMail& ACachees = {}) {
        FCourriers.push_back(std::make_unique<TCourrierHtml>(u"S"));
        TCourrierHtml* c = FCourriers.back().get();
        c->AjouterDestinatairesDeGenre(ADirects, gdeDirect);
        c->AjouterDestinatairesDeGenre(ACopies, gdeEnCopie);
        c->AjouterDestinatairesDeGenre(ACachees, gdeEnCopieCachee);
        return c;
    }

private:
    std::vector<std::unique_ptr<TCourrierHtml>> FCourriers;
};

}  // namespace vx::tests
