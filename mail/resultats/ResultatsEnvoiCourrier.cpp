/*
 * Words, streams and stores the results of mail sends: a workstation's send counted as it goes, a
 * server's answer, and an entry of the server's journal. The last two share the counts, the
 * recipients and the binary form of TResultatEnvoiCompte, and differ in the texts they hand to
 * Comptes. A journal entry also goes to XML and back, its recipients enciphered. Each reader must
 * follow its writer: by order of values in the binary form, by names in XML.
 */
#include "mail/resultats/ResultatsEnvoiCourrier.h"

#include <algorithm>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/erreurs/FormatageResultat.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/chiffrement/Type_LoginChiffre.h"

namespace vx {

namespace {

constexpr StringView kSautLigne = u"\r\n";

// Begins with a line break, so the result can be appended directly to a counts sentence. One
// recipient is placed inside the sentence AUn; several follow the heading APlusieurs, each on its
// own line after a tab.
String PartieDestinataires(const TypeEnsembleDestinataires& ADestinataires,
                           const ChaineRessource& AUn, const ChaineRessource& APlusieurs) {
    String texte(kSautLigne);
    if (ADestinataires.size() == 1)
        return texte + Format(ChargerChaineRessource(AUn), {*ADestinataires.begin()});
    texte += ChargerChaineRessource(APlusieurs);
    for (const String& d : ADestinataires) {
        texte += kSautLigne;
        texte += u'\t';
        texte += d;
    }
    return texte;
}

// The texts of the counts: a server's result speaks of the server, a
// journal entry does not.
struct TextesComptes {
    const ChaineRessource& SeulEnvoye;
    const ChaineRessource& TousEnvoyes_D;
    const ChaineRessource& UnEnvoye_D;
    const ChaineRessource& PlusieursEnvoyes_DD;
    const ChaineRessource& PlusieursRejetes_DD;
};

// The fields are references of one type, filled by position: a text put in the wrong place would
// compile and show the wrong sentence.
const TextesComptes kTextesServeur{ResultatEnvoiMailServeur_RS_CourrierSeulEnvoyeServeur,
                                   ResultatEnvoiMailServeur_RS_TousCourriersEnvoyesServeur_D,
                                   ResultatEnvoiMailServeur_RS_UnCourrierEnvoyeServeur_D,
                                   ResultatEnvoiMailServeur_RS_CourriersEnvoyesServeur_DD,
                                   ResultatEnvoiMailServeur_RS_CourriersRejetesServeur_DD};
const TextesComptes kTextesJournal{ResultatEnvoiMailServeur_RS_CourrierSeulEnvoye,
                                   ResultatEnvoiMailServeur_RS_TousCourriersEnvoyes_D,
                                   ResultatEnvoiMailServeur_RS_UnCourrierEnvoye_D,
                                   ResultatEnvoiMailServeur_RS_CourriersEnvoyes_DD,
                                   ResultatEnvoiMailServeur_RS_CourriersRejetes_DD};

// Treats the uniform outcomes first, so the end of the function can rely on both counts being
// other than zero. With 3 sent and 1 failed, the journal texts give "3 courriers électroniques sur
// 4 ont été envoyés avec succès." and then "Un courrier électronique sur 4 n'a pas pu être
// envoyé."
String Comptes(std::int64_t AEnvoyes, std::int64_t AEchecs, const TextesComptes& ATextes) {
    // Counts read from elsewhere may be anything: their sum never wraps.
    const std::int64_t total = AEnvoyes + AEchecs;
    auto texte = [](const ChaineRessource& R) { return ChargerChaineRessource(R); };
    if (total == 0) return texte(ResultatEnvoiMailServeur_RS_AucunCourrierEnvoye);
    if (AEchecs == 0)
        return total == 1 ? texte(ATextes.SeulEnvoye)
                          : Format(texte(ATextes.TousEnvoyes_D), {total});
    // No choice by ATextes here: the texts of a complete failure are common to the server and the
    // journal.
    if (AEnvoyes == 0)
        return total == 1
                   ? texte(ResultatEnvoiMailServeur_RS_CourrierSeulRejete)
                   : Format(texte(ResultatEnvoiMailServeur_RS_TousCourriersRejetes_D), {total});
    String r = AEnvoyes == 1 ? Format(texte(ATextes.UnEnvoye_D), {total})
                             : Format(texte(ATextes.PlusieursEnvoyes_DD), {AEnvoyes, total});
    r += kSautLigne;
    // The sentence for a single failure is common to both sets; the one for several failures comes
    // from ATextes.
    r += AEchecs == 1 ? Format(texte(ResultatEnvoiMailServeur_RS_UnCourrierRejete_D), {total})
                      : Format(texte(ATextes.PlusieursRejetes_DD), {AEchecs, total});
    return r;
}

}  // namespace

// --- TResultatEnvoiCourriersHtml --------------------------------------------

String TResultatEnvoiCourriersHtml::GetMessage() {
    // Widened before the addition, so the sum cannot overflow 32 bits.
    const std::int64_t total = std::int64_t{FNbSucces} + FNbEchecs;
    String texte = Format(ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_EnvoiEmail_D), {total});
    // One mail in two is a copy when copies were made: a total of 5 gives 2, and a total of 1
    // gives 0, which leaves the mention out.
    const std::int64_t copies = FAvecCopies ? total / 2 : 0;
    if (copies >= 1) {
        texte += u' ';
        texte += Format(ChargerChaineRessource(copies == 1 ? ChainesCP_EnvoiEmail_RS_EnvoiCopie
                                                           : ChainesCP_EnvoiEmail_RS_EnvoiCopies),
                        {copies});
    }
    // Two line breaks leave an empty line between the number of mails and the outcome.
    texte += kSautLigne;
    texte += kSautLigne;
    texte += FNbEchecs != 0
                 ? Format(ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_NombreEmailEnEchec),
                          {FNbEchecs, total})
                 : ChargerChaineRessource(ChainesCP_EnvoiEmail_RS_EnvoiOK);
    if (FNbEchecs != 0 && total > 0)
        texte += PartieDestinataires(FDestinataires,
                                     ImplResultatEnvoiCourriersHtml_RS_EchecUnDestinataire_S,
                                     ImplResultatEnvoiCourriersHtml_RS_EchecPlusieursDestinataires);
    return texte;
}

