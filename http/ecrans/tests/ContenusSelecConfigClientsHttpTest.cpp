// The contents of the configuration dialog's selection windows, asked as
// their list asks them, on a sessions object of the test's own: rows,
// greyed rows, refused deletions, in-place entries (the typed text given
// by the test) and what a validation applies; the proposals' texts.

#include <gtest/gtest.h>

#include <deque>

#include "console/tests/DialoguesEssai.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"
#include "http/ecrans/ContenusSelecConfigClientsHttp.h"
#include "http/tests/TestConfigClientsHttpEssai.h"

namespace vx::tests {
namespace {

std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

// A content whose in-place entries answer the texts the test queued
// (nothing queued: a cancelled entry).
template <class C>
class TSaisiesDonnees : public C {
public:
    using C::C;
    std::deque<String> Saisies;
    std::vector<String> Initiaux;

protected:
    bool SaisirTexte(TListeSelec*, std::int32_t, String& ATexte) override {
        Initiaux.push_back(ATexte);
        if (Saisies.empty()) return false;
        ATexte = Trim(Saisies.front());
        Saisies.pop_front();
        return !ATexte.empty();
    }
};

class ContenusSelecConfigHttp : public TestDialogues {
protected:
    ISessionsClientsHttp& S() { return FEnv.Sessions(); }
    RefPtr<IConfigClientsHttp> Config() { return RefPtr<IConfigClientsHttp>(&FEnv.Sessions()); }
    template <class C>
    std::vector<String> Lignes(C& AContenu, TLignesSelec& AChoix) {
        TLignesSelec autres;
        std::int32_t n = -1;
        EXPECT_FALSE(AContenu.Remplir(nullptr, AChoix, autres, n, false));
        std::vector<String> r;
        for (std::int32_t i = 0; i < n; ++i) r.push_back(AContenu.GetTexteCellule(nullptr, 0, i));
        return r;
    }

    TSessionsTestConfigEssai<> FEnv;
};

TEST_F(ContenusSelecConfigHttp, ProxiesPremiereLigneSansProxyEtChoixCourant) {
    ASSERT_TRUE(S().AjouterProxyConnu(u"b:2"));
    ASSERT_TRUE(S().SetProxyHttpsVelmont(u"a:1"));
    RefPtr<TContenuSelecProxy> c(Creer<TContenuSelecProxy>(Config(), nullptr, true));
    TLignesSelec choix;
    EXPECT_EQ(Lignes(*c, choix), (std::vector<String>{u"(pas de serveur proxy)", u"a:1", u"b:2"}));
    EXPECT_EQ(choix, (TLignesSelec{1}));
    // The first row is greyed and cannot be deleted; two rows never can.
    EXPECT_TRUE(c->EstEnLectureSeule(nullptr, 0, 0));
    EXPECT_FALSE(c->EstEnLectureSeule(nullptr, 0, 2));
    String libelle;
    EXPECT_FALSE(c->AutoriserSuppression(nullptr, {0}, libelle));
    EXPECT_FALSE(c->AutoriserSuppression(nullptr, {1, 2}, libelle));
    EXPECT_TRUE(c->AutoriserSuppression(nullptr, {2}, libelle));
    EXPECT_EQ(libelle, u"b:2");
    // Choosing the first row empties that protocol's own proxy only.
    ASSERT_TRUE(S().SetProxyHttpVelmont(u"b:2"));
    EXPECT_TRUE(c->Valider(nullptr, {0}, {}));
    EXPECT_EQ(S().GetProxyHttpsVelmont(), u"");
    EXPECT_EQ(S().GetProxyHttpVelmont(), u"b:2");
}

TEST_F(ContenusSelecConfigHttp, RenommerLeProxyCourantLeGardeChoisi) {
    ASSERT_TRUE(S().SetProxyHttpVelmont(u"a:1"));
    RefPtr<TSaisiesDonnees<TContenuSelecProxy>> c(
        Creer<TSaisiesDonnees<TContenuSelecProxy>>(Config(), nullptr, false));
    TLignesSelec choix;
    Lignes(*c, choix);
    c->Saisies = {u"  z:9 "};
    std::int32_t ligne = 1;
    ASSERT_TRUE(c->Editer(nullptr, cEditSelecLigne, 0, ligne));
    EXPECT_EQ(c->Initiaux, (std::vector<String>{u"a:1"}));
    EXPECT_EQ(Lignes(*c, choix), (std::vector<String>{u"(pas de serveur proxy)", u"z:9"}));
    EXPECT_EQ(choix, (TLignesSelec{1}));
    // The first row is never edited, and a cancelled entry changes nothing.
    ligne = 0;
    EXPECT_FALSE(c->Editer(nullptr, cEditSelecLigne, 0, ligne));
    ligne = -1;
    EXPECT_FALSE(c->Editer(nullptr, cEditSelecNouveau, 0, ligne));
    EXPECT_EQ(S().GetTabProxiesConnus(), (TypeListeNoms{u"z:9"}));
}

TEST_F(ContenusSelecConfigHttp, UnProxyAvecBarreRefuseParLeThread) {
    RefPtr<TSaisiesDonnees<TContenuSelecProxy>> c(
        Creer<TSaisiesDonnees<TContenuSelecProxy>>(Config(), nullptr, false));
    TLignesSelec choix;
    Lignes(*c, choix);
    c->Saisies = {u"a/b"};
    std::int32_t ligne = -1;
    EXPECT_ANY_THROW(c->Editer(nullptr, cEditSelecNouveau, 0, ligne));
    EXPECT_TRUE(S().GetTabProxiesConnus().empty());
}

TEST_F(ContenusSelecConfigHttp, UrlMalFormeeRefuseeAvecSonMessage) {
    RefPtr<TSaisiesDonnees<TContenuSelecUrlConfig>> c(
        Creer<TSaisiesDonnees<TContenuSelecUrlConfig>>(Config(), nullptr));
    TLignesSelec choix;
    Lignes(*c, choix);
    c->Saisies = {u"abc", u"http://h/p.pac"};
    std::int32_t ligne = -1;
    EXPECT_FALSE(c->Editer(nullptr, cEditSelecNouveau, 0, ligne));
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"\"abc\" n'est pas une adresse bien formée."}));
    EXPECT_TRUE(S().GetTabUrlConfigProxiesConnues().empty());
    EXPECT_TRUE(c->Editer(nullptr, cEditSelecNouveau, 0, ligne));
    EXPECT_EQ(Lignes(*c, choix), (std::vector<String>{u"http://h/p.pac"}));
    EXPECT_EQ(choix, (TLignesSelec{0}));
    String libelle;
    EXPECT_FALSE(c->AutoriserSuppression(nullptr, {0, 0}, libelle));
    EXPECT_TRUE(c->Valider(nullptr, choix, {}));
    EXPECT_EQ(S().GetUrlConfigProxies(), u"http://h/p.pac");
}

