// The question before an address that travels in the clear: which addresses
// ask it, what each use names as the risk, and what No answers.

#include <gtest/gtest.h>

#include "console/serveurhttp/delegation/ConfirmationUrlNonSecurisee.h"
#include "foundation/text/Utf.h"
#include "ui/forms/tests/MessagesNotes.h"

namespace vx::tests {
namespace {

// The answer is set to No for the whole table, so the return value alone tells whether a question
// stood in the way: an address that asks nothing is accepted with no text noted, and one that asks
// is refused with one text noted.
TEST(ConfirmationUrlNonSecurisee, SeulesLesAdressesHttpPosentLaQuestion) {
    struct Cas {
        const char16_t* Url;
        bool Question;
    };
    const Cas cas[] = {
        {u"http://idp/md.xml", true}, {u"HTTP://IDP/MD", true},
        {u"  hTtP://idp", true},      {u"https://idp/md.xml", false},
        {u"HTTPS://idp", false},      {u"", false},
        {u"/login", false},           {u"ftp://idp", false},
        {u"http:/idp", false},        {u"httpx://idp", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Url));
        EXPECT_EQ(EstUrlNonSecurisee(c.Url), c.Question);
        // A new recorder for each row, so that Textes counts the questions of that row alone.
        TMessagesNotesInscrits messages;
        messages->Reponse = kResultatNon;
        const bool acceptee = ConfirmerUrlNonSecurisee(c.Url, TypeUsageUrlDelegation::Metadata);
        EXPECT_EQ(messages->Textes.size(), c.Question ? 1u : 0u);
        EXPECT_EQ(acceptee, !c.Question);
    }
}

// The two uses go through the same function and differ by the risk named: the metadata in one
// text, the CAS server and "any user" in the other.
TEST(ConfirmationUrlNonSecurisee, OuiAccepteEtLaQuestionNommeLAdresseEtLeRisque) {
    TMessagesNotesInscrits messages;
    messages->Reponse = kResultatOui;
    EXPECT_TRUE(ConfirmerUrlNonSecurisee(u"http://idp/md.xml", TypeUsageUrlDelegation::Metadata));
    EXPECT_TRUE(ConfirmerUrlNonSecurisee(u"http://cas/login", TypeUsageUrlDelegation::ServeurCas));
    ASSERT_EQ(messages->Textes.size(), 2u);
    EXPECT_EQ(messages->Types[0], tmsConfirmation);
    EXPECT_NE(messages->Textes[0].find("\"http://idp/md.xml\""), std::string::npos);
    EXPECT_NE(messages->Textes[0].find("métadonnées"), std::string::npos);
    EXPECT_NE(messages->Textes[1].find("\"http://cas/login\""), std::string::npos);
    EXPECT_NE(messages->Textes[1].find("serveur CAS"), std::string::npos);
    EXPECT_NE(messages->Textes[1].find("n'importe quel utilisateur"), std::string::npos);
}

TEST(ConfirmationUrlNonSecurisee, SansBoiteAffichableLAdresseEstRefusee) {
    // Nothing registered: nobody consented.
    EXPECT_FALSE(ConfirmerUrlNonSecurisee(u"http://idp", TypeUsageUrlDelegation::Metadata));
    // An https address passes even here because it needs no consent, so the missing box never
    // comes into play.
    EXPECT_TRUE(ConfirmerUrlNonSecurisee(u"https://idp", TypeUsageUrlDelegation::Metadata));
}

}  // namespace
}  // namespace vx::tests