std::vector<String> TResultatEnvoiCourriersHtml::GetDestinatairesEnEchec() {
    // A new vector, in the order of the set: changing it does not touch the result.
    return {FDestinataires.begin(), FDestinataires.end()};
}

void TResultatEnvoiCourriersHtml::AjouterEchec(const String& ATexte,
                                               const std::vector<String>& ADestinataires) {
    // The count rises for every call, with or without a text. The text only adds an error
    // sub-result, so the number of sub-results may be lower than the number of failures.
    ++FNbEchecs;
    if (!ATexte.empty()) AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(ATexte)).get());
    // A recipient already present is not added again; the number of names can thus be lower than
    // the number of failed mails.
    FDestinataires.insert(ADestinataires.begin(), ADestinataires.end());
}

// --- TResultatEnvoiCompte -----------------------------------------------------

void TResultatEnvoiCompte::Serialiser(IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) {
    // The base class writes its own part first, and Deserialiser must read it first. Then come
    // successes, failures, the number of recipients and the recipients themselves.
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(FNbSucces);
    AFormateur->WriteInteger(FNbEchec);
    // The reader has no other way to know where the recipients end.
    AFormateur->WriteInteger(static_cast<std::int32_t>(FDestinataires.size()));
    for (const String& d : FDestinataires) AFormateur->WriteString(d);
}

void TResultatEnvoiCompte::Deserialiser(IFormatter* AFormateur,
                                        TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    FNbSucces = AFormateur->ReadInteger();
    FNbEchec = AFormateur->ReadInteger();
    // A count of mails is never negative.
    if (FNbSucces < 0 || FNbEchec < 0) LeverErreurEtendue();
    // The count is not trusted for room: a short stream ends the reading
    // with its own error.
    const std::int32_t n = AFormateur->ReadInteger();
    // Inserts into the set without emptying it, so the object read into should be new. Zero or a
    // negative number reads no recipient.
    for (std::int32_t i = 0; i < n; ++i) FDestinataires.insert(AFormateur->ReadString());
}

