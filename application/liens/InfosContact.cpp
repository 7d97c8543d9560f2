/*
 * Builds the contact details of a distribution country in two stages. Ligne picks or composes a
 * compact row of literals, then GetInfosContact expands it into strings and into arrays indexed by
 * product number. The maker's row is also the base for customers abroad and lends its legal notice
 * address to the distributors. The support web service address is not in the rows; it is asked
 * from LiensVelmont at each call.
 */
#include "application/liens/InfosContact.h"

#include <vector>

#include "application/liens/LiensVelmont.h"

namespace vx {

namespace {

// One row of the contact table. The products whose support and code
// addresses are filled, the rest left empty.
struct LigneContact {
    const char16_t* Nom;
    const char16_t* Adresse1;
    const char16_t* Adresse2;
    const char16_t* Site;
    const char16_t* Telephone;
    const char16_t* Fax;
    // Product numbers used directly as indexes into the arrays of TypeInfosVelmont, so they must
    // stay from 0 to kNombreProduitsVelmont - 1, that is 16.
    std::vector<int> ProduitsSAV;
    const char16_t* MailSAV;
    // A product whose support address differs from MailSAV (0: none).
    int ProduitSAVDedie;
    // May be null only if ProduitSAVDedie names no product of ProduitsSAV, because GetInfosContact
    // makes a string of it for that product.
    const char16_t* MailSAVDedie;
    std::vector<int> ProduitsCode;
    const char16_t* MailCode;
    const char16_t* SiteML;
    const char16_t* Assistance;
};

// The values are positional: they must follow the order of the fields of LigneContact. Its vectors
// are built during static initialisation, so GetInfosContact is not to be called from the
// initialisation of a global in another source file.
const LigneContact kMaker{u"Velmont",
                          u"",
                          u"1 rue de l'Exemple 13000 Marseille",
                          u"https://www.velmont.example",
                          u"04 00 00 00 00",
                          u"04 00 00 00 01",
                          {2, 3, 4, 9, 10, 11, 12, 16},
                          u"assistance@velmont.example",
                          11,
                          u"assistance-primaire@velmont.example",
                          {2, 3, 4, 11},
                          u"codes@velmont.example",
                          u"https://www.velmont.example/mentions-legales",
                          u"https://assistance.velmont.example/api/"};

const LigneContact kItalie{u"Velmont Italia",
                           u"Via dell'Esempio 1",
                           u"00100 Roma",
                           u"https://www.velmont-italia.example",
                           u"06 0000 0000",
                           u"06 0000 0001",
                           {2, 3, 4, 9, 10, 16},
                           u"assistenza@velmont-italia.example",
                           0,
                           nullptr,
                           {2, 3, 4},
                           u"codici@velmont-italia.example",
                           u"https://www.velmont-italia.example/note-legali",
                           u"https://assistenza.velmont-italia.example/api/"};

// AMail serves both support and code requests, and no product has a dedicated address. The postal
// address and the numbers are the same for all distributors.
LigneContact Distributeur(const char16_t* ANom, const char16_t* ASite, const char16_t* AMail,
                          std::vector<int> AProduits, std::vector<int> ACodes) {
    return {ANom,
            u"1 place de l'Exemple",
            u"1000 Ville",
            ASite,
            u"02 000 00 00",
            u"02 000 00 01",
            AProduits,
            AMail,
            0,
            nullptr,
            ACodes,
            AMail,
            kMaker.SiteML,
            u""};
}

// The maker for customers abroad: international numbers.
LigneContact Etranger(const char16_t* AAdresse1, const char16_t* ASite) {
    // Starts from a copy of the maker's row, so a field not reassigned below keeps the maker's
    // value, Adresse2 included.
    LigneContact l = kMaker;
    l.Adresse1 = AAdresse1;
    l.Site = ASite;
    l.Telephone = u"+33 4 00 00 00 00";
    l.Fax = u"+33 4 00 00 00 01";
    // Product 11 leaves both lists, so its dedicated support address is switched off with it.
    l.ProduitsSAV = {2, 3, 4, 9, 10, 16};
    l.ProduitSAVDedie = 0;
    l.ProduitsCode = {2, 3, 4};
    return l;
}

LigneContact Ligne(TypePaysDistribution APays) {
    switch (APays) {
        case ITALIE:
            return kItalie;
        case BELGIQUE:
            return Distributeur(u"Distributeur Belgique", u"https://www.velmont.example",
                                u"contact@distributeur-be.example", {2, 3, 4, 9, 10, 16},
                                {2, 3, 4});
        case PAYSBAS:
            return Distributeur(u"Distributeur Pays-Bas", u"https://www.distributeur-nl.example",
                                u"contact@distributeur-nl.example", {2, 3, 4, 9, 10, 16},
                                {2, 3, 4});
        case CANADA:
            return Distributeur(u"Distributeur Canada", u"https://www.distributeur-ca.example",
                                u"contact@distributeur-ca.example", {2}, {2});
        case SUISSE:
        case ALLEMAGNE:
        case ANGLETERRE:
        case MAROC: {
            // The maker's street line moves up to the first address line, which frees the second
            // one for the country.
            LigneContact l = Etranger(kMaker.Adresse2, kMaker.Site);
            l.Adresse2 = u"FRANCE";
            return l;
        }
        case USA:
            // The first line is empty here and the second keeps the maker's street line, with no
            // country added.
            return Etranger(u"", u"https://us.velmont.example");
        // Any country without a case of its own gets the maker's row unchanged.
        default:
            return kMaker;
    }
}

}  // namespace

TypeInfosVelmont GetInfosContact(TypePaysDistribution APays) {
    const LigneContact l = Ligne(APays);
    TypeInfosVelmont r;
    r.Nom = l.Nom;
    r.Adresse1 = l.Adresse1;
    r.Adresse2 = l.Adresse2;
    r.SiteWEB = l.Site;
    r.Telephone = l.Telephone;
    r.Fax = l.Fax;
    // The rows hold a single fax number, used for code requests as well.
    r.FaxCode = l.Fax;
    // Products outside the list keep an empty address. With the maker's row, product 11 gets the
    // dedicated address, product 9 the general one and product 5 none.
    for (const int p : l.ProduitsSAV)
        r.AdresseMailSAV[p] = p == l.ProduitSAVDedie ? l.MailSAVDedie : l.MailSAV;
    // This list is shorter than the support one: in the maker's row product 9 has a support
    // address but none for codes.
    for (const int p : l.ProduitsCode) r.AdresseMailCode[p] = l.MailCode;
    r.SiteWEBML = l.SiteML;
    r.UrlAssistance = l.Assistance;
    r.UrlServiceWebRGPD = GetUrlServiceInterventionSav(APays);
    return r;
}

// AInformation is dereferenced unchecked, so it must not be null.
TypeInfosVelmont GetInfosContact(IInformationApplication* AInformation) {
    return GetInfosContact(AInformation->GetPaysDistribution());
}

}  // namespace vx
