// The sending-method manager, the standard converter and the SMTP method's
// bridge from the engine's reports to the send's result.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/text/Utf.h"
#include "mail/html/CourrierHtml.h"
#include "mail/methodes/ImplGestionnaireMethodeEnvoiEMail.h"
#include "mail/methodes/ImplMethodeEnvoiEMailSmtp.h"
#include "mail/tests/EnvoiEssai.h"

namespace vx {
namespace {

class TConstructeurEssai : public TConstructeurMethodeEnvoiEMail {
public:
    explicit TConstructeurEssai(bool AGere) : FGere(AGere) {}
    bool GereParametres(const TypeParametresSmtp&) override {
        ++Questions;
        return FGere;
    }
    void CreerMethode(RefPtr<IMethodeEnvoiEMail>& AMethode, const TypeParametresSmtp&) override {
        AMethode = Methode;
    }
    RefPtr<IMethodeEnvoiEMail> Methode{Creer<tests::TMethodeEnregistreuse>()};
    int Questions = 0;

private:
    bool FGere;
};

class TInstanciateurProtectionEssai
    : public Implements<TObjetInterfacable, IInstanciateurProtectionEnvoi> {
public:
    void CreerProtectionEnvoi(RefPtr<IProtectionEnvoi>& AProtection,
                              const TypeParametresSmtp&) override {
        AProtection = nullptr;
        ++Appels;
    }
    int Appels = 0;
};

TEST(GestionnaireMethodeEnvoiEMail, LePremierConstructeurQuiGereLesParametresLEmporte) {
    RefPtr<TInstanciateurProtectionEssai> protection(Creer<TInstanciateurProtectionEssai>());
    RefPtr<TGestionnaireMethodeEnvoiEMail> g(Creer<TGestionnaireMethodeEnvoiEMail>(
        Creer<TInstanciateurConvertisseurStandard>(), protection));
    RefPtr<TConstructeurEssai> non(Creer<TConstructeurEssai>(false));
    RefPtr<TConstructeurEssai> premier(Creer<TConstructeurEssai>(true));
    RefPtr<TConstructeurEssai> second(Creer<TConstructeurEssai>(true));
    const TypeParametresSmtp parametres;

    RefPtr<IMethodeEnvoiEMail> methode;
    g->GetMethodeEnvoiEMail(methode, parametres);
    EXPECT_FALSE(methode) << "no builder registered";

    for (const auto& c : {non, premier, second}) g->AjouterConstructeur(c);
    g->GetMethodeEnvoiEMail(methode, parametres);
    EXPECT_EQ(methode.get(), premier->Methode.get());
    EXPECT_EQ(non->Questions, 1);
    EXPECT_EQ(second->Questions, 0);

    RefPtr<IConvertisseurEMail> convertisseur;
    g->GetConvertisseurEMail(convertisseur, parametres);
    EXPECT_TRUE(dynamic_cast<TConvertisseurEMail*>(convertisseur.get()));
    RefPtr<IProtectionEnvoi> gardien;
    g->GetProtectionEnvoi(gardien, parametres);
    EXPECT_EQ(protection->Appels, 1);

    // Without a guard factory there is never a guard.
    RefPtr<TGestionnaireMethodeEnvoiEMail> sans(Creer<TGestionnaireMethodeEnvoiEMail>(
        Creer<TInstanciateurConvertisseurStandard>(), nullptr));
    sans->GetProtectionEnvoi(gardien, parametres);
    EXPECT_FALSE(gardien);
}

TypeParametresSmtp Parametres(const char16_t* ANom, const char16_t* AAdresse) {
    TypeParametresSmtp p;
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {ANom, AAdresse};
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    return p;
}

std::vector<std::unique_ptr<TCourrierHtml>> Courriers(int ANombre) {
    std::vector<std::unique_ptr<TCourrierHtml>> r;
    for (int i = 0; i < ANombre; ++i) {
        auto c = std::make_unique<TCourrierHtml>(u"Sep" + Utf8VersUtf16(std::to_string(i)));
        c->SetIdentifiant(u"id" + Utf8VersUtf16(std::to_string(i)) + u"@pc");
        c->AjouterDestinataireDeGenre({u"", u"dest" + Utf8VersUtf16(std::to_string(i)) + u"@x.fr"},
                                      gdeDirect);
        c->SetObjet(u"Objet");
        c->SetContenuHtml(u"<html><body>Bonjour</body></html>");
        r.push_back(std::move(c));
    }
    return r;
}

TCourriersHtml Liste(const std::vector<std::unique_ptr<TCourrierHtml>>& ACourriers) {
    TCourriersHtml r;
    for (const auto& c : ACourriers) r.push_back(c.get());
    return r;
}

// The value of a header line of a mail's text.
std::string Entete(const TypeCourrierSmtp& ACourrier, const std::string& ANom) {
    const std::string texte = Utf16VersUtf8(ACourrier.Donnees);
    const std::size_t p = texte.find("\r\n" + ANom + ": ");
    if (p == std::string::npos) return "(absent)";
    const std::size_t debut = p + ANom.size() + 4;
    return texte.substr(debut, texte.find("\r\n", debut) - debut);
}

TEST(ConvertisseurEMail, UnEnregistrementParCourrierAvecUneSeuleDate) {
    const auto courriers = Courriers(3);
    RefPtr<IConvertisseurEMail> c(Creer<TConvertisseurEMail>(Parametres(u"Anne", u"anne@x.fr")));
    const TypeCourriersSmtp r = c->ConvertirCourriers(Liste(courriers), {}, false);
    ASSERT_EQ(r.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].Identifiant, courriers[i]->Identifiant());
        EXPECT_EQ(r[i].Destinataires[gdeDirect], courriers[i]->Destinataires()[gdeDirect]);
        EXPECT_EQ(r[i].Expediteur, (TypeNomEtAdresseEMail{u"Anne", u"anne@x.fr"}));
        EXPECT_EQ(Entete(r[i], "Date"), Entete(r[0], "Date"));
        EXPECT_NE(Entete(r[i], "Date"), "(absent)");
        EXPECT_FALSE(r[i].CopieConservation);
        EXPECT_TRUE(r[i].ComplErreur.empty());
        // Its MIME children are gone at once.
        EXPECT_EQ(courriers[i]->NombreSections(), 0u);
    }
}

