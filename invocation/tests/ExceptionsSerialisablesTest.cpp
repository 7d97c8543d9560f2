// Exceptions that travel in responses: their bytes, the class raised on
// the calling side, the slots only exceptions may fill, their counts.

#include "foundation/text/Utf.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/ExceptionDeconnexionClient.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/tests/OutilsErreurs.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/EIntfCastError.h"

namespace vx::essai {
namespace {

// A service method that fails with an exception of another family.
void MethodeEchouant() {
    throw EConvertError(U8("'x' n'est pas un entier"));
}

Octets ReponseDe(void (*AMethode)()) {
    try {
        AMethode();
    } catch (std::exception& e) {
        return SerialiserExceptionReponse(e);
    }
    return {};
}

TEST(ExceptionsSerialisables, UneExceptionQuiNeVoyagePasArriveRendueSerialisable) {
    const Octets reponse = ReponseDe(&MethodeEchouant);
    EXPECT_EQ(EnHexa(reponse), EnHexa(Chaines({"EEXCEPTIONRENDUESERIALISABLE",
                                               "'x' n'est pas un entier", "EConvertError"})));
    try {
        LeverExceptionReponse(reponse);
        FAIL() << "nothing raised";
    } catch (const EExceptionRendueSerialisable& e) {
        EXPECT_EQ(e.Message(), U8("'x' n'est pas un entier"));
        EXPECT_EQ(e.NomClasseExceptionOrigine(), u"EConvertError");
    }
}

TEST(ExceptionsSerialisables, LesChainesSontCompteesEnOctetsUtf8) {
    EExceptionSerialisable e(U8("Échec"));
    EXPECT_EQ(EnHexa(SerialiserExceptionReponse(e)),
              EnHexa(Chaines({"EEXCEPTIONSERIALISABLE", "Échec"})));
}

TEST(ExceptionsSerialisables, ChaqueClasseEstLeveeAvecSesChamps) {
    {
        EExceptionSerialisableAvecTitre e(u"message", u"titre");
        auto lu = AllerRetour(e);
        auto* titre = dynamic_cast<EExceptionSerialisableAvecTitre*>(lu.get());
        ASSERT_NE(titre, nullptr);
        EXPECT_EQ(titre->Message(), u"message");
        EXPECT_EQ(titre->Titre(), u"titre");
    }
    {
        EExceptionDeconnexionClient e(MDA_AdresseIpBlacklistee);
        const Octets reponse = SerialiserExceptionReponse(e);
        EXPECT_EQ(EnHexa(reponse),
                  EnHexa(Joindre({Chaines({"EEXCEPTIONDECONNEXIONCLIENT", ""}), Hexa("06")})));
        auto lu = DeserialiserExceptionReponse(reponse);
        auto* deconnexion = dynamic_cast<EExceptionDeconnexionClient*>(lu.get());
        ASSERT_NE(deconnexion, nullptr);
        EXPECT_EQ(deconnexion->ModeDeconnexion(), MDA_AdresseIpBlacklistee);
    }
}

TEST(ExceptionsSerialisables, UnResultatLeveArriveAvecTouteSonArborescence) {
    RefPtr<IResultat> racine(Creer<TErreur>(u"A"));
    RefPtr<IResultat> b(Creer<TErreur>(u"B"));
    b->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"C")).get());
    racine->AjouterResultat(b.get());
    Possede<EExceptionSerialisable> exception = racine->CreerException();
    const Octets reponse = SerialiserExceptionReponse(*exception);
    EXPECT_EQ(ClasseLevee(reponse), u"EResultat");
    try {
        LeverExceptionReponse(reponse);
    } catch (EResultat& e) {
        EXPECT_EQ(e.Message(), u"A");
        RefPtr<IExceptionAvecResultat> avecResultat = Supports<IExceptionAvecResultat>(&e);
        ASSERT_TRUE(avecResultat);
        EXPECT_EQ(Messages(avecResultat->GetResultat()->GetTousResultats()),
                  (std::vector<String>{u"B", u"C"}));
    }
    RefPtr<IResultat> annulation(Creer<TErreurAnnulation>(u"Annulé"));
    EXPECT_EQ(ClasseLevee(SerialiserExceptionReponse(*annulation->CreerException())),
              u"EResultatAnnulation");
}

