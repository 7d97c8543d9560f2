// The message exchange frame (offscreen): the commands it offers, the mail
// sent once and the button left disabled whatever the result, the copy
// button of the message, the reset PIN code's box and its captures.

#include <gtest/gtest.h>

#include <QImage>

#include "application/identite/InformationApplication.h"
#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/text/Utf.h"
#include "mail/tests/EnvoiEssai.h"
#include "printing/echange/FrameEchangeMessage.h"
#include "printing/tests/OutilsImpression.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

class TAfficheurNote : public Implements<TObjetInterfacable, IAfficheurBoitesMessages> {
public:
    std::int32_t Afficher(const String& ATitre, const String& ATexte, std::uint32_t,
                          const TypeNomsBoutons&) override {
        Boites.emplace_back(Utf16VersUtf8(ATitre), Utf16VersUtf8(ATexte));
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> Boites;
};

// Every answer set by the test, an application to send in the name of.
class TGestionFrame : public Implements<TObjetInterfacable, IGestionEchangeMessage> {
public:
    RefPtr<IInformationApplication> GetInformationApplication() override {
        return RefPtr<IInformationApplication>(
            Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{},
                                           TypePlateforme::win64, FRANCE, 0));
    }
    typeInfoDestinataireEchange GetDestinataire() override { return Destinataire; }
    TypeParametresSmtp GetParametresSmtp() override { return {}; }
    bool EnvoiMailPossible() override { return true; }
    bool EnvoiSMSPossible() override { return true; }
    String GetNomDocumentImprime() override { return u"PIN"; }

    typeInfoDestinataireEchange Destinataire;
};

class FrameEchangeMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        FAncien =
            DefinirAfficheurBoitesMessages(RefPtr<IAfficheurBoitesMessages>(FAfficheur.get()));
        FGestion->Destinataire.Nom = u"Dupont";
        FGestion->Destinataire.AccepteMail = true;
        FGestion->Destinataire.AccepteSMS = true;
        FGestion->Destinataire.AdresseMail = u"eric.dupont@ecole.fr";
    }
    void TearDown() override { DefinirAfficheurBoitesMessages(FAncien); }

    std::unique_ptr<TFrameEchangeMessage> Frame(const TEchangeMessageStringArray& ATextes,
                                                TypeObtentionParametresEmail AObtention = {}) {
        return std::make_unique<TFrameEchangeMessage>(
            nullptr, u"Titre du message", u"<p>Votre code</p>",
            RefPtr<IGestionEchangeMessage>(FGestion.get()), ATextes, std::move(AObtention));
    }

    RefPtr<TAfficheurNote> FAfficheur{Creer<TAfficheurNote>()};
    RefPtr<IAfficheurBoitesMessages> FAncien;
    RefPtr<TGestionFrame> FGestion{Creer<TGestionFrame>()};
};

TEST_F(FrameEchangeMessageTest, LesCommandesSuiventLesTextesEtLeDestinataire) {
    auto tout = Frame({u"sms", u"mail", u"pdf", u"copie"});
    EXPECT_TRUE(tout->BtnSMS->Visible());
    EXPECT_TRUE(tout->BtnMail->Visible());
    EXPECT_TRUE(tout->BtnImprimer->Visible());
    EXPECT_EQ(Utf16VersUtf8(tout->BtnMail->Caption()), "  Envoyer par e-mail");
    EXPECT_EQ(Utf16VersUtf8(tout->BtnImprimer->Caption()), "  Générer un PDF pour l'imprimer");
    // The frame is as tall as what it shows.
    EXPECT_EQ(tout->Height(),
              tout->HTMLViewerMessage->Height() + 3 * TFrameEchangeMessage::kHauteurBouton);
    FGestion->Destinataire.AdresseMail = u"pas-une-adresse";
    auto sansAdresse = Frame({u"", u"mail", u"", u"copie"});
    EXPECT_FALSE(sansAdresse->BtnSMS->Visible());
    EXPECT_FALSE(sansAdresse->BtnMail->Visible());
    EXPECT_FALSE(sansAdresse->BtnImprimer->Visible());
    EXPECT_EQ(sansAdresse->Height(), sansAdresse->HTMLViewerMessage->Height());
}

