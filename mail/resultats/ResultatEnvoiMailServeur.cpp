/*
 * Turns the counts of a server's send into sentences, an HTML summary, a binary stream and XML.
 * TResultatEnvoiMailServeur holds the counts and the failed recipients; TResultatEnvoiCourrier
 * reuses them for a journal entry, with texts that leave the server out. Both messages are a
 * counts sentence from PhraseComptes followed by the recipients. Each writer has a reader that
 * must change with it: the binary form depends on the order of the values, the XML form on the
 * names of attributes and elements.
 */
#include "mail/resultats/ResultatEnvoiMailServeur.h"

#include <algorithm>

#include "foundation/text/Format.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/FormatageResultat.h"
#include "mail/resultats/ImplResultatEnvoiCourriersHtml.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/chiffrement/Type_LoginChiffre.h"

namespace vx {

void DeclarerResultatsEnvoiMailServeur() {
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatEnvoiMailServeur>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TResultatEnvoiCourrier>();
}

namespace {

String R(const ChaineRessource& AChaine) {
    return ChargerChaineRessource(AChaine);
}

// The texts of the counts sentence: those that speak of the server (a
// send's answer) or not (a journal entry).
struct TextesComptes {
    const ChaineRessource& SeulEnvoye;
    const ChaineRessource& TousEnvoyes_D;
    const ChaineRessource& UnEnvoye_D;
    const ChaineRessource& PlusieursEnvoyes_DD;
    const ChaineRessource& PlusieursRejetes_DD;
};

// Filled by position: the texts must follow the order of the fields of TextesComptes, since all
// have the same type and a swap would still compile.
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

// Picks one sentence when all mails had the same fate, and two sentences, sent then rejected, when
// the outcome is mixed. With 1 success and 2 failures the server texts give "Un courrier
// électronique sur 3 a été envoyé au serveur avec succès." and, on the next line, "2 courriers
// électroniques sur 3 n'ont pas pu être envoyés."
String PhraseComptes(std::int32_t ASucces, std::int32_t AEchecs, const TextesComptes& ATextes) {
    // In 64 bits: counts read from a peer never wrap.
    const std::int64_t total = std::int64_t{ASucces} + AEchecs;
    if (total == 0) return R(ResultatEnvoiMailServeur_RS_AucunCourrierEnvoye);
    if (AEchecs == 0)
        return total == 1 ? R(ATextes.SeulEnvoye) : Format(R(ATextes.TousEnvoyes_D), {total});
    // A complete failure uses the same texts for both sets, as they do not mention the server.
    if (ASucces == 0)
        return total == 1 ? R(ResultatEnvoiMailServeur_RS_CourrierSeulRejete)
                          : Format(R(ResultatEnvoiMailServeur_RS_TousCourriersRejetes_D), {total});
    String r = ASucces == 1 ? Format(R(ATextes.UnEnvoye_D), {total})
                            : Format(R(ATextes.PlusieursEnvoyes_DD), {ASucces, total});
    r += u"\r\n";
    r += AEchecs == 1 ? Format(R(ResultatEnvoiMailServeur_RS_UnCourrierRejete_D), {total})
                      : Format(R(ATextes.PlusieursRejetes_DD), {AEchecs, total});
    return r;
}

// The failure count decides, not the set: recipients held while the count is 0 are not named.
String PartieDestinataires(std::int32_t AEchecs, const TypeEnsemble<String>& ADestinataires) {
    if (AEchecs == 0) return {};
    return PartieDestinatairesEnEchec(ADestinataires,
                                      R(ResultatEnvoiMailServeur_RS_EchecUnDestinataire_S),
                                      R(ResultatEnvoiMailServeur_RS_EchecPlusieursDestinataires));
}

}  // namespace

// --- TResultatEnvoiMailServeur ----------------------------------------------

String TResultatEnvoiMailServeur::GetMessage() {
    return PhraseComptes(NbSucces, NbEchec, kTextesServeur) +
           PartieDestinataires(NbEchec, DestinatairesEnEchec);
}

bool TResultatEnvoiMailServeur::EstErreur() {
    return NbEchec != 0;
}

void TResultatEnvoiMailServeur::Serialiser(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) {
    // The base part goes first, and Deserialiser reads it first; any change of order here must be
    // made there too.
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(NbSucces);
    AFormateur->WriteInteger(NbEchec);
    // The stream has no end mark for the recipients, so their number must precede them.
    AFormateur->WriteInteger(DestinatairesEnEchec.Count());
    for (std::int32_t i = 0; i < DestinatairesEnEchec.Count(); ++i)
        AFormateur->WriteString(DestinatairesEnEchec[i]);
}

void TResultatEnvoiMailServeur::Deserialiser(IFormatter* AFormateur,
                                             TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    NbSucces = AFormateur->ReadInteger();
    NbEchec = AFormateur->ReadInteger();
    // All three numbers are read before any is checked, and the check comes before the recipients
    // are touched.
    const std::int32_t n = AFormateur->ReadInteger();
    // A count below zero is no count: the peer's result is refused whole.
    if (NbSucces < 0 || NbEchec < 0 || n < 0) {
        // Reset before the throw, so that a caller who keeps the object does not see negative
        // counts.
        NbSucces = NbEchec = 0;
        throw Exception(ResultatEnvoiMailServeur_RS_ComptesIncorrects);
    }
    // Reading into an object already filled replaces its recipients instead of merging the two
    // sets.
    DestinatairesEnEchec.Clear();
    for (std::int32_t i = 0; i < n; ++i) DestinatairesEnEchec.Add(AFormateur->ReadString());
}

// --- TResultatEnvoiCourrier --------------------------------------------------

String TResultatEnvoiCourrier::GetMessage() {
    return GetResumeEnvoi() + PartieDestinataires(NbEchec, DestinatairesEnEchec);
}

// The counts alone, without the recipients that GetMessage appends.
String TResultatEnvoiCourrier::GetResumeEnvoi() {
    return PhraseComptes(NbSucces, NbEchec, kTextesJournal);
}

// Unlike PhraseComptes, states only the failures when the outcome is mixed: 1 success and 2
// failures give "Certains e-mails n'ont pas été envoyés : 2/3." in red under the failure title.
String TResultatEnvoiCourrier::GetResumeHtml() {
    const std::int64_t total = std::int64_t{NbSucces} + NbEchec;
    String titre, couleur, phrase;
    // Nothing sent is neither a success nor a failure: title and colour stay empty and only the
    // sentence is filled.
    if (total == 0) {
        phrase = R(ResultatEnvoiMailServeur_RS_AucunCourrierEnvoye);
    } else if (NbEchec == 0) {
        titre = R(ResultatEnvoiMailServeur_RS_EnvoiTermine);
        couleur = u"#000000";
        phrase = total == 1
                     ? R(ResultatEnvoiMailServeur_RS_CourrierSeulEnvoye)
                     : Format(R(ResultatEnvoiMailServeur_RS_TousCourriersEnvoyes_D), {total});
    } else {
        titre = R(ResultatEnvoiMailServeur_RS_EnvoiEchec);
        couleur = u"#FF0000";
        if (NbSucces > 0)
            phrase = Format(R(ResultatEnvoiMailServeur_RS_CourriersRejetes_DD), {NbEchec, total});
        else if (total == 1)
            phrase = R(ResultatEnvoiMailServeur_RS_CourrierSeulRejete);
        else
            phrase = Format(R(ResultatEnvoiMailServeur_RS_TousCourriersRejetes_D), {total});
    }
    // The values are inserted without HTML escaping. They are resource texts, a colour and
    // numbers; a value taken from a mail would have to be escaped first.
    return Format(
        u"<p><span style=\"font-size: 24px;font-weight: bold;\">%0:s</span><br/>"
        u"<span style=\"color: %1:s;\">%2:s</span></p>",
        {titre, couleur, phrase});
}

String TResultatEnvoiCourrier::GetMessageEvenement() {
    try {
        // The cast chooses one of the paths by which this class reaches IResultat.
        return FormaterResultat(static_cast<IResultatEnvoiCourrierServeur*>(this));
    } catch (...) {
        // If the detailed text cannot be built, the viewer still gets the counts sentence.
        return GetResumeEnvoi();
    }
}

void TResultatEnvoiCourrier::SerialiserDansXml(IDOMElement* ANoeud) {
    TXMLUtils::AffecterAttribut(ANoeud, u"genreUtilisateur", Format(u"%d", {GenreUtilisateur}));
    TXMLUtils::AffecterAttribut(ANoeud, u"identUtilisateur", Format(u"%d", {IdentUtilisateur}));
    TXMLUtils::AjouterNoeudInt(ANoeud, u"NbSucces", NbSucces);
    TXMLUtils::AjouterNoeudInt(ANoeud, u"NbEchec", NbEchec);
    // Created even when no recipient failed, so the element may be empty.
    const RefPtr<IDOMElement> destinataires = TXMLUtils::AjouterNoeudFils(ANoeud, u"Destinataires");
    for (std::int32_t i = 0; i < DestinatairesEnEchec.Count(); ++i)
        TXMLUtils::AjouterNoeudTexte(destinataires.get(), u"Destinataire",
                                     TypeLoginChiffre::Create(DestinatairesEnEchec[i]).EnHexa());
    const RefPtr<IDOMElement> erreurs = TXMLUtils::AjouterNoeudFils(ANoeud, u"Erreurs");
    for (const RefPtr<IResultat>& r : GetResultats()) {
        // Only the text of a sub-result is kept. Its class is not, and DeserialiserDepuisXml makes
        // a TErreur of every text it reads back.
        const String message = r->GetMessage();
        if (!message.empty()) TXMLUtils::AjouterNoeudTexte(erreurs.get(), u"Erreur", message);
    }
}

namespace {

// The text of a node's first child (the text node of an element).
String TextePremierFils(IDOMNode* ANoeud) {
    const RefPtr<IDOMNode> fils = ANoeud->GetFirstChild();
    // An element without content has no child: it reads as an empty string.
    return fils ? fils->GetNodeValue() : String();
}

}  // namespace

// Recognises the children by name, so their order is free and unknown elements are ignored.
// Recipients and errors are added to those already held, so the entry should be a fresh one; a
// count whose element is absent keeps its value.
void TResultatEnvoiCourrier::DeserialiserDepuisXml(IDOMElement* ANoeud) {
    GenreUtilisateur = TXMLUtils::ValeurAttributInt(ANoeud, u"genreUtilisateur", 0);
    IdentUtilisateur = TXMLUtils::ValeurAttributInt(ANoeud, u"identUtilisateur", 0);
    for (const RefPtr<IDOMNode>& fils : ANoeud->GetChildNodes()) {
        // Skips whatever is not an element, such as the white space between tags.
        if (fils->GetNodeType() != TypeNoeudDOM::Element) continue;
        const String nom = fils->GetNodeName();
        if (nom == u"Destinataires") {
            for (const RefPtr<IDOMNode>& d : fils->GetChildNodes())
                if (d->GetNodeType() == TypeNoeudDOM::Element &&
                    d->GetNodeName() == u"Destinataire")
                    DestinatairesEnEchec.Add(
                        TypeLoginChiffre::CreateHexa(TextePremierFils(d.get())).EnClair());
        } else if (nom == u"Erreurs") {
            for (const RefPtr<IDOMNode>& e : fils->GetChildNodes()) {
                if (e->GetNodeType() != TypeNoeudDOM::Element || e->GetNodeName() != u"Erreur")
                    continue;
                // The try is inside the loop, so a failure skips one message and the following
                // ones are still read.
                try {
                    const String message = TextePremierFils(e.get());
                    if (!message.empty())
                        AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(message)).get());
                } catch (const Exception&) {
                    // One unreadable message does not lose the entry.
                }
            }
        } else if (nom == u"NbSucces") {
            // A count below zero in a stored page reads as none.
            NbSucces = std::max(0, TXMLUtils::ValeurTexteInt(fils.get(), 0));
        } else if (nom == u"NbEchec") {
            // Same floor as for the successes: a stored "-3" gives 0.
            NbEchec = std::max(0, TXMLUtils::ValeurTexteInt(fils.get(), 0));
        }
    }
}

}  // namespace vx
