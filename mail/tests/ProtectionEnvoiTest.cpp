/*
 * Checks the guard that decides whether a batch of mails may go to recipients outside a list of
 * domains. A batch is handed over with SetCourriers, then AutoriserEnvoi gives one answer for the
 * whole of it. A strict guard refuses by itself, while the other kind passes the outside
 * recipients to ConfirmerEnvoiHorsDomaines and follows the reply. The factory sits in front and
 * yields a guard only when the sender's own address belongs to its domains.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/text/Utf.h"
#include "mail/html/CourrierHtml.h"
#include "mail/protection/ImplProtectionEnvoi.h"
#include "mail/tests/CourriersEssai.h"

namespace vx {
namespace {

// Notes each question the guard asks and answers as told.
class TProtectionEssai : public TProtectionEnvoi {
public:
    // The false given to the base selects the guard that asks; the strict tests pass true.
    explicit TProtectionEssai(bool AReponse) : TProtectionEnvoi(false), FReponse(AReponse) {}
    std::vector<std::vector<String>> Questions;

protected:
    bool ConfirmerEnvoiHorsDomaines(const std::vector<String>& ADestinataires) override {
        Questions.push_back(ADestinataires);
        return FReponse;
    }

private:
    bool FReponse;
};

using tests::TCourriersEssai;

// The address comes first so that the name can be left out, although the structure itself lists
// the name first.
TypeNomEtAdresseEMail A(const char16_t* AAdresse, const char16_t* ANom = u"") {
    return {ANom, AAdresse};
}

TEST(ProtectionEnvoi, UneAdresseEstDesDomainesParSonDomaineExact) {
    const std::vector<String> domaines = {u"@velmont.example", u"@velmont-education.example"};
    struct Cas {
        const char16_t* Adresse;
        bool Attendu;
    } const cas[] = {
        {u"anne@velmont.example", true},
        {u"anne@VELMONT.Example", true},
        {u"x@y@velmont-education.example", true},
        {u"anne@sous.velmont.example", false},
        {u"anne@pasvelmont.example", false},
        {u"anne@velmont.example.autre.fr", false},
        {u"velmont.example", false},
        {u"@velmont.example@pirate.fr", false},
        {u"", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ImplProtectionEnvoi::EstDesDomaines(c.Adresse, domaines), c.Attendu)
            << Utf16VersUtf8(c.Adresse);
}

TEST(ProtectionEnvoi, UnGardienStrictArreteLeLotSurUnSeulDestinataireExterieur) {
    TypeNomsEtAdressesEMail internes;
    // Builds p0 to p48. The temporary string behind c_str() lives until the whole statement ends,
    // so the pointer stays valid during push_back.
    for (int i = 0; i < 49; ++i)
        internes.push_back(A((u"p" + U8(std::to_string(i)) + u"@velmont.example").c_str()));
    TCourriersEssai c;
    RefPtr<TProtectionEnvoi> gardien(Creer<TProtectionEnvoi>(true));
    gardien->SetCourriers({c.Destinataires(internes)});
    EXPECT_TRUE(gardien->AutoriserEnvoi());
    // SetCourriers replaces the previous batch instead of adding to it. One outside address, in
    // the third list of the second mail, is enough to refuse both mails.
    gardien->SetCourriers(
        {c.Destinataires(internes), c.Destinataires({}, {}, {A(u"z@dehors.fr")})});
    EXPECT_FALSE(gardien->AutoriserEnvoi());
    // Cleared, nothing is left to refuse.
    gardien->SetCourriers({});
    EXPECT_TRUE(gardien->AutoriserEnvoi());
}

TEST(ProtectionEnvoi, LeGardienCasParCasDemandeUneFoisPourLesSeulsExterieurs) {
    TCourriersEssai c;
    RefPtr<TProtectionEssai> gardien(Creer<TProtectionEssai>(false));
    gardien->SetCourriers({
        c.Destinataires({A(u"b@dehors.fr"), A(u"moi@velmont.example")},
                        {A(u"a@ailleurs.fr", u"Al")}),
        c.Destinataires({A(u"b@dehors.fr")}, {}, {A(u"c@dehors.fr")}),
        // The display name is not the address.
        c.Destinataires({A(u"d@dehors.fr", u"d@velmont.example")}),
    });
    EXPECT_FALSE(gardien->AutoriserEnvoi());
    // Three mails lead to a single question. The assertion stops the test here if none was
    // recorded, before the first one is read.
    ASSERT_EQ(gardien->Questions.size(), 1u);
    EXPECT_EQ(gardien->Questions[0], (std::vector<String>{u"\"Al\" <a@ailleurs.fr>",
                                                          u"\"d@velmont.example\" <d@dehors.fr>",
                                                          u"b@dehors.fr", u"c@dehors.fr"}));

    RefPtr<TProtectionEssai> accord(Creer<TProtectionEssai>(true));
    accord->SetCourriers({c.Destinataires({A(u"b@dehors.fr")})});
    EXPECT_TRUE(accord->AutoriserEnvoi());
    accord->SetCourriers({c.Destinataires({A(u"moi@Velmont.example")})});
    EXPECT_TRUE(accord->AutoriserEnvoi());
    // Still 1 after two batches: the second holds only an inside address, so it is allowed without
    // asking.
    EXPECT_EQ(accord->Questions.size(), 1u);
}

TEST(ProtectionEnvoi, LaFabriqueNeGardeQueLesExpediteursDesDomaines) {
    TCourriersEssai c;
    RefPtr<TInstanciateurProtectionEnvoi> fabrique(Creer<TInstanciateurProtectionEnvoi>());
    auto parametres = [](const char16_t* ANom, const char16_t* AAdresse) {
        TypeParametresSmtp p;
        TypeInfoExpediteurSmtp info;
        info.NomEtAdresse = {ANom, AAdresse};
        p.ComptesExpediteur.AjouterInfoExpediteur(info);
        return p;
    };
    RefPtr<IProtectionEnvoi> gardien;
    // The domain stands in the display name here, and only the address counts, so no guard is
    // made.
    fabrique->CreerProtectionEnvoi(gardien, parametres(u"@velmont.example", u"x@dehors.fr"));
    EXPECT_FALSE(gardien);

    fabrique->CreerProtectionEnvoi(gardien, parametres(u"", u"Support@VELMONT.EXAMPLE"));
    ASSERT_TRUE(gardien);
    gardien->SetCourriers({c.Destinataires({A(u"a@velmont.example"), A(u"b@dehors.fr")})});
    EXPECT_FALSE(gardien->AutoriserEnvoi());

    // The factory's domains are its setting.
    RefPtr<TInstanciateurProtectionEnvoi> autre(
        Creer<TInstanciateurProtectionEnvoi>(std::vector<String>{u"@ecole.fr"}));
    // The list given to the constructor takes the place of the default one, so an address at
    // velmont.example is now an outside recipient.
    autre->CreerProtectionEnvoi(gardien, parametres(u"", u"x@ecole.fr"));
    ASSERT_TRUE(gardien);
    gardien->SetCourriers({c.Destinataires({A(u"a@velmont.example")})});
    EXPECT_FALSE(gardien->AutoriserEnvoi());
    // The reference still holds the previous guard. The factory must clear it when it makes none,
    // or the caller would go on using a guard meant for another sender.
    autre->CreerProtectionEnvoi(gardien, parametres(u"", u"x@velmont.example"));
    EXPECT_FALSE(gardien);
}

}  // namespace
}  // namespace vx