TEST_F(ContenusSelecConfigHttp, ExceptionsCocheesEtValidationSansCoche) {
    ASSERT_TRUE(S().AjouterExceptionProxiesConnue(u"hote.b"));
    ASSERT_TRUE(S().SetTabExceptionsProxiesVelmont({u"HOTE.A"}));
    RefPtr<TContenuSelecException> c(Creer<TContenuSelecException>(Config()));
    TLignesSelec coches;
    const std::vector<String> lignes = Lignes(*c, coches);
    // The known ones (the seeded loopback names among them), the own one
    // alone ticked whatever its case.
    const auto ligneDe = [&](const char16_t* ANom) {
        for (std::size_t i = 0; i < lignes.size(); ++i)
            if (CompareText(lignes[i], ANom) == 0) return static_cast<std::int32_t>(i);
        return -1;
    };
    const std::int32_t a = ligneDe(u"hote.a"), b = ligneDe(u"hote.b");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(coches, (TLignesSelec{a}));
    // The ticks in row order, whatever order the list gave them.
    EXPECT_TRUE(c->Valider(nullptr, {b, a}, {}));
    EXPECT_EQ(S().GetTabExceptionsProxiesVelmont(),
              (TypeListeNoms{lignes[static_cast<std::size_t>(std::min(a, b))],
                             lignes[static_cast<std::size_t>(std::max(a, b))]}));
    EXPECT_TRUE(c->Valider(nullptr, {}, {}));
    EXPECT_TRUE(S().GetTabExceptionsProxiesVelmont().empty());
}

TEST(TextesPropositionsConfigHttp, SelonLeGenre) {
    TypePropositionModifConfigClientsHttp velmont;
    velmont.GenreConfigProxy = gcpConfigVelmont;
    velmont.ProxyHttpVelmont = u"p:1";
    TypePropositionModifConfigClientsHttp avecExceptions = velmont;
    avecExceptions.ProxyHttpsVelmont = u"q:2";
    avecExceptions.TabExceptionsProxiesVelmont = {u"a", u"b"};
    TypePropositionModifConfigClientsHttp url;
    url.GenreConfigProxy = gcpUrlConfig;
    url.UrlConfigProxies = u"http://h/p.pac";
    TypePropositionModifConfigClientsHttp systeme, wpad;
    wpad.GenreConfigProxy = gcpWpad;
    const struct {
        TypePropositionModifConfigClientsHttp P;
        const char* Texte;
    } cas[] = {
        {systeme, "<b>Utiliser les paramètres de proxy par défaut du système</b>"},
        {velmont,
         "<b>Utiliser des paramètres personnalisés</b><br/><table><tr><td>Pour les connexions "
         "HTTP :</td><td>p:1</td></tr><tr><td>Pour les connexions HTTPS :</td><td>(pas de "
         "serveur proxy)</td></tr><tr><td>Serveurs en accès direct :</td><td>(aucun "
         "serveur)</td></tr></table>"},
        {avecExceptions,
         "<b>Utiliser des paramètres personnalisés</b><br/><table><tr><td>Pour les connexions "
         "HTTP :</td><td>p:1</td></tr><tr><td>Pour les connexions HTTPS :</td><td>q:2</td></tr>"
         "<tr><td>Serveurs en accès direct :</td><td>a, b</td></tr></table>"},
        {url,
         "<b>Utiliser une adresse de configuration automatique (peut être lent)</b><br/>"
         "http://h/p.pac"},
        {wpad,
         "<b>Détecter automatiquement les paramètres (Protocole WPAD, peut être très "
         "lent)</b>"},
    };
    for (const auto& c : cas) EXPECT_EQ(U8(TexteProposition(c.P)), c.Texte);
}

}  // namespace
}  // namespace vx::tests