TEST(ConvertisseurEMail, UneIdentiteImposeeParLaMethode) {
    const auto courriers = Courriers(1);
    RefPtr<IConvertisseurEMail> c(Creer<TConvertisseurEMail>(Parametres(u"Anne", u"anne@x.fr")));
    const TypeCourriersSmtp r =
        c->ConvertirCourriers(Liste(courriers), {u"Méthode", u"serveur@x.fr"}, false);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Expediteur.Adresse, u"serveur@x.fr");
    EXPECT_EQ(r[0].Expediteur.Nom, u"Anne via Méthode");
    EXPECT_NE(Entete(r[0], "From").find("serveur@x.fr"), std::string::npos);
    EXPECT_NE(Entete(r[0], "Reply-To").find("anne@x.fr"), std::string::npos);

    // A method's identity without a name keeps the sender's name.
    const auto autres = Courriers(1);
    const TypeCourriersSmtp s = c->ConvertirCourriers(Liste(autres), {u"", u"serveur@x.fr"}, false);
    EXPECT_EQ(s[0].Expediteur, (TypeNomEtAdresseEMail{u"Anne", u"serveur@x.fr"}));
}

TEST(ConvertisseurEMail, UneCopieParCourrierQuandLIdentiteEnConserveUne) {
    const struct {
        bool Conserver;
        const char16_t* Adresses;
        bool Inhiber;
        std::vector<String> Copies;  // envelope recipients of each copy; empty: no copy
    } cas[] = {
        {true, u"copies@x.fr", false, {u"copies@x.fr"}},
        {true, u"c1@x.fr; c2@x.fr", false, {u"c1@x.fr", u"c2@x.fr"}},
        {true, u"copies@x.fr", true, {}},
        {true, u"pas une adresse", false, {}},
        {true, u"", false, {}},
        {false, u"copies@x.fr", false, {}},
    };
    for (const auto& k : cas) {
        TypeParametresSmtp p = Parametres(u"Anne", u"anne@x.fr");
        TypeInfoExpediteurSmtp info = p.GetInfoExpediteur();
        info.ConserverUneCopie = k.Conserver;
        info.AdresseDesCopies = k.Adresses;
        p.ComptesExpediteur.AjouterInfoExpediteur(info);
        const auto courriers = Courriers(2);
        RefPtr<IConvertisseurEMail> c(Creer<TConvertisseurEMail>(p));
        const TypeCourriersSmtp r = c->ConvertirCourriers(Liste(courriers), {}, k.Inhiber);
        SCOPED_TRACE(Utf16VersUtf8(k.Adresses));
        if (k.Copies.empty()) {
            ASSERT_EQ(r.size(), 2u);
            EXPECT_FALSE(r[0].CopieConservation || r[1].CopieConservation);
            continue;
        }
        ASSERT_EQ(r.size(), 4u);
        for (int i = 0; i < 2; ++i) {
            const TypeCourrierSmtp& original = r[2 * i];
            const TypeCourrierSmtp& copie = r[2 * i + 1];
            EXPECT_FALSE(original.CopieConservation);
            EXPECT_TRUE(copie.CopieConservation);
            EXPECT_EQ(copie.AdressesDestinataires(), k.Copies);
            EXPECT_EQ(copie.Donnees, original.Donnees);
            // The copies' addresses never show in the headers.
            EXPECT_EQ(Utf16VersUtf8(original.Donnees).find(Utf16VersUtf8(k.Copies[0])),
                      std::string::npos);
        }
    }
}

std::vector<String> MessagesDetail(const RefPtr<IResultat>& AResultat) {
    std::vector<String> r;
    for (const RefPtr<IResultat>& x : AResultat->GetResultats()) r.push_back(x->GetMessage());
    return r;
}

