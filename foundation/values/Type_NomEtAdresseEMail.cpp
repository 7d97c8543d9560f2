#include "foundation/values/Type_NomEtAdresseEMail.h"

namespace vx {

TypeNomEtAdresseEMail::TypeNomEtAdresseEMail(StringView ANom, StringView AAdresse)
    : Nom(RemplacerCaracteresIndesirables(ANom)), Adresse(AAdresse) {}

String TypeNomEtAdresseEMail::RemplacerCaracteresIndesirables(StringView ANom) {
    String resultat(ANom);
    for (Char& c : resultat) {
        if (c == u'"' || c == u'<' || c == u'>') c = u'_';
    }
    return resultat;
}

TypeNomEtAdresseEMail TypeNomEtAdresseEMail::Dupliquer() const {
    // std::u16string never shares its buffer: a member-wise copy owns its text.
    TypeNomEtAdresseEMail copie;
    copie.Nom = String(Nom.data(), Nom.size());
    copie.Adresse = String(Adresse.data(), Adresse.size());
    return copie;
}

TypeNomEtAdresseEMail::operator String() const {
    if (Nom.empty()) return Adresse;
    return u"\"" + Nom + u"\" <" + Adresse + u">";
}

namespace Type_NomEtAdresseEMail {

std::vector<String> NomsEtAdressesEnChaines(const TypeNomsEtAdressesEMail& AListe) {
    std::vector<String> resultat;
    resultat.reserve(AListe.size());
    for (const TypeNomEtAdresseEMail& e : AListe) resultat.push_back(static_cast<String>(e));
    return resultat;
}

std::vector<String> DestinatairesEnChaines(const TypeDestinatairesEMail& ADestinataires) {
    std::vector<String> resultat;
    for (const TypeNomsEtAdressesEMail& liste : ADestinataires) {
        for (const TypeNomEtAdresseEMail& e : liste) resultat.push_back(static_cast<String>(e));
    }
    return resultat;
}

}  // namespace Type_NomEtAdresseEMail

}  // namespace vx