String TResultatEnvoiCompte::PartieDestinataires() const {
    // Without a failure nothing is appended, whatever the set holds.
    if (FNbEchec == 0) return {};
    // The qualifier is needed: inside the class the bare name finds this member, which hides the
    // function of the same name and takes no argument.
    return vx::PartieDestinataires(FDestinataires,
                                   ResultatEnvoiMailServeur_RS_EchecUnDestinataire_S,
                                   ResultatEnvoiMailServeur_RS_EchecPlusieursDestinataires);
}

// --- TResultatEnvoiMailServeur ----------------------------------------------

String TResultatEnvoiMailServeur::GetMessage() {
    // The recipients part supplies its own line break, so the two are simply joined.
    return Comptes(NbSucces(), NbEchec(), kTextesServeur) + PartieDestinataires();
}

// --- TResultatEnvoiCourrier ---------------------------------------------------

String TResultatEnvoiCourrier::GetResumeEnvoi() {
    return Comptes(NbSucces(), NbEchec(), kTextesJournal);
}

String TResultatEnvoiCourrier::GetMessage() {
    return GetResumeEnvoi() + PartieDestinataires();
}

String TResultatEnvoiCourrier::GetMessageEvenement() {
    // The cast selects which interface, and so which path to the result, is passed on. An
    // exception raised while formatting reaches the caller.
    return FormaterResultat(static_cast<IResultatEnvoiCourrierServeur*>(this));
}

// Gives a title, a colour and one sentence. A mixed outcome counts as a failure and mentions only
// the rejected mails: 3 sent and 1 failed give "Certains e-mails n'ont pas été envoyés : 1/4."
String TResultatEnvoiCourrier::GetResumeHtml() {
    const std::int64_t envoyes = NbSucces(), echecs = NbEchec(), total = envoyes + echecs;
    String titre, couleur, phrase;
    auto texte = [](const ChaineRessource& R) { return ChargerChaineRessource(R); };
    // An entry without mails gets neither title nor colour, only its sentence.
    if (total == 0) {
        phrase = texte(ResultatEnvoiMailServeur_RS_AucunCourrierEnvoye);
    } else if (echecs == 0) {
        titre = texte(ResultatEnvoiMailServeur_RS_EnvoiTermine);
        couleur = u"#000000";
        phrase = total == 1
                     ? texte(ResultatEnvoiMailServeur_RS_CourrierSeulEnvoye)
                     : Format(texte(ResultatEnvoiMailServeur_RS_TousCourriersEnvoyes_D), {total});
    } else {
        titre = texte(ResultatEnvoiMailServeur_RS_EnvoiEchec);
        couleur = u"#FF0000";
        if (envoyes != 0)
            phrase =
                Format(texte(ResultatEnvoiMailServeur_RS_CourriersRejetes_DD), {echecs, total});
        else if (total == 1)
            phrase = texte(ResultatEnvoiMailServeur_RS_CourrierSeulRejete);
        else
            phrase = Format(texte(ResultatEnvoiMailServeur_RS_TousCourriersRejetes_D), {total});
    }
    // The placeholders are numbered, so the list must keep the order title, colour, sentence.
    // Nothing is escaped for HTML: text coming from a mail or an error must not be added here as
    // it is.
    return Format(
        u"<p><span style=\"font-size: 24px;font-weight: bold;\">%0:s</span><br/>"
        u"<span style=\"color: %1:s;\">%2:s</span></p>",
        {titre, couleur, phrase});
}