// Every class this layer declares is made by its name and raised as itself.
TEST(ExceptionsSerialisables, ChaqueClasseDeclareeEstRecreeeParSonNom) {
    const struct {
        const char* Nom;
        Octets Champs;  // after the message
        const char16_t* Classe;
    } cas[] = {
        {"EEXCEPTIONSERIALISABLE", {}, u"EExceptionSerialisable"},
        {"EEXCEPTIONSERIALISABLEAVECTITRE", Chaines({"T"}), u"EExceptionSerialisableAvecTitre"},
        {"EEXCEPTIONRENDUESERIALISABLE", Chaines({"C"}), u"EExceptionRendueSerialisable"},
        {"EEXCEPTIONDECONNEXIONCLIENT", Hexa("02"), u"EExceptionDeconnexionClient"},
        {"ERESULTAT", Chaines({"NIL"}), u"EResultat"},
        {"ERESULTATANNULATION", Chaines({"NIL"}), u"EResultatAnnulation"},
        {"EROUTAGEIMPOSSIBLE", {}, u"ERoutageImpossible"},
        {"EROUTAGEIMPOSSIBLESILENCIEUX", {}, u"ERoutageImpossibleSilencieux"},
        {"EINTERRUPTIONATTENTEREPONSE", {}, u"EInterruptionAttenteReponse"},
        {"EEXCEPTIONMAUVAISFORMATINFOROUTAGE", {}, u"EExceptionMauvaisFormatInfoRoutage"},
    };
    DeclarerExceptionsInterlocuteur();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(ClasseLevee(Joindre({Chaines({c.Nom, "M"}), c.Champs})), c.Classe);
    }
}

// A test class registered like any other, that counts what is made of it.
class TObjetEspion : public TObjetSerialisable {
    VX_CLASSE(TObjetEspion, TObjetSerialisable)

public:
    explicit TObjetEspion(bool ALiberer = true) : TObjetSerialisable(ALiberer) { ++Crees; }
    static inline int Crees = 0;
};

TEST(ExceptionsSerialisables, SeulesLesExceptionsDeclareesSontCreeesDepuisUneReponse) {
    TObjetSerialisable::DeclarerMetaInfoClasse<TObjetEspion>();
    const int avant = TObjetEspion::Crees;
    AttendreErreur<EIntfCastError>(
        [] {
            DeserialiserExceptionReponse(Chaines({"TOBJETESPION", "M"}));
        },
        u"Interface non supportée");
    EXPECT_EQ(TObjetEspion::Crees, avant) << "refused only after it was made";
    // A result class is registered too, and is no exception either.
    AttendreErreur<EIntfCastError>(
        [] {
            DeserialiserExceptionReponse(
                Joindre({Chaines({"TERREUR"}), Entier(0), Chaines({"M"})}));
        },
        u"Interface non supportée");
    AttendreErreur<EIntfCastError>([] { DeserialiserExceptionReponse(Chaines({"NIL"})); },
                                   u"Interface non supportée");
    AttendreErreur(
        [] {
            DeserialiserExceptionReponse(Chaines({"EINCONNUE", "M"}));
        },
        U8("Les méta-informations de nom \"EINCONNUE\" sont incomplètes ou manquantes."));
    AttendreErreur([] { DeserialiserExceptionReponse(Chaines({"EEXCEPTIONSERIALISABLE"})); },
                   kErreurLecture);
    // The same bytes with a declared exception class read back.
    EXPECT_EQ(DeserialiserExceptionReponse(Chaines({"EEXCEPTIONSERIALISABLE", "M"}))->Message(),
              u"M");
}

TEST(ExceptionsSerialisables, UneReferenceDInterfaceNeLibereJamaisLException) {
    EExceptionSerialisable levee(u"sur la pile");
    {
        RefPtr<IFSTout> r = Supports<IFSTout>(&levee);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->_AddRef(), 1);
        EXPECT_EQ(r->_Release(), 1);
    }
    EXPECT_EQ(levee.Message(), u"sur la pile");
    void* p = nullptr;
    EXPECT_EQ(levee.QueryInterface(IResultat::IID, &p), E_NOINTERFACE);

    Possede<EExceptionSerialisable> creee(Creer<EExceptionSerialisable>(u"sur le tas"));
    { RefPtr<IAvecMetaInfoClasse> r = Supports<IAvecMetaInfoClasse>(creee.get()); }
    EXPECT_EQ(creee->Message(), u"sur le tas");
}

TEST(ExceptionsSerialisables, UneExceptionLueCommeInterfaceVitAutantQueSaReference) {
    auto lecteur = Lecteur(Chaines({"EEXCEPTIONSERIALISABLEAVECTITRE", "M", "T"}));
    RefPtr<IInterface> lue = lecteur->ReadInterfaceDeClasse(
        &EExceptionSerialisable::ClasseStatique(), TFSTout::Classe());
    ASSERT_TRUE(lue);
    RefPtr<IAvecMetaInfoClasse> meta = Supports<IAvecMetaInfoClasse>(lue);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->GetMetaInfoClasse()->GetNom(), u"EEXCEPTIONSERIALISABLEAVECTITRE");
    // The last reference frees it (the sanitizer build sees a leak or a
    // use after free otherwise).
}

}  // namespace
}  // namespace vx::essai
