/*
 * Chooses the title and message of an abandoned reading and carries them through serialisation.
 * The base class picks its texts from FCause; the class for later versions composes its own from
 * the product, the version read and a way to update. The constructor stores the cause without
 * choosing texts, which are set when DeterminerMessageEtTitreSelonCause is called. The serialising
 * methods pass bare values without names, so each Deserialiser must read in exactly the order its
 * Serialiser writes, parent fields first.
 */
#include "database/exceptions/AbandonLecture.h"

#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/Format.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

// APrefixe must be given in lower case, because only the letters of ATexte are lowered, and only A
// to Z.
bool CommencePar(StringView ATexte, StringView APrefixe) {
    if (ATexte.size() < APrefixe.size()) return false;
    for (std::size_t i = 0; i < APrefixe.size(); ++i) {
        Char c = ATexte[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<Char>(c - u'A' + u'a');
        if (c != APrefixe[i]) return false;
    }
    return true;
}

// Only a web address may become a link: "javascript:" and the like, or an
// address without host, give none.
bool EstAdresseWeb(StringView AUrl) {
    // The size must exceed the prefix: a text of seven characters equal to the first prefix is
    // refused, while one more character is enough to accept it.
    for (StringView prefixe : {StringView(u"http://"), StringView(u"https://")})
        if (CommencePar(AUrl, prefixe) && AUrl.size() > prefixe.size()) return true;
    return false;
}

// For values placed inside a message: characters special to XML stay text instead of becoming
// markup.
String Echapper(StringView ATexte) {
    return FragmentSgml::EchapperCaracteresXml(ATexte, true);
}

}  // namespace

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause,
                                                   RefPtr<IResultat> AErreur)
    : EExceptionNet(std::move(AErreur)), FCause(ACause) {}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause() {
    switch (FCause) {
        case TypeCauseAbandonLecture::ResterSilencieux:
            // Title and message both stay as they were.
            return;
        case TypeCauseAbandonLecture::CausePreRenseignee:
            // A message already present is kept along with its title; an empty one falls through
            // to the general texts after the switch.
            if (!Message().empty()) return;
            break;
        case TypeCauseAbandonLecture::BaseClientNonConsultable:
            FTitre = ChargerChaineRessource(NetException_RS_TitreBaseClientNonConsultable);
            SetMessage(ChargerChaineRessource(NetException_RS_CertificatIntervenantSAVManquant));
            return;
        case TypeCauseAbandonLecture::ServiceWebRGPDInjoignable:
            FTitre = ChargerChaineRessource(NetException_RS_TitreBaseClientNonConsultable);
            SetMessage(ChargerChaineRessource(NetException_RS_ServiceWebRGPDInjoignable));
            return;
        // Also takes ordinals without a name here, which Deserialiser lets through.
        default:
            break;
    }
    FTitre = ChargerChaineRessource(NetException_RS_TitreLectureImpossible);
    SetMessage(ChargerChaineRessource(NetException_RS_LectureFichierImpossible));
}

void EExceptionAbandonLecture::Serialiser(IFormatter* AFormateur,
                                          TypeClasseFormatSerialisation AFormat) {
    // The parent's fields come first in the stream, and Deserialiser starts with its own parent in
    // the same way.
    EExceptionNet::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(static_cast<std::int32_t>(FCause));
    AFormateur->WriteString(FTitre);
}

void EExceptionAbandonLecture::Deserialiser(IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) {
    EExceptionNet::Deserialiser(AFormateur, AFormat);
    // An ordinal this side does not name reads as is and is treated as an
    // unknown cause.
    FCause = static_cast<TypeCauseAbandonLecture>(AFormateur->ReadInteger());
    FTitre = AFormateur->ReadString();
}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause() {
    // FCause plays no part in this override: FEnConsult selects the title.
    SetTitre(
        Format(ChargerChaineRessource(FEnConsult ? NetException_RS_TitreMettreAJourConsultation_S
                                                 : NetException_RS_TitreMettreAJour_S),
               {FNomProduit}));
    // The version comes from a field that Deserialiser may have filled from a stream, so it is
    // escaped before joining the message.
    String message = ChargerChaineRessource(NetException_RS_InstallerDerniereVersion) + u" " +
                     Echapper(FVersionLue);
    // The menu path takes precedence over the link. With neither the command nor an acceptable
    // address, the message ends after the version.
    if (FCommandeMAJ)
        message += Format(ChargerChaineRessource(NetException_RS_CheminMenu_SS),
                          {ChargerChaineRessource(NetException_RS_MenuAssistance),
                           ChargerChaineRessource(NetException_RS_MenuMiseAJour)});
    else if (EstAdresseWeb(FURLSiteWeb))
        message +=
            Format(ChargerChaineRessource(NetException_RS_LienSite_S), {Echapper(FURLSiteWeb)});
    SetMessage(std::move(message));
}

void EExceptionAbandonLectureVersionUlterieure::Serialiser(IFormatter* AFormateur,
                                                           TypeClasseFormatSerialisation AFormat) {
    // The base class writes the cause and title before these five fields.
    EExceptionAbandonLecture::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FURLSiteWeb);
    AFormateur->WriteBoolean(FCommandeMAJ);
    AFormateur->WriteBoolean(FEnConsult);
    AFormateur->WriteString(FNomProduit);
    AFormateur->WriteString(FVersionLue);
}

void EExceptionAbandonLectureVersionUlterieure::Deserialiser(
    IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionAbandonLecture::Deserialiser(AFormateur, AFormat);
    FURLSiteWeb = AFormateur->ReadString();
    // Two Booleans in a row: swapping these reads would raise no error but would exchange the menu
    // hint and the consultation title.
    FCommandeMAJ = AFormateur->ReadBoolean();
    FEnConsult = AFormateur->ReadBoolean();
    FNomProduit = AFormateur->ReadString();
    FVersionLue = AFormateur->ReadString();
}

}  // namespace vx