// The attribute and element names are those DeserialiserDepuisXml looks for: renaming one on this
// side alone would make the reader fall back to 0 or skip the data.
void TResultatEnvoiCourrier::SerialiserDansXml(IDOMElement* ANoeud) {
    ANoeud->SetAttribute(u"genreUtilisateur", IntToStr(FGenreUtilisateur));
    ANoeud->SetAttribute(u"identUtilisateur", IntToStr(FIdentUtilisateur));
    TXMLUtils::AjouterNoeudInt(ANoeud, u"NbSucces", NbSucces());
    TXMLUtils::AjouterNoeudInt(ANoeud, u"NbEchec", NbEchec());
    RefPtr<IDOMElement> destinataires = TXMLUtils::AjouterNoeudFils(ANoeud, u"Destinataires");
    // Addresses are personal data: the journal keeps them enciphered.
    for (const String& d : Destinataires())
        TXMLUtils::AjouterNoeudTexte(destinataires.get(), u"Destinataire",
                                     TypeLoginChiffre::Create(d).EnHexa());
    // Present even without errors; the loop below then leaves it empty.
    RefPtr<IDOMElement> erreurs = TXMLUtils::AjouterNoeudFils(ANoeud, u"Erreurs");
    for (const RefPtr<IResultat>& r : GetResultats()) {
        // Stores the message only. Reading back gives plain TErreur objects, whatever the class of
        // the sub-result was.
        const String message = r->GetMessage();
        if (!message.empty()) TXMLUtils::AjouterNoeudTexte(erreurs.get(), u"Erreur", message);
    }
}

// Goes through the children once and chooses by name, so it accepts them in any order and passes
// over names it does not know. Recipients and errors are added to what the entry already holds: it
// should be called on a new one.
void TResultatEnvoiCourrier::DeserialiserDepuisXml(IDOMElement* ANoeud) {
    FGenreUtilisateur = TXMLUtils::ValeurAttributInt(ANoeud, u"genreUtilisateur", 0);
    FIdentUtilisateur = TXMLUtils::ValeurAttributInt(ANoeud, u"identUtilisateur", 0);
    for (const RefPtr<IDOMNode>& fils : ANoeud->GetChildNodes()) {
        // White space and comments between elements are nodes too, and are left aside.
        if (fils->GetNodeType() != TypeNoeudDOM::Element) continue;
        const String nom = fils->GetNodeName();
        if (nom == u"Destinataires") {
            for (const RefPtr<IDOMNode>& d : fils->GetChildNodes()) {
                if (d->GetNodeType() != TypeNoeudDOM::Element ||
                    d->GetNodeName() != u"Destinataire")
                    continue;
                // One try for each recipient, so that the loop goes on after a failure.
                try {
                    AjouterDestinataire(TypeLoginChiffre::CreateHexa(
                                            TXMLUtils::ValeurTexte(d.get(), String(), String()))
                                            .EnClair());
                } catch (const Exception&) {
                    // A text that is no cipher: that recipient alone is lost.
                    AbandonnerErreur(u"TResultatEnvoiCourrier.DeserialiserDepuisXml");
                }
            }
        } else if (nom == u"Erreurs") {
            for (const RefPtr<IDOMNode>& e : fils->GetChildNodes()) {
                if (e->GetNodeType() != TypeNoeudDOM::Element || e->GetNodeName() != u"Erreur")
                    continue;
                try {
                    const String message = TXMLUtils::ValeurTexte(e.get(), String(), String());
                    // SerialiserDansXml writes no empty message; one found here adds no error.
                    if (!message.empty())
                        AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(message)).get());
                } catch (const Exception&) {
                    // One unreadable error must not cost the entry.
                    AbandonnerErreur(u"TResultatEnvoiCourrier.DeserialiserDepuisXml");
                }
            }
        } else if (nom == u"NbSucces") {
            // Missing or negative numbers become 0, so that the total used in the sentences is
            // never below zero: "-2" reads as 0.
            SetNbSucces(std::max(0, TXMLUtils::ValeurTexteInt(fils.get(), 0)));
        } else if (nom == u"NbEchec") {
            SetNbEchec(std::max(0, TXMLUtils::ValeurTexteInt(fils.get(), 0)));
        }
    }
}

// May be called several times. The static variable runs the declarations at the first call only,
// and the language makes concurrent first calls wait for it; if a declaration throws, the next
// call tries again.
void DeclarerResultatsEnvoiCourrier() {
    static const bool declares = [] {
        // Their sub-results are errors: those classes first.
        DeclarerResultats();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatEnvoiMailServeur>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TResultatEnvoiCourrier>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