TEST_F(FrameEchangeMessageTest, LeMailPartUneFoisEtLeBoutonResteInactif) {
    RefPtr<tests::TMethodeEnregistreuse> methode(Creer<tests::TMethodeEnregistreuse>());
    TypeInfoExpediteurSmtp expediteur;
    expediteur.NomEtAdresse = {u"Admin", u"admin@ecole.fr"};
    RefPtr<tests::TConvertisseurEssai> convertisseur(Creer<tests::TConvertisseurEssai>(expediteur));
    auto frame = Frame({u"", u"<p>lettre</p>", u"", u""}, [&] {
        return TypeParametresEmail{methode, convertisseur, nullptr};
    });
    ASSERT_TRUE(frame->BtnMail->Visible());
    frame->BtnMail->Click();
    ASSERT_EQ(methode->Envois.size(), 1u);
    EXPECT_EQ(methode->Envois[0].Courriers.at(0).Objet, u"Titre du message");
    EXPECT_FALSE(frame->BtnMail->Enabled());
    EXPECT_TRUE(FAfficheur->Boites.empty());
}

TEST_F(FrameEchangeMessageTest, UnEnvoiEchoueEstMontreEtLeBoutonResteInactif) {
    auto frame = Frame({u"", u"<p>lettre</p>", u"", u""},
                       []() -> TypeParametresEmail { throw Exception(u"Serveur injoignable"); });
    frame->BtnMail->Click();
    EXPECT_FALSE(frame->BtnMail->Enabled());
    ASSERT_EQ(FAfficheur->Boites.size(), 1u);
    EXPECT_EQ(FAfficheur->Boites[0].first, "Envoi d'e-mails");
    EXPECT_NE(FAfficheur->Boites[0].second.find("Serveur injoignable"), std::string::npos);
}

TEST_F(FrameEchangeMessageTest, LeBoutonDeCopieDuMessageCopieLeCode) {
    auto frame = Frame({u"", u"", u"", u"4821-93"});
    Clipboard().SetAsText(u"avant");
    THtmlInLine autre(hiInput);
    autre.FName = u"Autre";
    frame->HTMLViewerMessageButtonClick(frame->HTMLViewerMessage, &autre);
    EXPECT_EQ(Utf16VersUtf8(Clipboard().AsText()), "avant");
    // The button of the message itself.
    THtmlInLine* copie = nullptr;
    frame->HTMLViewerMessage->SetHTMLString(TexteEcranCodePIN(u"4821-93"));
    for (THtmlContent* noeud : frame->HTMLViewerMessage->Document().FFlatChildNodes)
        if (auto* i = dynamic_cast<THtmlInLine*>(noeud); i != nullptr && i->FName == u"BtnCopie")
            copie = i;
    ASSERT_NE(copie, nullptr);
    frame->HTMLViewerMessageButtonClick(frame->HTMLViewerMessage, copie);
    EXPECT_EQ(Utf16VersUtf8(Clipboard().AsText()), "4821-93");
}

TEST_F(FrameEchangeMessageTest, LaBoiteDuCodePINSansMagasinNOffreQueLePdf) {
    typeInfoDestinataireEchange d;
    d.Nom = u"Dupont";
    d.AccepteMail = true;
    d.AccepteSMS = true;
    d.AdresseMail = u"eric.dupont@ecole.fr";
    TFrameEchangeMessage* frame = nullptr;
    std::unique_ptr<TVXInformation> boite(
        TFrameEchangeMessage::CreerBoiteCodePIN(nullptr, u"4821", d, nullptr, {}, &frame));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->BtnMail->Visible());
    EXPECT_FALSE(frame->BtnSMS->Visible());
    EXPECT_TRUE(frame->BtnImprimer->Visible());
    EXPECT_EQ(Utf16VersUtf8(frame->Titre()), "Le code PIN a bien été réinitialisé");
}

}  // namespace
}  // namespace vx
