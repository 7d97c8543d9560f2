// Account securing: the steps still to do, the device's values and the
// reconnection token of a connection source.

#include <gtest/gtest.h>

#include "users/securite/SecurisationCompte.h"

namespace vx {
namespace {

TypeMotDePasseChiffre Mdp(StringView ATexte) {
    return TypeMotDePasseChiffre::Create(ATexte);
}

TEST(SecurisationCompte, LesEtapesAFaire) {
    TypeInfosSecurisationCompte infos;
    // A default value has no step to do.
    EXPECT_FALSE(AuMoinsUneActionEstNecessaire(infos));
    EXPECT_FALSE(ActionAFaire(infos, AIHMSC_ChoixStrategie));

    // Two steps are set, and the ones left out are asked for as well, so an answer of true for
    // everything would fail.
    infos.FActions = {AIHMSC_ChoixStrategie, AIHMSC_SaisieSourcePourNotifSeulement};
    EXPECT_TRUE(AuMoinsUneActionEstNecessaire(infos));
    EXPECT_TRUE(ActionAFaire(infos, AIHMSC_ChoixStrategie));
    EXPECT_TRUE(ActionAFaire(infos, AIHMSC_SaisieSourcePourNotifSeulement));
    EXPECT_FALSE(ActionAFaire(infos, AIHMSC_PersonnalisationMotDePasse));
    EXPECT_FALSE(ActionAFaire(infos, AIHMSC_ReinitCodePINetSource));
}

TEST(SecurisationCompte, UnOrdinalHorsDeLOctetNeRepondJamais) {
    // A set from a newer peer may carry steps this side does not name.
    TypeInfosSecurisationCompte infos;
    // Every bit of the octet is on. Ordinal 7 is its last bit; 8 and 200 lie beyond it and must
    // answer false without reading past the octet.
    infos.FActions.Octets()[0] = 0xFF;
    EXPECT_TRUE(ActionAFaire(infos, static_cast<TypeActionIHMSecurisationCompte>(7)));
    EXPECT_FALSE(ActionAFaire(infos, static_cast<TypeActionIHMSecurisationCompte>(8)));
    EXPECT_FALSE(ActionAFaire(infos, static_cast<TypeActionIHMSecurisationCompte>(200)));
    // Bit 7 alone: having something to do is judged on the whole octet, including a step without a
    // name here.
    infos.FActions.Octets()[0] = 0x80;
    EXPECT_TRUE(AuMoinsUneActionEstNecessaire(infos));
}

TEST(SecurisationCompte, LesValeursDuSystemeRestentChiffrees) {
    TypeInfosSecurisationCompte infos;
    // Arbitrary octets that are compared as they stand and not deciphered.
    infos.FLibelleSaisi = {{1, 2, 3}, 0};
    AffecterValeursSystemes(infos, GSC_Navigateur, Mdp(u"id-poste"), Mdp(u"Poste du bureau"));
    EXPECT_EQ(infos.FGenreSourceConnexion, GSC_Navigateur);
    // The field holds an enciphered value; it has to be put back into a password type before its
    // text can be read.
    EXPECT_EQ(TypeMotDePasseChiffre(infos.FIdentifiantSysteme).EnClair(), u"id-poste");
    EXPECT_EQ(TypeMotDePasseChiffre(infos.FLibelleSysteme).EnClair(), u"Poste du bureau");
    // What the user typed is not the system's.
    EXPECT_EQ(infos.FLibelleSaisi.FValeurChiffree, (Octets{1, 2, 3}));
}

TEST(IdentifiantsSourceConnexion, CreateNeGardeAucunJeton) {
    const TypeIdentifiantsSourceConnexion s = TypeIdentifiantsSourceConnexion::Create(
        GSC_ApplicationMobile, Mdp(u"nouvel-id"), {Mdp(u"ancien-1"), Mdp(u"ancien-2")},
        Mdp(u"Téléphone"));
    EXPECT_EQ(s.FGenreSourceConnexion, GSC_ApplicationMobile);
    EXPECT_EQ(s.FIdentifiantSysteme.EnClair(), u"nouvel-id");
    // Fatal, because the next line reads the second element. The former identifiers keep the order
    // they were given in.
    ASSERT_EQ(s.FAnciensIdentifiantsSysteme.size(), 2u);
    EXPECT_EQ(s.FAnciensIdentifiantsSysteme[1].EnClair(), u"ancien-2");
    EXPECT_EQ(s.FLibelleSysteme.EnClair(), u"Téléphone");
    // Create takes no token, so it is empty until AffecterJetonReconnexionDoubleAuth gives one.
    EXPECT_EQ(s.FJetonReconnexionDoubleAuth.EnClair(), u"");
}

TEST(IdentifiantsSourceConnexion, SupprimerLeJetonLeRendVide) {
    TypeIdentifiantsSourceConnexion s =
        TypeIdentifiantsSourceConnexion::Create(GSC_ClientLourd, Mdp(u"id"), {}, Mdp(u"Poste"));
    s.AffecterJetonReconnexionDoubleAuth(Mdp(u"jeton-secret"));
    EXPECT_EQ(s.FJetonReconnexionDoubleAuth.EnClair(), u"jeton-secret");
    s.SupprimerJetonReconnexionDoubleAuth();
    EXPECT_EQ(s.FJetonReconnexionDoubleAuth.EnClair(), u"");
    // Removing the token leaves the identifier of the source in place.
    EXPECT_EQ(s.FIdentifiantSysteme.EnClair(), u"id");
}

}  // namespace
}  // namespace vx
