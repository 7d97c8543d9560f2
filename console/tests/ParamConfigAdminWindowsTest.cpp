/*
 * Checks that a set of window settings survives being written as one line of text and read back,
 * and that damaged lines are refused with the expected message. A filled-in value is written out,
 * split at its unescaped semicolons, changed in one element or in length, joined again and parsed.
 * The damaged texts are made from the writer's own output, so the element positions used here (1,
 * 3, 11) must follow the order in which it writes the fields.
 */
#include <gtest/gtest.h>

#include "console/serveurhttp/adminwindows/ParamConfigAdminWindows.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Chaine.h"
#include "platform/octets/Utf8.h"

namespace vx {
namespace {

std::string U8(const String& A) {
    return plateforme::Utf16VersUtf8(A);
}

TypeParamConfigAdminWindows Complet() {
    TypeParamConfigAdminWindows p;
    p.ModeSilencieux = true;
    p.Affichages.Inclure(cawServices);
    p.Titre = u"Réserver ; le \\ préfixe";
    p.DossierConfig = u"/var/lib/velmont/reglages";
    p.UrlAReserver = u"http://+:8080/p/";
    p.FiltreReservations = u"/p/";
    p.HotePourLiaisonSni = u"planning.exemple.fr";
    p.ServiceWindows.Action = GASW_Demarrage;
    p.ServiceWindows.NomApplication = u"Serveur";
    p.ServiceWindows.Identifiant = u"VelmontServeur";
    // Each entry strains the nested list differently: a separator, an escape character, and an
    // empty last entry that must not be lost. "a;b" becomes "a\;b" in the list and "a\\\;b" in the
    // whole text.
    p.ServiceWindows.Dependances = {u"HTTP", u"a;b", u"c\\d", u""};
    return p;
}

// The text with element AIndex (from 0) replaced.
String AvecElement(const String& ATexte, std::size_t AIndex, const String& AValeur) {
    // Splitting removes the escapes and joining puts them back, so AValeur is given raw. AIndex
    // must be below the number of elements, as the subscript does not check it.
    auto elements = Chaine::DecouperAvecEchappement(ATexte, u';', u'\\');
    elements[AIndex] = AValeur;
    return Chaine::JoindreAvecEchappement(elements, u';', u'\\');
}

String MessageDe(const String& ATexte) {
    try {
        ParamConfigAdminWindowsDepuisTexte(ATexte);
    } catch (const Exception& e) {
        return e.Message();
    }
    // Reached when nothing was thrown, so a text wrongly accepted shows up as a readable mismatch
    // in the comparison.
    return u"(accepté)";
}

TEST(ParamConfigAdminWindows, LeTexteFaitLAllerRetourAvecSesCaracteresEchappes) {
    const TypeParamConfigAdminWindows p = Complet();
    const String texte = ParamConfigAdminWindowsVersTexte(p);
    EXPECT_EQ(ParamConfigAdminWindowsDepuisTexte(texte), p);
    // Booleans, pages and the action as the elevated copy reads them.
    EXPECT_EQ(U8(texte).rfind("CAW3;-1;0;02;Réserver \\; le \\\\ préfixe;0;", 0), 0u) << U8(texte);
    EXPECT_NE(texte.find(u";GASW_Demarrage;"), String::npos);
    // The dependency "a;b" is escaped inside its list, then the list again.
    EXPECT_NE(texte.find(u"HTTP\\;a\\\\\\;b\\;"), String::npos) << U8(texte);
    // The closing semicolon is what lets the reader notice a text cut short: without it the same
    // text is refused as truncated.
    EXPECT_EQ(texte.back(), u';');

    const TypeParamConfigAdminWindows vide;
    EXPECT_EQ(ParamConfigAdminWindowsDepuisTexte(ParamConfigAdminWindowsVersTexte(vide)), vide);
}

TEST(ParamConfigAdminWindows, LesTextesMalFormesSontRefuses) {
    const String texte = ParamConfigAdminWindowsVersTexte(Complet());
    auto elements = Chaine::DecouperAvecEchappement(texte, u';', u'\\');
    auto avec = [&](std::vector<String> AElements) {
        return Chaine::JoindreAvecEchappement(AElements, u';', u'\\');
    };
    // The reader wants exactly 20 elements, so one fewer and one more are both tried.
    auto moins = elements;
    moins.pop_back();
    auto plus = elements;
    plus.push_back(u"x");
    struct Cas {
        const char* Nom;
        String Texte;
        const char* Message;
    };
    // Pages 04 and FF are well-formed hexadecimal but have bits outside 03, the value for all
    // pages, and are refused for that.
    const Cas cas[] = {
        {"19 éléments", avec(moins), "Paramètre incorrect"},
        {"21 éléments", avec(plus), "Paramètre incorrect"},
        {"autre étiquette", AvecElement(texte, 0, u"CAW2"), "Paramètre incorrect"},
        {"pages 04", AvecElement(texte, 3, u"04"), "Paramètre incorrect"},
        {"pages FF", AvecElement(texte, 3, u"FF"), "Paramètre incorrect"},
        {"sans ; final", texte.substr(0, texte.size() - 1), "Chaîne de caractères tronquée"},
        {"\\ final", texte + u"\\", "Chaîne de caractères tronquée"},
        {"booléen", AvecElement(texte, 1, u"oui"), "'oui' n'est pas une valeur booléenne"},
        {"vide", u"", "Paramètre incorrect"},
    };
    for (const Cas& c : cas) EXPECT_EQ(U8(MessageDe(c.Texte)), c.Message) << c.Nom;
    // Pages that are no hexadecimal number fail as a conversion.
    EXPECT_NE(U8(MessageDe(AvecElement(texte, 3, u"zz"))).find("zz"), std::string::npos);
}

// Reading is looser than writing: several spellings give the same value, so two texts that differ
// may still describe equal settings.
TEST(ParamConfigAdminWindows, LesLecturesToleresDesChamps) {
    const String texte = ParamConfigAdminWindowsVersTexte(Complet());
    for (const Char* pages : {u"3", u"03"})
        EXPECT_EQ(ParamConfigAdminWindowsDepuisTexte(AvecElement(texte, 3, pages)).Affichages,
                  ToutesLesPagesConfigAdminWindows());
    struct Booleen {
        const Char* Texte;
        bool Valeur;
    };
    // Numbers other than 0 count as true, here -1 and 7, although the writer puts -1; the words
    // are read too.
    for (const Booleen& b :
         {Booleen{u"0", false}, {u"-1", true}, {u"7", true}, {u"True", true}, {u"false", false}})
        EXPECT_EQ(ParamConfigAdminWindowsDepuisTexte(AvecElement(texte, 1, b.Texte)).ModeSilencieux,
                  b.Valeur)
            << U8(b.Texte);
    // An unknown action is read as none the window knows, not refused.
    EXPECT_EQ(ParamConfigAdminWindowsDepuisTexte(AvecElement(texte, 11, u"GASW_Autre"))
                  .ServiceWindows.Action,
              GASW_Inconnue);
}

}  // namespace
}  // namespace vx