// A SMTP method whose exchange is played by the test on the engine's
// callback.
class TMethodeSmtpJouee : public TMethodeSmtp {
public:
    using TMethodeSmtp::TMethodeSmtp;
    std::function<void(ICallBackClientSmtp&)> Jeu;
    bool AvecTraces = false;

protected:
    void EnvoyerParSmtp(const RefPtr<ICallBackClientSmtp>& ACallBack, bool AAvecTraces) override {
        AvecTraces = AAvecTraces;
        Jeu(*ACallBack);
    }
};

TypeCourrierSmtp Smtp(const char16_t* AId, const char16_t* ADestinataire,
                      const char16_t* AComplErreur = u"") {
    TypeDestinatairesEMail d;
    d[gdeDirect].push_back({u"Zoé", ADestinataire});
    return TypeCourrierSmtp::Create(AId, {u"", u"de@x.fr"}, d, u"o", false, u"texte", AComplErreur);
}

TEST(MethodeSmtp, LesRapportsDuMoteurRemplissentLeResultat) {
    TCustomTraceur traceur(u"");
    std::vector<String> traces;
    traceur.SetOnTraceChangeEvent(
        [&](TCustomTraceur&, const String& ALigne) { traces.push_back(ALigne); });
    RefPtr<TMethodeSmtpJouee> m(Creer<TMethodeSmtpJouee>(Parametres(u"", u"de@x.fr")));
    m->SetTraceur(&traceur);
    std::vector<int> lots;
    m->Jeu = [&](ICallBackClientSmtp& ARappel) {
        TypeCourriersSmtp c;
        ARappel.RecupererCourriers(c);
        lots.push_back(static_cast<int>(c.size()));
        ARappel.RecupererCourriers(c);
        lots.push_back(static_cast<int>(c.size()));
        ARappel.TraiterSuccesCourrierEnvoye(Smtp(u"1", u"a@x.fr"));
        ARappel.TraiterEchecCourrierEnvoye(u"550 inconnu", Smtp(u"2", u"b@x.fr", u" (b)"));
        ARappel.TraiterEchecCourrierEnvoye(u"", Smtp(u"3", u"c@x.fr", u" (c)"));
        ARappel.TraiterErreur(u"coupure");
    };
    RefPtr<tests::TCallbackEnregistreur> fin(Creer<tests::TCallbackEnregistreur>());
    RefPtr<IResultat> r = m->Envoyer({Smtp(u"1", u"a@x.fr"), Smtp(u"2", u"b@x.fr")}, fin, false);

    EXPECT_EQ(lots, (std::vector<int>{2, 0})) << "one batch per send";
    EXPECT_TRUE(m->AvecTraces);
    RefPtr<IResultatEnvoiCourriersHtml> resultat = Supports<IResultatEnvoiCourriersHtml>(r);
    ASSERT_TRUE(resultat) << "the result does not answer its interface";
    EXPECT_EQ(resultat->GetNombreSucces(), 1);
    EXPECT_EQ(resultat->GetNombreEchecs(), 2);
    // The refusal carries the mail's complement; the abandoned mail adds no error.
    EXPECT_EQ(MessagesDetail(r), (std::vector<String>{u"550 inconnu (b)", u"coupure"}));
    EXPECT_EQ(resultat->GetDestinatairesEnEchec().Items(),
              (std::vector<String>{u"\"Zoé\" <b@x.fr>", u"\"Zoé\" <c@x.fr>"}));
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find(u"550 inconnu (b)"), String::npos);
    EXPECT_NE(traces[1].find(u"coupure"), String::npos);
    ASSERT_EQ(fin->Resultats.size(), 1u);
    EXPECT_EQ(fin->Resultats[0].get(), r.get());
}

TEST(MethodeSmtp, LesCopiesNeSontAnnonceesQueSiLesCourriersEnPortent) {
    TypeParametresSmtp p = Parametres(u"", u"de@x.fr");
    TypeInfoExpediteurSmtp info = p.GetInfoExpediteur();
    info.ConserverUneCopie = true;
    info.AdresseDesCopies = u"copies@x.fr";
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    for (const bool avecCopie : {false, true}) {
        RefPtr<TMethodeSmtpJouee> m(Creer<TMethodeSmtpJouee>(p));
        m->Jeu = [](ICallBackClientSmtp& ARappel) {
            TypeCourriersSmtp c;
            ARappel.RecupererCourriers(c);
            for (const TypeCourrierSmtp& x : c) ARappel.TraiterSuccesCourrierEnvoye(x);
        };
        TypeCourriersSmtp courriers = {Smtp(u"1", u"a@x.fr"), Smtp(u"1", u"copies@x.fr")};
        courriers[1].CopieConservation = avecCopie;
        RefPtr<IResultat> r = m->Envoyer(courriers, nullptr, false);
        EXPECT_FALSE(m->AvecTraces) << "traces asked for without a tracer";
        EXPECT_EQ(r->GetMessage().find(u"(dont 1 copie pour conservation)") != String::npos,
                  avecCopie);
    }
}

}  // namespace
}  // namespace vx
